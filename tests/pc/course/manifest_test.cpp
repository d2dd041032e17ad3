// The manifest of shipped versions: read back as written, malformed lines
// refused, and line orders applied only where they fit.
#include "pc/course/manifest.h"

#include <gtest/gtest.h>

#include <string>

namespace pc::course {
namespace {

// The parentheses matter: with braces the string would hold just two characters, '@' (code 64) and
// 'a'.
const std::string kHashA(64, 'a');
const std::string kHashB(64, 'b');

TEST(Manifest, ReadsBackWhatItWrote) {
  Manifest manifest;
  manifest.AddForm("UNIT7.DAT", 0, kHashA);
  manifest.AddForm("UNIT7.DAT", 1, kHashB);
  // Orders count lines from 0 in memory but from 1 in the text, where neighbours that follow on
  // become a range: {2, 3, 0, 1} is written as 3-4,1-2.
  manifest.orders["UNIT7.DAT"][1] = {2, 3, 0, 1};
  const std::string text = FormatManifest(manifest, "# a comment\n");
  EXPECT_EQ(text, "# a comment\nform UNIT7.DAT 0 " + kHashA + "\nform UNIT7.DAT 1 " + kHashB +
                      "\norder UNIT7.DAT 1 3-4,1-2\n");
  Manifest read;
  std::string error;
  ASSERT_TRUE(ParseManifest(text, read, error)) << error;
  EXPECT_EQ(read.RotationOf("UNIT7.DAT", kHashB), 1);
  EXPECT_EQ(read.RotationOf("UNIT7.DAT", std::string(64, 'c')), std::nullopt);
  EXPECT_EQ(read.RotationOf("UNIT8.DAT", kHashA), std::nullopt);
  ASSERT_NE(read.OrderOf("UNIT7.DAT", 1), nullptr);
  EXPECT_EQ(*read.OrderOf("UNIT7.DAT", 1), (LineOrder{2, 3, 0, 1}));
  // Rotation 0 was given no order, and OrderOf tells that with a null pointer, so callers must
  // check before they dereference.
  EXPECT_EQ(read.OrderOf("UNIT7.DAT", 0), nullptr);
}

TEST(Manifest, AFormReachedTwiceCountsAtItsFirstRotation) {
  Manifest manifest;
  // The higher rotation goes in first, so the 0 expected below shows that the lowest number wins,
  // not the earliest call.
  manifest.AddForm("UNIT1.DAT", 1, kHashA);
  manifest.AddForm("UNIT1.DAT", 0, kHashA);
  EXPECT_EQ(manifest.RotationOf("UNIT1.DAT", kHashA), 0);
}

TEST(Manifest, MalformedLinesAreRefusedWithTheirNumber) {
  const struct {
    const char* line;
  } cases[] = {
      {"form UNIT1.DAT 0"},
      {"form UNIT1.DAT x aaaa"},
      {"form UNIT1.DAT 0 ABCDEF"},
      {"shape UNIT1.DAT 0 3-4"},
      {"order UNIT1.DAT 1 4-3"},
      {"order UNIT1.DAT 1 0-2"},
      {"order UNIT1.DAT 1 1-2,"},
      {"form UNIT1.DAT -1 x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    Manifest manifest;
    std::string error;
    // The comment, the blank line and the good form all count, which puts the bad line at number
    // 4.
    EXPECT_FALSE(ParseManifest("# fine\n\nform A 0 " + kHashA + "\n" + c.line + "\n", manifest, error));
    EXPECT_EQ(error, "line 4 is not a form or an order line");
  }
}

TEST(Manifest, LinesReorderedOnlyWhereTheOrderFits) {
  const LineOrder swap{1, 0};
  EXPECT_EQ(ReorderLines("one\r\ntwo\r\n", swap), "two\r\none\r\n");
  EXPECT_EQ(ReorderLines("one\ntwo\n", swap), "two\none\n");
  EXPECT_EQ(ReorderLines("one\r\ntwo", swap), std::nullopt) << "the last line has no line end";
  EXPECT_EQ(ReorderLines("one\r\ntwo\r\nthree\r\n", swap), std::nullopt);
  EXPECT_EQ(ReorderLines("one\r\ntwo\r\n", LineOrder{0, 0}), std::nullopt);
  EXPECT_EQ(ParseLineOrder("11-20,1-10")->size(), 20u);
  EXPECT_EQ(FormatLineOrder(*ParseLineOrder("11-20,1-10")), "11-20,1-10");
  // No entry here is one more than the entry before it, so each line stands alone instead of in a
  // range.
  EXPECT_EQ(FormatLineOrder({0, 2, 1}), "1,3,2");
}

}  // namespace
}  // namespace pc::course
