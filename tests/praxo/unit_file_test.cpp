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
      {"CP437", {{"tree", "\xA0rbol"}, {"why", "\xA8por qu\x82?"}}, cp437,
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

}  // namespace
