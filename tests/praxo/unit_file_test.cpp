// The unit file's rewrite on its own: what it writes, and what it leaves.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "praxo/failure.h"
#include "praxo/state.h"
#include "praxo/unit_file.h"
#include "tests/praxo/praxo_test.h"

namespace {

using praxo::UnitText;
using praxo_test::NumberedItems;
using praxo_test::UnitFileBytes;

class UnitFile : public praxo_test::PraxoTest {
 protected:
  void SetUp() override {
    praxo::ResetState();
    praxo::UnitEntry = std::string(1, '5');  // (a literal here trips a false warning of GCC 12)
    praxo::FileNumber = 5;
  }
};

TEST_F(UnitFile, AFileChangedSinceItWasReadIsLeftAlone) {
  const std::string read = UnitFileBytes(NumberedItems(20));
  std::string changed = read;
  changed[changed.size() - 4] = 'X';  // the last item's last letter
  const struct {
    const char* name;
    std::string now;
  } cases[] = {
      {"a 21st item added", read + "\"english 21\",\"spanish 21\"\r\n"},
      {"a letter changed", changed},
      {"emptied", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Files().Write("UNIT5.DAT", read);
    praxo::ReadUnit();
    Files().Write("UNIT5.DAT", c.now);  // a teacher's edit during the run
    try {
      praxo::SaveRotatedUnit();
      ADD_FAILURE() << "the rewrite went ahead";
    } catch (const praxo::Failure& failure) {
      EXPECT_EQ(failure.kind, praxo::FailureKind::NotAccepted);
    }
    EXPECT_EQ(Files().Read("UNIT5.DAT"), c.now);
  }
}

TEST_F(UnitFile, TheBytesWrittenReadBackAsTheItems) {
  const praxo::TextFileForm cp437;
  praxo::TextFileForm utf8;
  utf8.utf8 = true;
  utf8.lineEnd = "\n";
  const struct {
    const char* name;
    std::vector<UnitText> items;
    praxo::TextFileForm form;
    std::optional<std::string> bytes;
  } cases[] = {
      {"CP437",
       {{"tree", "\xA0rbol"}, {"why", "\xA8por qu\x82?"}},
       cp437,
       "\"tree\",\"\xA0rbol\"\r\n\"why\",\"\xA8por qu\x82?\"\r\n"},
      {"UTF-8", {{"tree", "\xA0rbol"}}, utf8, "\"tree\",\"\xC3\xA1rbol\"\n"},
      // These CP437 bytes are valid UTF-8: read back, they are other letters.
      {"CP437 that reads as UTF-8", {{"why", "\xC2\xA8por qu\xC3\xA9?"}}, cp437, std::nullopt},
      {"a quote in a text", {{"say \"hi\"", "diga"}}, cp437, std::nullopt},
      {"a line end in a text", {{"two\r\nlines", "dos"}}, cp437, std::nullopt},
      {"a DOS end mark in a text", {{"end\x1A", "fin"}}, cp437, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(praxo::EncodeUnit(c.items, c.form), c.bytes) << c.name;
  }
}

// What a complete run leaves of a unit file, without the run: the bytes the
// upgrade of a learner's course compares with.
TEST(UnitRewrite, GivesWhatARunLeaves) {
  using Kind = praxo::UnitRewrite::Kind;
  const auto twenty = NumberedItems(20);
  std::vector<praxo_test::UnitItem> rotated(twenty.begin() + 10, twenty.end());
  rotated.insert(rotated.end(), twenty.begin(), twenty.begin() + 10);
  const std::string euro = "\"euro\",\"\xE2\x82\xAC\"\n\"tree\",\"\xC3\xA1rbol\"\n";
  const struct {
    const char* name;
    std::string bytes;
    Kind kind;
    std::string once;   // the file after one run
    std::string twice;  // and after a second
  } cases[] = {
      {"20 items", UnitFileBytes(twenty), Kind::Rotated, UnitFileBytes(rotated), UnitFileBytes(twenty)},
      {"20 items in another layout", "english 1,spanish 1\n" + UnitFileBytes({twenty.begin() + 1, twenty.end()}),
       Kind::Rotated, UnitFileBytes(rotated), UnitFileBytes(twenty)},
      {"UTF-8 with a euro sign", euro, Kind::Rotated, "\"tree\",\"\xC3\xA1rbol\"\n\"euro\",\"\xE2\x82\xAC\"\n", euro},
      {"more than 20 items", UnitFileBytes(NumberedItems(21)), Kind::KeptAsItIs, "", ""},
      {"a quote in a text", "say \"hi\",diga\r\n", Kind::Refused, "", ""},
      {"no item", "\r\n", Kind::Refused, "", ""},
      {"half an item", "hello", Kind::Refused, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const praxo::UnitRewrite rewrite = praxo::RotatedUnitFile(c.bytes);
    EXPECT_EQ(rewrite.kind, c.kind);
    EXPECT_EQ(rewrite.bytes, c.once);
    if (c.kind == Kind::Rotated) {
      EXPECT_EQ(praxo::RotatedUnitFile(rewrite.bytes).bytes, c.twice);
    }
  }
}

}  // namespace
