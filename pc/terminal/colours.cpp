#include "pc/terminal/colours.h"

#include <array>
#include <ostream>

namespace pc::terminal {
namespace {

constexpr std::uint8_t kForegroundMask = 0x0F;
constexpr std::uint8_t kBrightBit = 0x08;
constexpr std::uint8_t kColourMask = 0x07;
constexpr std::uint8_t kBlinkBit = 0x80;
constexpr int kBackgroundShift = 4;
constexpr int kBrightOffset = 8;  // bright colours follow the 8 plain ones
constexpr int kColours = 8;

// BIOS colour (blue = 1, green = 2, red = 4) to ANSI colour (red = 1,
// green = 2, blue = 4): the two outer bits change places.
constexpr std::array<int, kColours> kAnsiOfBios{0, 4, 2, 6, 1, 5, 3, 7};

constexpr int kBlack = 0;
constexpr int kWhite = 7;

// The monochrome adapter looks at foreground and background without the
// bright and blink bits.
constexpr std::uint8_t kMonochromeShapeMask = 0x77;
constexpr std::uint8_t kMonochromeReverse = 0x70;
constexpr std::uint8_t kMonochromeUnderlineForeground = 0x01;

CellLook MonochromeLook(std::uint8_t attr) {
  CellLook look;
  const std::uint8_t shape = attr & kMonochromeShapeMask;
  if (shape == 0) {
    look.hidden = true;
    return look;
  }
  look.reverse = shape == kMonochromeReverse;
  look.underline = !look.reverse && (attr & kColourMask) == kMonochromeUnderlineForeground;
  look.bold = (attr & kBrightBit) != 0;
  look.blink = (attr & kBlinkBit) != 0;
  return look;
}

}  // namespace

int AnsiColour(int biosColour) {
  return kAnsiOfBios[biosColour & kColourMask] + (biosColour & kBrightBit ? kBrightOffset : 0);
}

CellLook LookOf(std::uint8_t attr, Palette palette) {
  if (palette == Palette::Monochrome) return MonochromeLook(attr);
  CellLook look;
  const int foreground = attr & kForegroundMask;
  const int background = (attr >> kBackgroundShift) & kColourMask;
  look.background = AnsiColour(background);
  look.blink = (attr & kBlinkBit) != 0;
  if (palette == Palette::Sixteen) {
    look.foreground = AnsiColour(foreground);
    return look;
  }
  look.foreground = AnsiColour(foreground & kColourMask);
  look.bold = (foreground & kBrightBit) != 0;
  // Terminals with 8 colours often have only 64 colour pairs, one short of
  // every foreground on every background once pair 0 is left out. Black on
  // black is the one left out: it shows as a blank, and dark grey on black
  // (bold black, which many terminals leave black) as dim white.
  if (look.foreground == kBlack && look.background == kBlack) {
    look.foreground = kWhite;
    look.hidden = !look.bold;
    look.dim = look.bold;
    look.bold = false;
  }
  return look;
}

int ForegroundColours(Palette palette) {
  switch (palette) {
    case Palette::Sixteen:
      return 2 * kColours;
    case Palette::Eight:
      return kColours;
    case Palette::Monochrome:
      return 0;
  }
  return 0;
}

int PairsNeeded(Palette palette) {
  switch (palette) {
    case Palette::Sixteen:
      return 2 * kColours * kColours;
    case Palette::Eight:
      return kColours * kColours - 1;
    case Palette::Monochrome:
      return 0;
  }
  return 0;
}

int PairOf(const CellLook& look, Palette palette) {
  switch (palette) {
    case Palette::Sixteen:
      return 1 + look.background * 2 * kColours + look.foreground;
    case Palette::Eight:
      return look.background * kColours + look.foreground;
    case Palette::Monochrome:
      return 0;
  }
  return 0;
}

std::ostream& operator<<(std::ostream& out, const CellLook& look) {
  out << "{fg " << look.foreground << ", bg " << look.background;
  if (look.bold) out << ", bold";
  if (look.dim) out << ", dim";
  if (look.blink) out << ", blink";
  if (look.underline) out << ", underline";
  if (look.reverse) out << ", reverse";
  if (look.hidden) out << ", hidden";
  return out << "}";
}

}  // namespace pc::terminal
