#pragma once
// The toolkit's text type: a length-prefixed string of CP437 bytes with a
// fixed capacity, as the screens store their texts. Anything longer than the
// capacity is cut off, on construction and on every append.
// All of it is here, inline: no .cpp file.
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lexor {

template <std::size_t Capacity>
class ShortString {
  static_assert(Capacity >= 1 && Capacity <= 255, "a length byte holds at most 255");

 public:
  constexpr ShortString() = default;
  // From a text; cut to Capacity characters.
  constexpr ShortString(std::string_view text) { append(text); }
  constexpr ShortString(const char* text) : ShortString(std::string_view(text)) {}
  ShortString(const std::string& text) : ShortString(std::string_view(text)) {}
  // From a string of another capacity; cut to Capacity characters.
  template <std::size_t Other>
    requires(Other != Capacity)
  constexpr ShortString(const ShortString<Other>& other) : ShortString(other.view()) {}

  static constexpr std::size_t capacity() { return Capacity; }
  constexpr std::size_t size() const { return length_; }
  constexpr std::size_t length() const { return length_; }
  constexpr bool empty() const { return length_ == 0; }

  // The character code at a 0-based position (below size()).
  constexpr std::uint8_t operator[](std::size_t index) const {
    return static_cast<std::uint8_t>(chars_[index]);
  }
  // Replaces the character at a 0-based position (below size()).
  constexpr void set(std::size_t index, std::uint8_t ch) { chars_[index] = static_cast<char>(ch); }

  constexpr std::string_view view() const { return {chars_.data(), length_}; }
  std::string str() const { return std::string(view()); }

  // Appends as much of the text as fits.
  constexpr ShortString& append(std::string_view text) {
    for (const char ch : text) {
      if (length_ == Capacity) break;
      chars_[length_++] = ch;
    }
    return *this;
  }
  template <std::size_t Other>
  constexpr ShortString& append(const ShortString<Other>& text) { return append(text.view()); }
  // Appends one character when there is room.
  constexpr void push_back(std::uint8_t ch) {
    if (length_ < Capacity) chars_[length_++] = static_cast<char>(ch);
  }
  constexpr ShortString& operator+=(std::string_view text) { return append(text); }
  constexpr ShortString& operator+=(const char* text) { return append(std::string_view(text)); }
  template <std::size_t Other>
  constexpr ShortString& operator+=(const ShortString<Other>& text) { return append(text.view()); }
  constexpr ShortString& operator+=(std::uint8_t ch) {
    push_back(ch);
    return *this;
  }

  // Inserts a character before the 0-based position (at most size()); when
  // the string is full its last character drops off.
  constexpr void insert(std::size_t index, std::uint8_t ch) {
    if (index > length_ || index >= Capacity) return;
    std::size_t last = length_ < Capacity ? length_ : Capacity - 1;
    for (std::size_t i = last; i > index; --i) chars_[i] = chars_[i - 1];
    chars_[index] = static_cast<char>(ch);
    if (length_ < Capacity) ++length_;
  }
  // Removes up to count characters from the 0-based position.
  constexpr void erase(std::size_t index, std::size_t count = 1) {
    if (index >= length_) return;
    if (count > length_ - index) count = length_ - index;
    for (std::size_t i = index; i + count < length_; ++i) chars_[i] = chars_[i + count];
    length_ = static_cast<std::uint8_t>(length_ - count);
  }
  // Keeps the first count characters.
  constexpr void truncate(std::size_t count) {
    if (count < length_) length_ = static_cast<std::uint8_t>(count);
  }
  constexpr void clear() { length_ = 0; }
  // Up to count characters from the 0-based position.
  constexpr ShortString substr(std::size_t index, std::size_t count = Capacity) const {
    if (index >= length_) return {};
    return ShortString(view().substr(index, count));
  }

  // Equal texts; ordered by character code (as unsigned bytes), a prefix first.
  friend constexpr bool operator==(const ShortString& a, const ShortString& b) {
    return a.view() == b.view();
  }
  friend constexpr std::strong_ordering operator<=>(const ShortString& a, const ShortString& b) {
    return a.view().compare(b.view()) <=> 0;  // libc++ 14 has no <=> for string_view
  }
  // The two texts one after the other, cut to Capacity characters.
  friend constexpr ShortString operator+(ShortString a, const ShortString& b) {
    return a.append(b.view());
  }

 private:
  std::uint8_t length_ = 0;
  std::array<char, Capacity> chars_{};
};

template <std::size_t A, std::size_t B>
  requires(A != B)
constexpr bool operator==(const ShortString<A>& a, const ShortString<B>& b) {
  return a.view() == b.view();
}
template <std::size_t A, std::size_t B>
  requires(A != B)
constexpr std::strong_ordering operator<=>(const ShortString<A>& a, const ShortString<B>& b) {
  return a.view().compare(b.view()) <=> 0;
}
template <std::size_t A, std::size_t B>
  requires(A != B)
constexpr ShortString<(A > B ? A : B)> operator+(const ShortString<A>& a, const ShortString<B>& b) {
  ShortString<(A > B ? A : B)> joined(a.view());
  return joined.append(b.view());
}

// The toolkit's general text: at most 255 characters.
using Text = ShortString<255>;

}  // namespace lexor
