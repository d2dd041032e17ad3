// Stand-ins for the parts of LEXOR that are built apart from the shell: the
// vocabulary store, the browser and the test. Each is replaced by the real
// part as it lands.
#include <string>
#include <string_view>

#include "lexor/browse/browse.h"
#include "lexor/screen/text.h"
#include "lexor/shell/curtain.h"
#include "lexor/test/configure.h"
#include "lexor/test/run.h"
#include "lexor/vocab/vocabulary.h"
#include "pc/dos.h"
#include "pc/keyboard.h"

Text LanguageName;
PerSection<int> SectionCount;

// Counts the words and phrases of LanguageName + ".src" (a line "*"
// between them); a file error stops the program as the store's loader does.
void LoadVocabulary() {
  std::string contents;
  const std::uint16_t error = pc::dos::ReadWholeFile(std::string(LanguageName.view()) + ".src", contents);
  if (error != pc::dos::error::None) pc::dos::RunError(error);
  int section = kWordsSection;
  SectionCount = {};
  std::string_view rest = contents;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line == "*") {
      section = kPhrasesSection;
    } else {
      ++SectionCount[section];
    }
  }
}

// The learn and test panels, until they are built: each waits for Esc,
// which leaves every screen, and closes as the real panel does.
namespace {
// The panels: rows 4 to 22 (test configuration: 20), columns 33 to 79 (77),
// with their shadows.
constexpr std::uint8_t kPanelTop = 4;
constexpr std::uint8_t kPanelLeft = 33;
constexpr std::uint8_t kBrowserRowSpan = 19;
constexpr std::uint8_t kBrowserWidth = 47;
constexpr std::uint8_t kConfigureRowSpan = 17;
constexpr std::uint8_t kConfigureWidth = 45;

void WaitForEsc() {
  do {
    ReadKeyPress(LastChar, LastScan);
  } while (LastScan != pc::scan::Esc);
}
}  // namespace

int ListRows = 0;
void BrowseVocabulary() {
  WaitForEsc();
  CloseCurtain(kPanelTop, kPanelLeft, kBrowserRowSpan, kBrowserWidth);
}

int TestLevel = 0;
int QuestionCount = 0;
void ConfigureTest() {
  WaitForEsc();
  CloseCurtain(kPanelTop, kPanelLeft, kConfigureRowSpan, kConfigureWidth);
}
void RunTest() {}
