/*
 * Hashes a message held whole in memory, keeping nothing between calls. Sha256Hex runs Compress
 * over the full 64-byte blocks straight from the input, then over a small padded buffer with the
 * remaining bytes. Each Compress call updates the same eight-word state, so the blocks must go in
 * message order. The final state is written out as hexadecimal digits.
 */
#include "pc/course/sha256.h"

#include <array>
#include <cstdint>

namespace pc::course {
namespace {

constexpr std::size_t kBlockBytes = 64;
constexpr std::size_t kLengthBytes = 8;  // the message length in bits, big-endian, at the end
constexpr std::uint8_t kPaddingStart = 0x80;
constexpr int kRounds = 64;
constexpr const char* kHexDigits = "0123456789abcdef";

// The first 32 bits of the fractional parts of the cube roots of the first
// 64 primes.
constexpr std::array<std::uint32_t, kRounds> kRoundConstants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};
// The first 32 bits of the fractional parts of the square roots of the
// first 8 primes.
constexpr std::array<std::uint32_t, 8> kInitialState = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                                        0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

// `bits` must lie between 1 and 31, as a shift by 32 would be undefined; the rotations used here
// run from 2 to 25.
constexpr std::uint32_t RotateRight(std::uint32_t value, int bits) { return (value >> bits) | (value << (32 - bits)); }

// Reads exactly 64 bytes at `block`, so the caller must pass a full block.
void Compress(std::array<std::uint32_t, 8>& state, const std::uint8_t* block) {
  std::array<std::uint32_t, kRounds> schedule{};
  for (int i = 0; i < 16; ++i) {
    // Builds big-endian words on any machine: bytes 61 62 63 80 give 0x61626380. The casts come
    // before the shifts so that a high first byte cannot overflow a signed int.
    schedule[i] = static_cast<std::uint32_t>(block[4 * i]) << 24 | static_cast<std::uint32_t>(block[4 * i + 1]) << 16 |
                  static_cast<std::uint32_t>(block[4 * i + 2]) << 8 | static_cast<std::uint32_t>(block[4 * i + 3]);
  }
  for (int i = 16; i < kRounds; ++i) {
    const std::uint32_t s0 =
        RotateRight(schedule[i - 15], 7) ^ RotateRight(schedule[i - 15], 18) ^ (schedule[i - 15] >> 3);
    const std::uint32_t s1 =
        RotateRight(schedule[i - 2], 17) ^ RotateRight(schedule[i - 2], 19) ^ (schedule[i - 2] >> 10);
    // Each new word needs the one 16 places back, hence the start at 16. Sums wrap modulo 2^32, as
    // the algorithm requires.
    schedule[i] = schedule[i - 16] + s0 + schedule[i - 7] + s1;
  }
  // These are copies, so `state` keeps its old values for the addition at the end.
  auto [a, b, c, d, e, f, g, h] = state;
  for (int i = 0; i < kRounds; ++i) {
    const std::uint32_t s1 = RotateRight(e, 6) ^ RotateRight(e, 11) ^ RotateRight(e, 25);
    // Each bit of e picks the bit of f (1) or of g (0).
    const std::uint32_t choice = (e & f) ^ (~e & g);
    const std::uint32_t t1 = h + s1 + choice + kRoundConstants[i] + schedule[i];
    const std::uint32_t s0 = RotateRight(a, 2) ^ RotateRight(a, 13) ^ RotateRight(a, 22);
    const std::uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
    const std::uint32_t t2 = s0 + majority;
    // The shift runs from h down to a so that each variable takes its neighbour's old value; t1
    // and t2 are already computed from the old ones.
    h = g;
    g = f;
    f = e;
    e = d + t1;
    d = c;
    c = b;
    b = a;
    a = t1 + t2;
  }
  const std::array<std::uint32_t, 8> worked = {a, b, c, d, e, f, g, h};
  // Adding to the old state, not overwriting it, carries the earlier blocks into the result.
  for (std::size_t i = 0; i < state.size(); ++i) state[i] += worked[i];
}

}  // namespace

std::string Sha256Hex(std::string_view bytes) {
  std::array<std::uint32_t, 8> state = kInitialState;
  // For 130 bytes, `rest` is 2 and `at` is 128: two full blocks, then two bytes for the tail.
  const std::size_t rest = bytes.size() % kBlockBytes;
  const std::size_t at = bytes.size() - rest;
  for (std::size_t block = 0; block < at; block += kBlockBytes) {
    Compress(state, reinterpret_cast<const std::uint8_t*>(bytes.data() + block));
  }
  // The rest, a 1 bit, zeros, and the length in bits: one or two blocks.
  std::array<std::uint8_t, 2 * kBlockBytes> tail{};
  for (std::size_t i = 0; i < rest; ++i) tail[i] = static_cast<std::uint8_t>(bytes[at + i]);
  tail[rest] = kPaddingStart;
  // With 55 bytes left, the marker and length just fill one block (55 + 1 + 8 = 64); with 56 a
  // second is needed.
  const std::size_t tailBytes = rest + 1 + kLengthBytes <= kBlockBytes ? kBlockBytes : 2 * kBlockBytes;
  const std::uint64_t bits = static_cast<std::uint64_t>(bytes.size()) * 8;
  for (std::size_t i = 0; i < kLengthBytes; ++i) {
    // Fills backwards from the lowest byte: a 3-byte message has 24 bits, so tail[63] is 24 and
    // the seven bytes before it are 0.
    tail[tailBytes - 1 - i] = static_cast<std::uint8_t>(bits >> (8 * i));
  }
  for (std::size_t block = 0; block < tailBytes; block += kBlockBytes) Compress(state, tail.data() + block);

  std::string hex;
  for (const std::uint32_t word : state) {
    // Goes from the highest four bits down and keeps leading zeros, so every word gives eight
    // digits.
    for (int shift = 28; shift >= 0; shift -= 4) hex += kHexDigits[(word >> shift) & 0xF];
  }
  return hex;
}

}  // namespace pc::course
