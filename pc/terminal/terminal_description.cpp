// Kept apart: <term.h> defines macros (columns, lines, ...) that clash with
// ordinary names elsewhere.
#include "pc/terminal/terminal_description.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <algorithm>
#include <array>

namespace pc::terminal {
namespace {

using host::NamedKey;

constexpr char kEsc = '\x1b';

// Terminals that show a frame between ESC[?2026h and ESC[?2026l at once
// although the terminfo entry of their TERM does not say so (ncurses lists
// the extended capability Sync for few of them). Others are not sent the
// mode: a terminal that does not know it ignores it, but the gain is only
// where it is known.
constexpr std::array<std::string_view, 8> kSynchronizingTerminals{
    "foot", "kitty", "xterm-kitty", "wezterm", "contour", "alacritty", "ghostty", "xterm-ghostty",
};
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
  return value;
}

bool Flag(const char* name) { return tigetflag(name) > 0; }

bool KnownToSynchronize(std::string_view name) {
  for (const std::string_view known : kSynchronizingTerminals) {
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
  if (const std::string sync = String("Sync"); !sync.empty()) {
    terminal.beginUpdate = Format(sync, kSyncBegin);
    terminal.endUpdate = Format(sync, kSyncEnd);
  } else if (KnownToSynchronize(name)) {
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
    // what those bytes mean as typed characters.
    if (bytes.size() >= 2 && bytes[0] == kEsc) terminal.keys.push_back({bytes, capability.key, capability.held});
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
  return filled != nullptr ? filled : "";
}

}  // namespace pc::terminal
