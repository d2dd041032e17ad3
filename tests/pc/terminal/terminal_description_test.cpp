// What the front end takes from a terminfo entry: strings without padding,
// over every entry installed, and the capabilities that are read with care.
#include "pc/terminal/terminal_description.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "pc/terminal/screen_painter.h"

namespace pc::terminal {
namespace {

namespace fs = std::filesystem;

TEST(TerminalDescription, PaddingIsTakenOutAsTputsTakesIt) {
  const std::pair<std::string, std::string> cases[] = {
      {"\x1b[H\x1b[J$<50>", "\x1b[H\x1b[J"},  // vt100's clear
      {"\x1b[m\x0f$<2>", "\x1b[m\x0f"},       // vt100's sgr0
      {"$<5*>x", "x"},                        // per line
      {"$<5/>x", "x"},                        // mandatory
      {"a$<1.5*/>b", "ab"},
      {"a$<.5>b", "ab"},
      {"$<2>$<3>", ""},
      {"\x1b[%i%p1%d;%p2%dH$<5>", "\x1b[%i%p1%d;%p2%dH"},
      // Not padding: text.
      {"a$<x>b", "a$<x>b"},
      {"a$<>b", "a$<>b"},
      {"a$<5", "a$<5"},
      {"a$<5x>", "a$<5x>"},
      {"$5", "$5"},
      {"a$", "a$"},
  };
  for (const auto& [string, expected] : cases) EXPECT_EQ(WithoutPadding(string), expected) << string;
}

// Every terminal type the machine knows of.
std::set<std::string> InstalledEntries() {
  std::set<std::string> names;
  for (const char* folder : {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo"}) {
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
      if (it->is_regular_file(error)) names.insert(it->path().filename().string());
    }
  }
  return names;
}

Palette PaletteFor(const TerminalDescription& terminal) {
  if (terminal.colours >= 16) return Palette::Sixteen;
  if (terminal.colours >= 8) return Palette::Eight;
  return Palette::Monochrome;
}

// Every string the description holds, and every frame a painter sends: a
// screen of all 256 attributes, each cursor look, the notice of a terminal
// too small and the screen drawn again.
std::vector<std::string> EverythingSent(const TerminalDescription& terminal) {
  std::vector<std::string> sent{terminal.enterFullScreen, terminal.leaveFullScreen, terminal.clear,
                                terminal.normal,          terminal.bold,            terminal.dim,
                                terminal.blink,           terminal.underline,       terminal.reverse,
                                terminal.cursorHidden,    terminal.cursorNormal,    terminal.cursorVeryVisible,
                                terminal.cursorShapeReset, terminal.keypadOn,       terminal.keypadOff,
                                terminal.beginUpdate,     terminal.endUpdate,       terminal.marginOff,
                                terminal.marginOn,        terminal.insertCharacter, terminal.enterInsert,
                                terminal.exitInsert};
  ScreenBuffer cells{};
  for (std::size_t cell = 0; cell < cells.size() / 2; ++cell) {
    cells[2 * cell] = static_cast<std::uint8_t>('A' + cell % 26);
    cells[2 * cell + 1] = static_cast<std::uint8_t>(cell);
  }
  ScreenPainter painter(
      terminal, PaletteFor(terminal), [&sent](std::string_view bytes) { sent.emplace_back(bytes); },
      {kScreenRows, kScreenColumns});
  for (const CursorLook look : {CursorLook::Normal, CursorLook::Hidden, CursorLook::Block, CursorLook::Normal}) {
    cells[0] = static_cast<std::uint8_t>(cells[0] + 1);
    painter.Show({cells, 3, 7, look, false});
  }
  painter.Show({cells, 5, 9, CursorLook::Normal, true});  // the monochrome adapter's attributes
  painter.Resize({kScreenRows - 1, kScreenColumns});
  painter.Resize({kScreenRows, kScreenColumns});
  return sent;
}

TEST(TerminalDescription, NoStringOrFrameOfAnyInstalledEntryHoldsPadding) {
  const std::set<std::string> names = InstalledEntries();
  int usable = 0;
  std::set<std::string> padded;  // entries with padding in their strings, which all must lose it
  for (const std::string& name : names) {
    std::string error;
    const std::optional<TerminalDescription> terminal = DescribeTerminal(name, error);
    if (!terminal || !terminal->CanAddressCursor()) continue;
    ++usable;
    for (const std::string& bytes : EverythingSent(*terminal)) {
      if (bytes.find("$<") != std::string::npos) {
        ADD_FAILURE() << name << " sends padding: " << bytes;
        break;
      }
    }
  }
  // At the least the entries of ncurses-base, with vt100's padded strings.
  EXPECT_TRUE(names.contains("vt100"));
  EXPECT_GT(usable, 20);
  RecordProperty("usable_entries", usable);
  std::cout << usable << " usable terminfo entries of " << names.size() << " checked\n";
}

TEST(TerminalDescription, KeypadModeCursorShapesAndTheDeleteByte) {
  struct Case {
    const char* term;
    bool keypad;
    bool shapes;
    bool deleteIsDel;
  };
  const Case cases[] = {
      {"xterm-256color", true, true, false},  // Ss in its entry
      {"tmux-256color", true, true, false},
      {"screen", true, false, false},
      {"konsole-256color", true, true, false},  // a terminal known to have DECSCUSR
      {"linux", false, false, false},
      {"vt100", true, false, false},
      {"cons25", false, false, true},  // Delete sends DEL, Backspace ^H
      {"scoansi", false, false, true},
      {"sun", false, false, true},
      {"interix", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.term);
    std::string error;
    const std::optional<TerminalDescription> terminal = DescribeTerminal(c.term, error);
    ASSERT_TRUE(terminal) << error;
    EXPECT_EQ(!terminal->keypadOn.empty() && !terminal->keypadOff.empty(), c.keypad);
    EXPECT_EQ(!terminal->cursorShape.empty() && !terminal->cursorShapeReset.empty(), c.shapes);
    bool deleteIsDel = false;
    for (const TerminalKey& key : terminal->keys) deleteIsDel |= key.bytes == "\x7f" && key.key == host::NamedKey::Del;
    EXPECT_EQ(deleteIsDel, c.deleteIsDel);
  }
}

}  // namespace
}  // namespace pc::terminal
