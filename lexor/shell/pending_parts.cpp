// Stand-ins for the parts of LEXOR that are built apart from the shell: the
// vocabulary store, the browser and the test. Each is replaced by the real
// part as it lands; until then the learn and test entries slide the menu,
// draw the connector and close again.
#include <string>
#include <string_view>

#include "lexor/browse/browse.h"
#include "lexor/test/configure.h"
#include "lexor/test/run.h"
#include "lexor/vocab/vocabulary.h"
#include "pc/dos.h"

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

int ListRows = 0;
void BrowseVocabulary() {}

int TestLevel = 0;
int QuestionCount = 0;
void ConfigureTest() {}
void RunTest() {}
