// PC attributes as terminal colours and attributes.
#include "pc/terminal/colours.h"

#include <gtest/gtest.h>

#include <set>

namespace pc::terminal {
namespace {

TEST(Colours, BiosOrderBecomesAnsiOrder) {
  // black blue green cyan red magenta brown grey, then the bright ones
  const int ansi[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int bios = 0; bios < 16; ++bios) EXPECT_EQ(AnsiColour(bios), ansi[bios]) << "BIOS colour " << bios;
}

// A look of colours alone, or with blink.
CellLook Colours(int foreground, int background, bool blink = false) {
  CellLook look;
  look.foreground = foreground;
  look.background = background;
  look.blink = blink;
  return look;
}

TEST(Colours, SixteenColourTerminal) {
  struct Case {
    std::uint8_t attr;
    CellLook look;
  };
  const Case cases[] = {
      {0x07, Colours(7, 0)},         // light grey on black
      {0x1F, Colours(15, 4)},        // bright white on blue
      {0x4F, Colours(15, 1)},        // bright white on red
      {0x2F, Colours(15, 2)},        // bright white on green
      {0x08, Colours(8, 0)},         // dark grey on black (the shadow)
      {0x30, Colours(0, 6)},         // black on cyan
      {0x9E, Colours(11, 4, true)},  // blinking yellow on blue
      {0x00, Colours(0, 0)},         // black on black
  };
  for (const Case& c : cases) EXPECT_EQ(LookOf(c.attr, Palette::Sixteen), c.look) << "attr " << int(c.attr);
}

TEST(Colours, EightColourTerminalShowsBrightAsBold) {
  const CellLook white = LookOf(0x1F, Palette::Eight);
  EXPECT_EQ(white.foreground, 7);
  EXPECT_EQ(white.background, 4);
  EXPECT_TRUE(white.bold);
  const CellLook grey = LookOf(0x17, Palette::Eight);
  EXPECT_EQ(grey.foreground, 7);
  EXPECT_FALSE(grey.bold);
  const CellLook blinking = LookOf(0xCE, Palette::Eight);  // blinking yellow on red
  EXPECT_EQ(blinking.foreground, 3);
  EXPECT_EQ(blinking.background, 1);
  EXPECT_TRUE(blinking.bold && blinking.blink);
  // Black on black has no pair of its own: a blank; dark grey on black is
  // dim white.
  EXPECT_TRUE(LookOf(0x00, Palette::Eight).hidden);
  const CellLook shadow = LookOf(0x08, Palette::Eight);
  EXPECT_FALSE(shadow.hidden);
  EXPECT_TRUE(shadow.dim);
  EXPECT_EQ(shadow.foreground, 7);
}

TEST(Colours, MonochromeAttributes) {
  struct Case {
    std::uint8_t attr;
    bool hidden, underline, reverse, bold, blink;
  };
  const Case cases[] = {
      {0x07, false, false, false, false, false},  // normal
      {0x0F, false, false, false, true, false},   // bright
      {0x01, false, true, false, false, false},   // underline
      {0x09, false, true, false, true, false},    // bright underline
      {0x70, false, false, true, false, false},   // reverse
      {0xF0, false, false, true, false, true},    // blinking reverse
      {0x87, false, false, false, false, true},   // blinking
      {0x00, true, false, false, false, false},   // nothing shown
      {0x08, true, false, false, false, false},   // nothing shown
  };
  for (const Case& c : cases) {
    const CellLook look = LookOf(c.attr, Palette::Monochrome);
    EXPECT_EQ(look.hidden, c.hidden) << "attr " << int(c.attr);
    EXPECT_EQ(look.underline, c.underline) << "attr " << int(c.attr);
    EXPECT_EQ(look.reverse, c.reverse) << "attr " << int(c.attr);
    EXPECT_EQ(look.bold, c.bold) << "attr " << int(c.attr);
    EXPECT_EQ(look.blink, c.blink) << "attr " << int(c.attr);
    EXPECT_EQ(look.foreground, kDefaultColour) << "attr " << int(c.attr);
    EXPECT_EQ(PairOf(look, Palette::Monochrome), 0);
  }
}

TEST(Colours, EveryColourCombinationHasItsOwnPairWithinTheTerminalsPairs) {
  for (const Palette palette : {Palette::Sixteen, Palette::Eight}) {
    std::set<std::pair<int, int>> colours;
    std::set<int> pairs;
    for (int attr = 0; attr < 256; ++attr) {
      const CellLook look = LookOf(static_cast<std::uint8_t>(attr), palette);
      const int pair = PairOf(look, palette);
      EXPECT_GE(pair, 1) << "attr " << attr;
      EXPECT_LE(pair, PairsNeeded(palette)) << "attr " << attr;
      colours.insert({look.foreground, look.background});
      pairs.insert(pair);
    }
    EXPECT_EQ(colours.size(), pairs.size()) << "pairs must not be shared by different colours";
  }
}

}  // namespace
}  // namespace pc::terminal
