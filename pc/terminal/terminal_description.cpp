// Kept apart: <term.h> defines macros (columns, lines, ...) that clash with
// ordinary names elsewhere.
#include "pc/terminal/terminal_description.h"

#include <curses.h>  // before <term.h>, as X/Open asks; only terminfo is linked (tinfo)
#include <term.h>
#include <unistd.h>

#include <algorithm>
#include <array>

namespace pc::terminal {
namespace {

using host::NamedKey;

constexpr char kEsc = '\x1b';
constexpr const char* kDelete = "\x7f";
constexpr std::string_view kPaddingStart = "$<";

// Terminals that show a frame between ESC[?2026h and ESC[?2026l at once
// although the terminfo entry of their TERM does not say so (ncurses lists
// the extended capability Sync for few of them). Others are not sent the
// mode: a terminal that does not know it ignores it, but the gain is only
// where it is known.
constexpr std::array<std::string_view, 8> kSynchronizingTerminals{
    "foot", "kitty", "xterm-kitty", "wezterm", "contour", "alacritty", "ghostty", "xterm-ghostty",
};
// Terminals that take DECSCUSR (the cursor's shape) although the terminfo
// entry of their TERM has no Ss.
constexpr std::array<std::string_view, 7> kCursorShapingTerminals{
    "foot", "wezterm", "contour", "konsole", "gnome", "xterm-kitty", "rxvt-unicode",
};
constexpr const char* kCursorShape = "\x1b[%p1%d q";
constexpr const char* kDefaultCursorShape = "\x1b[0 q";
constexpr std::string_view kBeginSynchronized = "\x1b[?2026h";
constexpr std::string_view kEndSynchronized = "\x1b[?2026l";
// The parameter of terminfo's Sync: 1 begins a frame, 2 ends it.
constexpr int kSyncBegin = 1;
constexpr int kSyncEnd = 2;

struct KeyCapability {
  const char* name;
  NamedKey key;
  host::Modifiers held;
};
constexpr std::array<KeyCapability, 24> kKeyCapabilities{{
    {"kcuu1", NamedKey::Up, {}},     {"kcud1", NamedKey::Down, {}}, {"kcuf1", NamedKey::Right, {}},
    {"kcub1", NamedKey::Left, {}},   {"khome", NamedKey::Home, {}}, {"kend", NamedKey::End, {}},
    {"kich1", NamedKey::Ins, {}},    {"kdch1", NamedKey::Del, {}},  {"kpp", NamedKey::PgUp, {}},
    {"knp", NamedKey::PgDn, {}},     {"kf1", NamedKey::F1, {}},     {"kf2", NamedKey::F2, {}},
    {"kf3", NamedKey::F3, {}},       {"kf4", NamedKey::F4, {}},     {"kf5", NamedKey::F5, {}},
    {"kf6", NamedKey::F6, {}},       {"kf7", NamedKey::F7, {}},     {"kf8", NamedKey::F8, {}},
    {"kf9", NamedKey::F9, {}},       {"kf10", NamedKey::F10, {}},   {"kf11", NamedKey::F11, {}},
    {"kf12", NamedKey::F12, {}},     {"kcbt", NamedKey::Tab, {.shift = true}},
    {"kent", NamedKey::KeypadEnter, {}},
}};

// A terminfo string of the current terminal, or "" when it lacks it.
std::string String(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return WithoutPadding(value);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the padding `string` begins with: "$<5*>" is 5 long; 0 when
// it is not padding. A number (with a decimal, or only one), then '*'
// (per line) and '/' (mandatory) in any order.
std::size_t PaddingLength(std::string_view string) {
  std::size_t at = kPaddingStart.size();
  bool number = false;
  while (at < string.size() && IsDigit(string[at])) {
    ++at;
    number = true;
  }
  if (at < string.size() && string[at] == '.') {
    ++at;
    while (at < string.size() && IsDigit(string[at])) {
      ++at;
      number = true;
    }
  }
  if (!number) return 0;
  while (at < string.size() && (string[at] == '*' || string[at] == '/')) ++at;
  return at < string.size() && string[at] == '>' ? at + 1 : 0;
}

bool Flag(const char* name) { return tigetflag(name) > 0; }

// Whether `name` is one of the terminals named, or a variant of one
// ("foot-direct").
template <std::size_t N>
bool IsOneOf(std::string_view name, const std::array<std::string_view, N>& terminals) {
  for (const std::string_view known : terminals) {
    if (name == known || (name.starts_with(known) && name.size() > known.size() && name[known.size()] == '-')) {
      return true;
    }
  }
  return false;
}

TerminalDescription Read(const std::string& name) {
  TerminalDescription terminal;
  terminal.name = name;
  terminal.rowCount = std::max(0, tigetnum("lines"));
  terminal.columnCount = std::max(0, tigetnum("cols"));
  terminal.enterFullScreen = String("smcup");
  terminal.leaveFullScreen = String("rmcup");
  terminal.clear = String("clear");
  terminal.moveTo = String("cup");
  terminal.normal = String("sgr0");
  terminal.bold = String("bold");
  terminal.dim = String("dim");
  terminal.blink = String("blink");
  terminal.underline = String("smul");
  terminal.reverse = String("rev");
  terminal.foreground = String("setaf");
  terminal.background = String("setab");
  const int colours = tigetnum("colors");
  terminal.colours = terminal.foreground.empty() || terminal.background.empty() || colours < 0 ? 0 : colours;
  terminal.cursorHidden = String("civis");
  terminal.cursorNormal = String("cnorm");
  terminal.cursorVeryVisible = String("cvvis");
  terminal.cursorShape = String("Ss");
  terminal.cursorShapeReset = String("Se");
  if (terminal.cursorShape.empty() && IsOneOf(name, kCursorShapingTerminals)) terminal.cursorShape = kCursorShape;
  if (!terminal.cursorShape.empty() && terminal.cursorShapeReset.empty()) {
    terminal.cursorShapeReset = kDefaultCursorShape;
  }
  terminal.keypadOn = String("smkx");
  terminal.keypadOff = String("rmkx");
  if (const std::string sync = String("Sync"); !sync.empty()) {
    terminal.beginUpdate = Format(sync, kSyncBegin);
    terminal.endUpdate = Format(sync, kSyncEnd);
  } else if (IsOneOf(name, kSynchronizingTerminals)) {
    terminal.beginUpdate = kBeginSynchronized;
    terminal.endUpdate = kEndSynchronized;
  }
  terminal.wrapsAtLastColumn = Flag("am") && !Flag("xenl");
  terminal.marginOff = String("rmam");
  terminal.marginOn = String("smam");
  terminal.insertCharacter = String("ich1");
  terminal.enterInsert = String("smir");
  terminal.exitInsert = String("rmir");
  for (const KeyCapability& capability : kKeyCapabilities) {
    const std::string bytes = String(capability.name);
    // Keys of a single control byte (^H for Left, ^J for Down) are left to
    // what those bytes mean as typed characters; but for DEL as Del, which
    // those terminals' Backspace (^H) leaves free.
    const bool deleteByte = capability.key == NamedKey::Del && bytes == kDelete;
    if ((bytes.size() >= 2 && bytes[0] == kEsc) || deleteByte) {
      terminal.keys.push_back({bytes, capability.key, capability.held});
    }
  }
  return terminal;
}

}  // namespace

std::optional<TerminalDescription> DescribeTerminal(const std::string& name, std::string& error) {
  TERMINAL* const before = cur_term;
  int status = 0;
  if (name.empty() || setupterm(name.c_str(), STDOUT_FILENO, &status) != OK) {
    set_curterm(before);
    error = "the terminal type \"" + name + "\" is not known";
    return std::nullopt;
  }
  TerminalDescription terminal = Read(name);
  del_curterm(cur_term);
  set_curterm(before);
  return terminal;
}

std::string Format(const std::string& format, int first, int second) {
  const char* filled = tiparm(format.c_str(), first, second);
  return filled != nullptr ? WithoutPadding(filled) : "";
}

std::string WithoutPadding(std::string_view string) {
  std::string text;
  std::size_t at = 0;
  while (at < string.size()) {
    const std::size_t start = string.find(kPaddingStart, at);
    if (start == std::string_view::npos) {
      text.append(string.substr(at));
      break;
    }
    text.append(string.substr(at, start - at));
    const std::size_t length = PaddingLength(string.substr(start));
    if (length == 0) {
      text.append(kPaddingStart);
      at = start + kPaddingStart.size();
    } else {
      at = start + length;
    }
  }
  return text;
}

}  // namespace pc::terminal
