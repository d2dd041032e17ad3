/*
 * Draws on a simulated PC's text screen through the toolkit's calls and reads the cells back, so a
 * wrong character, colour or position shows up as a cell that differs. A test picks an adapter,
 * which settles the toolkit's display globals, then draws and compares either a few cells or the
 * whole screen with a copy taken earlier. Rows and columns count from 1. Times are read from the
 * simulated clock, so several tests can ask for an exact duration.
 */
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "lexor/screen/display.h"
#include "pc/clock.h"
#include "pc/ports.h"
#include "pc/screen_memory.h"
#include "tests/lexor/screen/toolkit_test.h"
#include "tests/support/concat.h"

namespace lexor {

namespace {

class DisplayTest : public ToolkitTest {};

TEST(ScreenCellPrinter, ShowsTheCharacterItsCodeAndTheAttribute) {
  EXPECT_EQ(::testing::PrintToString(ScreenCell{'A', 0x1F}), "'A' (65) in 0x1F");
  // 0xB1 is a shade block in the PC's character set, so the printer has to turn it into its
  // Unicode character. The attribute keeps two hex digits even for a small value such as 0x07.
  EXPECT_EQ(::testing::PrintToString(ScreenCell{0xB1, 0x07}), "'\u2592' (177) in 0x07");
}

// What the display globals must hold for one adapter. In the table below only Colour asks for the
// snow check, and only Monochrome moves the segment and the retrace port.
struct DetectionCase {
  pc::Adapter adapter;
  std::uint16_t segment;
  bool colour;
  bool snowCheck;
  bool ega;
  std::uint16_t retracePort;
};

TEST_F(DisplayTest, DetectionFollowsTheAdapter) {
  const DetectionCase cases[] = {
      {pc::Adapter::Vga, 0xB800, true, false, true, 0x3DA},
      {pc::Adapter::Colour, 0xB800, true, true, false, 0x3DA},
      {pc::Adapter::Monochrome, 0xB000, false, false, false, 0x3BA},
  };
  for (const auto& c : cases) {
    // The globals are read straight after this call, so detection has to have run again by the
    // time it returns; otherwise the previous case's values would still stand.
    UseAdapter(c.adapter);
    SCOPED_TRACE(static_cast<int>(c.adapter));
    EXPECT_EQ(ScreenSegment, c.segment);
    EXPECT_EQ(ColourDisplay, c.colour);
    EXPECT_EQ(SnowCheck, c.snowCheck);
    EXPECT_EQ(EgaPresent(), c.ega);
    EXPECT_EQ(RetracePort, c.retracePort);
  }
}

TEST_F(DisplayTest, WaitRetraceReturnsAtEachFrameStart) {
  constexpr pc::Microseconds kFrame = pc::kMicrosecondsPerSecond / pc::kFramesPerSecond;
  WaitRetrace();
  const pc::Microseconds first = pc::Now();
  // The time as a number of frames since time 0. A wait that ends as a frame begins gives a whole
  // number; one that ends half a frame late would give something like 1.5.
  const double frames = static_cast<double>(first) * pc::kFramesPerSecond / pc::kMicrosecondsPerSecond;
  EXPECT_NEAR(frames, std::round(frames), 0.001) << "resumes as a frame begins";
  for (int i = 0; i < 60; ++i) WaitRetrace();
  const pc::Microseconds elapsed = pc::Now() - first;
  // The tolerance is a tenth of one frame for all sixty waits together, so a single frame skipped
  // or counted twice already fails.
  EXPECT_NEAR(static_cast<double>(elapsed), 60.0 * kFrame, kFrame / 10.0) << "sixty steps a second";
}

TEST_F(DisplayTest, WaitRetraceWithoutColourDisplayWaitsSixteenMilliseconds) {
  UseAdapter(pc::Adapter::Monochrome);
  const pc::Microseconds before = pc::Now();
  WaitRetrace();
  // Without a colour display the wait is a fixed delay of 16,000 microseconds, whatever point of
  // the frame it starts at.
  EXPECT_EQ(pc::Now() - before, 16 * pc::kMicrosecondsPerMillisecond);
}

// The port never shows a retrace, so the wait must give up by itself instead of polling for ever.
// The total is still exactly 16 ms, so the polling may not add to it.
TEST_F(DisplayTest, WaitRetraceOnAPortThatNeverChangesFallsBackToAFrameDelay) {
  RetracePort = 0x300;  // nothing answers there
  const pc::Microseconds before = pc::Now();
  WaitRetrace();
  EXPECT_EQ(pc::Now() - before, 16 * pc::kMicrosecondsPerMillisecond);
}

// The snow-safe path gives the same cells as plain writes, and every cell
// waits for a horizontal or vertical retrace, so it takes display time.
TEST_F(DisplayTest, SnowSafeWritesGiveTheSameScreenAndWaitForRetraces) {
  // Both passes make the same calls, so a difference in the cells can only come from the way they
  // are written.
  auto drawSample = [] {
    WriteText(3, 5, 0x1E, "Snow-free text");
    FillRect(5, 10, 3, 20, 0x2F, '#');
    DrawFrame(10, 10, 5, 30, 0x1F, 0x1E, DoubleFrame);
    DrawShadow(10, 10, 5, 30);
    SavedRect saved;
    SaveRect(3, 5, 2, 14, saved);
    RestoreRect(20, 40, saved);
  };
  drawSample();
  const pc::ScreenBuffer plain = Screen();

  UseAdapter(pc::Adapter::Colour);
  // Without the snow check the second pass would be plain writes again and the timing below would
  // mean nothing, so the test stops here.
  ASSERT_TRUE(SnowCheck);
  const pc::Microseconds before = pc::Now();
  drawSample();
  EXPECT_EQ(Screen(), plain);
  // Cell writes outnumber 300; each waits a scan line (about 64 us) or more.
  constexpr pc::Microseconds kLine = pc::kMicrosecondsPerSecond / (pc::kFramesPerSecond * pc::kLinesPerFrame);
  // Text (14 cells), fill (60), frame (5 x 30 = 150) and restored rectangle (28) make 252 cells
  // even before the shadow, so 250 lines is a lower bound.
  EXPECT_GT(pc::Now() - before, 250 * kLine);
}

TEST_F(DisplayTest, PlainWritesTakeNoTime) {
  const pc::Microseconds before = pc::Now();
  WriteText(1, 1, 7, "no waiting");
  FillRect(2, 1, 10, 80, 7, 'x');
  EXPECT_EQ(pc::Now(), before);
}


TEST_F(DisplayTest, WriteTextRunsOnToTheNextRow) {
  // Columns 75 to 80 hold six characters, so G to J land at the start of row 2. The last check
  // makes sure that the colour stops after them.
  WriteText(1, 75, 0x1F, "ABCDEFGHIJ");
  ExpectText(1, 75, "ABCDEF");
  ExpectText(2, 1, "GHIJ");
  ExpectAttr(1, 75, 0x1F, 6);
  ExpectAttr(2, 1, 0x1F, 4);
  ExpectAttr(2, 5, 0x07);
}

TEST_F(DisplayTest, EmptyTextsChangeNothing) {
  const pc::ScreenBuffer before = Screen();
  WriteText(5, 5, 0x1F, "");
  WriteTextKeepAttr(5, 5, "");
  WriteTextCentred(5, 1, 80, 0x1F, "");
  EXPECT_EQ(Screen(), before);
}

TEST_F(DisplayTest, KeepAttrWritesCharactersOnly) {
  FillRect(4, 1, 1, 80, 0x4E, ' ');
  WriteTextKeepAttr(4, 10, "keep");
  // KeepAttr passed as the attribute must act like WriteTextKeepAttr: the whole row keeps 0x4E
  // under both texts.
  WriteText(4, 20, KeepAttr, "also");
  ExpectText(4, 10, "keep");
  ExpectText(4, 20, "also");
  ExpectAttr(4, 1, 0x4E, 80);
}

// The start is left + (right - left + 1 - length) / 2, rounded down. Eleven characters in columns
// 1 to 80 give 1 + 69 / 2 = 35, so the odd spare column falls on the right.
TEST_F(DisplayTest, WriteTextCentredStartsWhereTheFormulaSays) {
  struct Case {
    std::uint8_t left, right;
    std::string text;
    int start;
  };
  const Case cases[] = {
      {1, 80, std::string(10, 'a'), 36},
      {1, 80, std::string(11, 'b'), 35},
      {33, 79, std::string(15, 'c'), 49},
      {1, 80, std::string(80, 'd'), 1},
      {10, 10, "e", 10},
  };
  for (const auto& c : cases) {
    // Blanks the row again, so that the cell before the text is a space and not a leftover of the
    // previous case.
    FillRect(7, 1, 1, 80, 7, ' ');
    WriteTextCentred(7, c.left, c.right, 0x30, c.text);
    SCOPED_TRACE(c.text);
    ExpectText(7, c.start, c.text);
    if (c.start > 1) {
      EXPECT_EQ(Machine().Char(7, c.start - 1), ' ');
    }
    ExpectAttr(7, c.start, 0x30, static_cast<int>(c.text.size()));
  }
}

// A height or width of 0, 128 or 200 must draw nothing, although the byte parameters can hold the
// larger ones.
TEST_F(DisplayTest, FillRectAndFillAttrSizeRules) {
  struct Case {
    const char* name;
    std::uint8_t height, width;
    bool fills;
  };
  const Case cases[] = {
      {"ordinary", 2, 3, true}, {"width 0", 2, 0, false}, {"height 0", 0, 3, false},
      {"width 128", 1, 128, false}, {"height 200", 200, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UseAdapter(pc::Adapter::Vga);
    const pc::ScreenBuffer before = Screen();
    FillRect(3, 4, c.height, c.width, 0x5A, '*');
    if (!c.fills) {
      EXPECT_EQ(Screen(), before);
      FillAttr(3, 4, c.height, c.width, 0x5A);
      EXPECT_EQ(Screen(), before);
      continue;
    }
    // The expected texts reach one cell past the block on the left and on the right, which shows
    // that the fill stays within its three columns.
    ExpectText(3, 3, " ***");
    ExpectText(4, 4, "*** ");
    ExpectText(5, 4, " ");
    ExpectAttr(3, 4, 0x5A, 3);
    // Colours columns 5 to 7, two stars and the blank after them. The characters must stay, and so
    // must the old colour in column 4.
    FillAttr(4, 5, 1, 3, 0x0C);
    ExpectText(4, 4, "*** ");
    ExpectAttr(4, 4, 0x5A);
    ExpectAttr(4, 5, 0x0C, 3);
  }
}

TEST_F(DisplayTest, FillWithKeepAttr) {
  FillRect(2, 2, 2, 5, 0x1E, 'x');
  FillRect(2, 2, 2, 5, KeepAttr, 'y');
  ExpectText(2, 2, "yyyyy");
  ExpectAttr(2, 2, 0x1E, 5);
  const pc::ScreenBuffer before = Screen();
  FillAttr(1, 1, 25, 80, KeepAttr);
  EXPECT_EQ(Screen(), before);
}

TEST_F(DisplayTest, DrawFrameDrawsBorderAndClearsInterior) {
  // A background of dots makes a cell drawn outside the box, or one left uncleared inside it,
  // visible. The box covers rows 5 to 8 and columns 10 to 15.
  FillRect(1, 1, 25, 80, 0x07, '.');
  DrawFrame(5, 10, 4, 6, 0x1F, 0x1E, SingleFrame);
  ExpectText(4, 10, "......");
  ExpectText(5, 9, ".\xDA\xC4\xC4\xC4\xC4\xBF.");
  ExpectText(6, 9, ".\xB3    \xB3.");
  ExpectText(7, 9, ".\xB3    \xB3.");
  ExpectText(8, 9, ".\xC0\xC4\xC4\xC4\xC4\xD9.");
  ExpectText(9, 10, "......");
  for (int row = 5; row <= 8; ++row) {
    ExpectAttr(row, 10, 0x1E);
    ExpectAttr(row, 15, 0x1E);
  }
  ExpectAttr(5, 10, 0x1E, 6);
  ExpectAttr(8, 10, 0x1E, 6);
  ExpectAttr(6, 11, 0x1F, 4);
  ExpectAttr(7, 11, 0x1F, 4);
}

// A box two cells high or wide has no interior. With KeepAttr as the fill, the interior keeps its
// characters as well as its colours.
TEST_F(DisplayTest, DrawFrameEdgeCases) {
  struct Case {
    const char* name;
    std::uint8_t height, width;
    TextAttr fill;
    std::vector<std::string> rows;  // rows 3.. from column 3
    bool interiorKept;
  };
  const Case cases[] = {
      {"height 2: lines and corners only", 2, 5, 0x1F, {"\xC9\xCD\xCD\xCD\xBB", "\xC8\xCD\xCD\xCD\xBC"}, false},
      {"fill KeepAttr: border only", 4, 4, KeepAttr, {"\xC9\xCD\xCD\xBB", "\xBA..\xBA", "\xBA..\xBA", "\xC8\xCD\xCD\xBC"}, true},
      {"width 2: corners and sides", 3, 2, 0x1F, {"\xC9\xBB", "\xBA\xBA", "\xC8\xBC"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FillRect(1, 1, 25, 80, 0x07, '.');
    DrawFrame(3, 3, c.height, c.width, c.fill, 0x4F, DoubleFrame);
    for (std::size_t i = 0; i < c.rows.size(); ++i) ExpectText(3 + static_cast<int>(i), 3, c.rows[i]);
    ExpectText(3 + c.height, 3, std::string(c.width, '.'));
    if (c.interiorKept) ExpectAttr(4, 4, 0x07, c.width - 2);
  }
}

TEST_F(DisplayTest, DrawShadowStripsAndEdges) {
  struct Case {
    const char* name;
    std::uint8_t row, col, height, width;
    bool right, bottom;
  };
  const Case cases[] = {
      {"inside the screen", 5, 10, 4, 6, true, true},
      {"box ends at column 80", 5, 75, 4, 6, false, true},
      {"box ends at row 25", 22, 10, 4, 6, true, false},
      {"box in the corner", 22, 75, 4, 6, false, false},
      {"box ends at column 79: strips stop at column 80", 5, 70, 4, 10, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FillRect(1, 1, 25, 80, 0x1F, 'x');
    DrawShadow(c.row, c.col, c.height, c.width);
    const int right = c.col + c.width - 1;
    const int bottom = c.row + c.height - 1;
    for (int r = 1; r <= 25; ++r) {
      for (int col = 1; col <= 80; ++col) {
        // The right strip is two columns wide and starts one row below the top of the box. For the
        // first case, rows 5 to 8 and columns 10 to 15, it is columns 16 and 17 in rows 6 to 9.
        const bool inRight = c.right && col > right && col <= right + 2 && r > c.row && r <= bottom + 1;
        // The bottom strip starts two columns in from the left edge: row 9, columns 12 to 17 in
        // the first case. The loop ends at column 80, which cuts both strips there.
        const bool inBottom = c.bottom && r == bottom + 1 && col >= c.col + 2 && col <= right + 2;
        const bool expected = inRight || inBottom;
        EXPECT_EQ(Machine().Attr(r, col), expected ? 8 : 0x1F) << "row " << r << " col " << col;
        EXPECT_EQ(Machine().Char(r, col), 'x');
      }
    }
  }
}

TEST_F(DisplayTest, DrawShadowOnMonochromeChangesNothing) {
  UseAdapter(pc::Adapter::Monochrome);
  const pc::ScreenBuffer before = Screen();
  DrawShadow(5, 10, 4, 6);
  EXPECT_EQ(Screen(), before);
}

TEST_F(DisplayTest, SavedRectRestoresAtAnotherPlace) {
  for (int r = 5; r <= 7; ++r) {
    // Each row gets its own letter and colour, row 5 being "ffff" in 0x15, so rows restored in the
    // wrong order would show.
    WriteText(static_cast<std::uint8_t>(r), 10, static_cast<TextAttr>(0x10 + r), std::string(4, static_cast<char>('a' + r)));
  }
  SavedRect saved;
  SaveRect(5, 10, 3, 4, saved);
  EXPECT_EQ(saved.width, 4);
  EXPECT_EQ(saved.height, 3);
  RestoreRect(12, 40, saved);
  for (int r = 0; r < 3; ++r) {
    ExpectText(12 + r, 39, test_support::Concat(" ", std::string(4, static_cast<char>('a' + 5 + r)), " "));
    ExpectAttr(12 + r, 40, static_cast<std::uint8_t>(0x15 + r), 4);
  }
  ExpectText(15, 40, "    ");
}

TEST_F(DisplayTest, RestoreRectWithAnEmptySizeChangesNothing) {
  SavedRect saved;
  SaveRect(1, 1, 2, 2, saved);
  WriteText(1, 1, 0x4F, "XX");
  const pc::ScreenBuffer before = Screen();
  // The saved cells stay in place and only the size is set to zero, so the size alone must stop
  // the copy. The "XX" would be overwritten if it did not.
  for (auto size : {std::pair<std::uint8_t, std::uint8_t>{0, 2}, {2, 0}}) {
    SavedRect empty = saved;
    empty.width = size.first;
    empty.height = size.second;
    RestoreRect(1, 1, empty);
    EXPECT_EQ(Screen(), before);
  }
}

TEST_F(DisplayTest, RestoreFromImageCopiesTheSamePlace) {
  FillRect(1, 1, 25, 80, 0x17, 'b');
  WriteText(10, 20, 0x2E, "background");
  SavedRect image;
  SaveRect(1, 1, 25, 80, image);
  FillRect(1, 1, 25, 80, 0x70, ' ');
  // The cells come from the same row and column of the image, not from its corner: "background"
  // starts in column 20, so columns 22 to 25 give "ckgr".
  RestoreFromImage(10, 22, 2, 4, image);
  ExpectText(10, 21, " ckgr ");
  ExpectText(11, 21, " bbbb ");
  ExpectAttr(10, 22, 0x2E, 4);
  ExpectAttr(11, 22, 0x17, 4);
  ExpectAttr(12, 22, 0x70, 4);
}

TEST_F(DisplayTest, RowStrideFollowsTheBiosColumnCount) {
  // Row 2 of a 40-column screen starts 40 cells into memory, which is row 1, column 41 once a row
  // has 80 columns.
  pc::Bios().columns = 40;
  WriteText(2, 1, 0x1F, "second row of forty");
  pc::Bios().columns = 80;
  ExpectText(1, 41, "second row of forty");
}

TEST_F(DisplayTest, WritesBeyondTheScreenMemoryAreDropped) {
  WriteText(25, 78, 0x1F, "ABCDEF");
  ExpectText(25, 78, "ABC");
  FillRect(24, 79, 5, 5, 0x1F, '#');
  ExpectText(25, 79, "##");
  SavedRect saved;
  // Only one of these four cells lies on the screen. Saving and restoring the others must neither
  // fail nor disturb the "#" that is there.
  SaveRect(25, 80, 2, 2, saved);
  RestoreRect(25, 80, saved);
  ExpectText(25, 80, "#");
}

}  // namespace

}  // namespace lexor
