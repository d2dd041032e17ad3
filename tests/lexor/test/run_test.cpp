/*
 * Runs whole knowledge tests against a scripted keyboard and checks the screen, the score text and
 * the entries they leave behind. A test first queues its keys, then Run seeds the random numbers
 * and plays them through RunTest, and the checks follow on the state in which the run stopped.
 * Each Run begins a new test with only the keys queued since the one before. As the seed stays the
 * same, a first run can be used to learn where the right answers are, and a second one to answer
 * them rightly or wrongly on purpose.
 */
#include "lexor/test/run.h"

#include <set>
#include <string>
#include <vector>

#include "lexor/panel/random_numbers.h"
#include "lexor/screen/text.h"
#include "lexor/test/answer_choices.h"
#include "lexor/test/configure.h"
#include "lexor/test/score.h"
#include "lexor/test/test_state.h"
#include "pc/keyboard.h"
#include "tests/lexor/test/test_fixture.h"
#include "tests/support/concat.h"

namespace lexor {

namespace knowledge_test {
namespace {

namespace scan = pc::scan;
using pc::headless::HeadlessMachine;

constexpr int kChoiceRowBase = 12;  // place i on row 12 + i
constexpr int kMarkColumn = 36;
constexpr int kAnswerColumn = 39;
constexpr std::uint8_t kMark = 0xFB;
constexpr std::uint8_t kBlinkingRight = 0xAF;
constexpr std::size_t kAnswersLine = 3;
constexpr std::size_t kTitleLine = 0;
constexpr std::size_t kPromptLine = 6;
const std::string kCompletedTitle = "            **** TEST COMPLETED ****";

std::string Heading(int number, int count) {
  // Padded to the full 45 columns between the frames, so a comparison also catches remains of a
  // longer heading.
  return CentrePad(Text("Question #" + std::to_string(number) + " of " + std::to_string(count)), ' ', 45).str();
}

std::string Verdict(bool right) { return CentrePad(Text(right ? "CORRECT" : "INCORRECT"), ' ', 45).str(); }

std::string AnswersLine(int correct, int incorrect) {
  return "          Answers:     " + CentrePad(IntToText(static_cast<std::uint16_t>(correct)), ' ', 4).str() +
         "       " + CentrePad(IntToText(static_cast<std::uint16_t>(incorrect)), ' ', 4).str();
}

class TestRun : public KnowledgeTestScreen {
 protected:
  void SetUp() override {
    MakeStore(6, 3);
    TestLevel = 1;
    QuestionCount = 5;
  }
  // Goes by TestLevel, which the tests set themselves, so it can be used to build a key script
  // before the run.
  int Choices() const { return TestLevel == 1 ? kLevelOneChoices : kLevelTwoChoices; }

  // Runs a test; returns how the run ended (kScriptEnded while the test still waits for a key).
  int Run() {
    return RunOnScreen([&] {
      // Seeding on each run is what makes two runs with the same seed_ ask the same questions with
      // the same right places.
      SeedRandom(seed_);
      RunTest();
      // Reached only when RunTest returns; a run that ends while waiting for a key leaves
      // lastChar_ as it was.
      lastChar_ = LastChar;
    });
  }
  // The right places of the questions of a test with this seed, found by
  // running it once: the same seed draws the same order and places again.
  std::vector<int> LearnRightPlaces() {
    // Answers every question at place 1, where the selection starts. The Space then closes the
    // completion box, and without it Esc would meet the box instead of the last question.
    for (int q = 1; q <= QuestionCount; ++q) Answer();
    Type(" ");
    LeaveTest();
    EXPECT_EQ(Run(), 0);
    std::vector<int> places;
    // The entries keep their right places after the run, until the next NumberQuestions resets
    // them to 0.
    for (int q = 1; q <= QuestionCount; ++q) places.push_back(Numbered(q).correctChoice);
    return places;
  }
  // Esc, then Space in the score box.
  void LeaveTest() {
    Press(scan::Esc);
    Type(" ");
  }
  // Moves the selection from place 1 to a place.
  void Choose(int place) {
    // Place 1 needs no key and place 4 needs three. This counts from place 1, so it suits only a
    // question whose selection has not been moved.
    for (int i = 1; i < place; ++i) Press(scan::Down);
  }
  // The next place, going round at the end: at level 1, right place 2 gives 3 and 4 gives 1. It
  // can never equal the right place, as there are at least four places.
  int WrongPlace(int right) const { return right % Choices() + 1; }

  // The place of the selection mark, 0 when it is not drawn on exactly one place.
  int MarkedPlace() {
    int found = 0;
    for (int place = 1; place <= Choices(); ++place) {
      if (Machine().Char(kChoiceRowBase + place, kMarkColumn) != kMark) continue;
      // A second mark means that an old one was not wiped, and 0 makes each comparison with a real
      // place fail.
      if (found != 0) return 0;
      found = place;
    }
    return found;
  }
  std::string ChoiceText(int place) {
    std::string text = Machine().Text(kChoiceRowBase + place, kAnswerColumn, 40);
    // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so an empty place comes
    // back as an empty string.
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }
  void ExpectQuestionShown(int number) {
    ExpectText(5, 34, Heading(number, TestQuestionCount));
    ExpectText(7, 35, Numbered(number).questionText.str());
  }
  // A question that has been answered: verdict, the blinking right answer and the learner's mark.
  void ExpectMarked(int number, int chosen) {
    const VocabularyEntry& entry = Numbered(number);
    ExpectQuestionShown(number);
    // The verdict takes the row that holds the prompt while a question is open, so this check also
    // proves that the question counts as answered.
    ExpectText(11, 34, Verdict(entry.correctChoice == chosen));
    ExpectAttr(kChoiceRowBase + entry.correctChoice, kAnswerColumn, kBlinkingRight);
    EXPECT_EQ(MarkedPlace(), chosen);
  }
  void ExpectToBeAnswered(int number, int selected) {
    ExpectQuestionShown(number);
    ExpectText(11, 35, "Please choose one of the following:");
    ExpectAttr(11, 35, 0x24);
    EXPECT_EQ(MarkedPlace(), selected);
  }
  bool CompletionBoxShown() {
    // Looks at the title row alone, which is enough to tell the box from the question window
    // beneath it.
    return Machine().Text(8, 17, static_cast<int>(kCompletedTitle.size())) == kCompletedTitle;
  }

  std::uint32_t seed_ = 11;
  std::uint8_t lastChar_ = 0;
};

TEST_F(TestRun, TheFirstQuestionWaitsForAnAnswer) {
  // With no keys queued, the run stops at the first wait, which shows the untouched first
  // question.
  EXPECT_EQ(Run(), HeadlessMachine::kScriptEnded);
  EXPECT_EQ(PoolSize, 9);
  EXPECT_EQ(TestQuestionCount, 5);
  EXPECT_EQ(ChoiceCount, 4);
  ExpectToBeAnswered(1, 1);
  const VocabularyEntry& entry = Numbered(1);
  EXPECT_EQ(ChoiceText(entry.correctChoice), entry.foreignText.str());
  // The pool of nine entries is large enough to fill all four places.
  for (int place = 1; place <= 4; ++place) EXPECT_FALSE(ChoiceText(place).empty()) << "place " << place;
  ExpectText(17, 35, "   ", "no fifth place at level I");
  ExpectText(25, 4,
             "\x18\x19 - moves selector     \x1A\x1B - view past questions     "
             "Enter - selects answer");
  ExpectAttr(25, 4, 0x0F, 2);
}

TEST_F(TestRun, ScoreAtOnceShowsNothingAnswered) {
  Type("S");
  EXPECT_EQ(Run(), HeadlessMachine::kScriptEnded);
  // The title counts the questions answered so far, not the five of the test.
  EXPECT_EQ(ScoreText[kTitleLine].str(), CentrePad(Text("Your current score out of 0 questions is:"), ' ', 50).str());
  EXPECT_EQ(ScoreText[kAnswersLine].str(), AnswersLine(0, 0));
  EXPECT_EQ(ScoreText[kPromptLine].str(), CentrePad(Text("Press SPACE to continue test."), ' ', 50).str());
  ExpectText(15, 16, ScoreText[kPromptLine].str(), "the box is on the screen");
}

class Selector : public TestRun, public ::testing::WithParamInterface<int> {};

TEST_P(Selector, GoesRoundFromTheFirstPlaceToTheLast) {
  TestLevel = GetParam();
  // Up from place 1 must go round to the last place, 4 at level 1 and 6 at level 2. The second run
  // repeats that step and comes back with Down, so both directions are tried across the end.
  Press(scan::Up);
  EXPECT_EQ(Run(), HeadlessMachine::kScriptEnded);
  EXPECT_EQ(MarkedPlace(), Choices());
  Press(scan::Up);
  Press(scan::Down);
  EXPECT_EQ(Run(), HeadlessMachine::kScriptEnded);
  EXPECT_EQ(MarkedPlace(), 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, Selector, ::testing::Values(1, 2));

struct AnswerCase {
  const char* name;
  int level;
  bool right;
};

class OneAnswer : public TestRun, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(OneAnswer, IsMarkedWithTheVerdictAndTheBlinkingRightAnswer) {
  const AnswerCase& c = GetParam();
  TestLevel = c.level;
  QuestionCount = 1;
  // Needs a run of its own before any key of the real one is queued, because Choose has to know
  // the place in advance.
  const int right = LearnRightPlaces().front();
  const int chosen = c.right ? right : WrongPlace(right);
  Choose(chosen);
  Answer();
  Type(" ");  // closes the completion box
  // With a single question there is no next one to move on to, so the marked question is still on
  // the screen when the keys run out.
  EXPECT_EQ(Run(), HeadlessMachine::kScriptEnded);
  ExpectMarked(1, chosen);
  ExpectAttr(11, 34, c.right ? 0x1F : 0x4F, 45);
  EXPECT_EQ(Numbered(1).chosenChoice, chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, OneAnswer,
    ::testing::Values(AnswerCase{"RightAtLevelOne", 1, true}, AnswerCase{"WrongAtLevelOne", 1, false},
                      AnswerCase{"RightAtLevelTwo", 2, true}, AnswerCase{"WrongAtLevelTwo", 2, false}),
    [](const ::testing::TestParamInfo<AnswerCase>& param) { return std::string(param.param.name); });

TEST_F(TestRun, NoneOfTheAboveCanBeTheRightAnswer) {
  TestLevel = 2;
  QuestionCount = 1;
  // A seed whose first question has its right answer at place 6.
  for (seed_ = 1; seed_ < 200 && LearnRightPlaces().front() != kLevelTwoChoices; ++seed_) {
  }
  // If no seed fits, the loop ends with seed_ at 200, and the checks below would be made on the
  // wrong kind of question.
  ASSERT_LT(seed_, 200U);
  Press(scan::Up);  // from place 1 round to place 6
  EXPECT_EQ(Run(), HeadlessMachine::kScriptEnded);
  const VocabularyEntry& entry = Numbered(1);
  // With the right answer at place 6, the question's own entry must not be offered at places 1 to
  // 5.
  for (int place = 1; place < kLevelTwoChoices; ++place) EXPECT_NE(ChoiceText(place), entry.foreignText.str());
  EXPECT_EQ(ChoiceText(6), "None of the above");

  Press(scan::Up);
  Answer();
  Type(" ");
  // The same seed numbers the entries as before, so entry still refers to question 1 after this
  // second run.
  EXPECT_EQ(Run(), HeadlessMachine::kScriptEnded);
  ExpectText(11, 34, Verdict(true));
  ExpectText(18, kAnswerColumn, "None of the above - ");
  ExpectText(19, kAnswerColumn, test_support::Concat("(", entry.foreignText.str(), ")"));
  ExpectAttr(19, kAnswerColumn, kBlinkingRight);
}

// Two questions answered, the first right and the second wrong; the third
// with its selection moved to place 3.
class Review : public TestRun {
 protected:
  void SetUp() override {
    // The base set-up comes first, since learning the places needs its store and its question
    // count.
    TestRun::SetUp();
    places_ = LearnRightPlaces();
  }
  void AnswerTwo() {
    Choose(places_[0]);
    Answer();
    // Choose may count from place 1 again here, as every new question starts with its selection
    // there.
    Choose(WrongPlace(places_[1]));
    Answer();
    Press(scan::Down);
    Press(scan::Down);
  }
  std::vector<int> places_;
};

TEST_F(Review, LeftShowsThePreviousQuestionMarked) {
  AnswerTwo();
  Press(scan::Left);
  EXPECT_EQ(Run(), HeadlessMachine::kScriptEnded);
  ExpectMarked(2, WrongPlace(places_[1]));
}

TEST_F(Review, StopsAtTheFirstQuestionAndIgnoresAnswerKeysThere) {
  AnswerTwo();
  // Two presses lead from question 3 to question 1; the third has nowhere to go.
  for (int i = 0; i < 3; ++i) Press(scan::Left);
  Press(scan::Down);
  Press(scan::Enter);
  EXPECT_EQ(Run(), HeadlessMachine::kScriptEnded);
  ExpectMarked(1, places_[0]);
}

TEST_F(Review, RightStopsAtTheFirstUnansweredQuestionWithItsSelectionKept) {
  AnswerTwo();
  Press(scan::Left);
  Press(scan::Left);
  // Two presses lead back from question 1 to question 3, and the other two must not pass it while
  // it is unanswered. The selection at place 3 shows that looking back did not reset it.
  for (int i = 0; i < 4; ++i) Press(scan::Right);
  EXPECT_EQ(Run(), HeadlessMachine::kScriptEnded);
  ExpectToBeAnswered(3, 3);
}

TEST_F(Review, TheScoreCountsOnlyTheAnswers) {
  AnswerTwo();
  Press(scan::Left);
  // If this Enter counted as a new answer, the score would show three answers instead of two.
  Press(scan::Enter);  // on an answered question: nothing
  Type("s");
  EXPECT_EQ(Run(), HeadlessMachine::kScriptEnded);
  EXPECT_EQ(ScoreText[kTitleLine].str(), CentrePad(Text("Your current score out of 2 questions is:"), ' ', 50).str());
  EXPECT_EQ(ScoreText[kAnswersLine].str(), AnswersLine(1, 1));
}

TEST_F(TestRun, EscThenEscGoesOnWithTheTest) {
  Press(scan::Esc);
  EXPECT_EQ(Run(), HeadlessMachine::kScriptEnded);
  // The box is the one the S key opens, with the same score, but its prompt offers to abort rather
  // than to continue.
  ExpectText(15, 16, CentrePad(Text("Press SPACE to abort test."), ' ', 50).str());

  Press(scan::Esc);
  Press(scan::Esc);
  // This Down reaches the question only if the second Esc has closed the box, and place 2 shows
  // that it did.
  Press(scan::Down);
  EXPECT_EQ(Run(), HeadlessMachine::kScriptEnded);
  ExpectToBeAnswered(1, 2);
}

TEST_F(TestRun, EscThenSpaceEndsTheTestAndWipesTheWindow) {
  Answer();
  LeaveTest();
  // A result of 0 means that RunTest came back by itself, not that the script ran out of keys.
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(lastChar_, ' ');
  // Columns 33 to 79 take in both side frames, so nothing of the window may be left.
  EXPECT_TRUE(ShowsBackground(4, 33, 20, 47)) << ScreenDump();
  ExpectText(25, 4, "\x18\x19 - moves selector", "the caller clears the hint");
  EXPECT_EQ(ScoreText[kTitleLine].str(), CentrePad(Text("Your current score out of 1 questions is:"), ' ', 50).str());
  EXPECT_EQ(ScoreText[kPromptLine].str(), CentrePad(Text("Press SPACE to abort test."), ' ', 50).str());
}

TEST_F(TestRun, ATestOfOneQuestionCompletesAfterOneAnswer) {
  QuestionCount = 1;
  Answer();
  EXPECT_EQ(Run(), HeadlessMachine::kScriptEnded);
  EXPECT_TRUE(CompletionBoxShown()) << ScreenDump();
  ExpectText(15, 17, "            Press <SPACE> to continue.");
  ExpectAttr(8, 17, 0x3F);

  Answer();
  Type(" ");
  // None of these keys may change anything: the question is answered, it has no neighbours, and
  // its mark must stay at place 1.
  Press(scan::Enter);
  Press(scan::Left);
  Press(scan::Right);
  Press(scan::Up);
  EXPECT_EQ(Run(), HeadlessMachine::kScriptEnded);
  EXPECT_FALSE(CompletionBoxShown()) << "the completion box opens once";
  ExpectMarked(1, 1);
  EXPECT_EQ(Machine().Text(5, 34, 45), Heading(1, 1));
}

TEST_F(TestRun, AfterTheLastAnswerEveryQuestionCanBeReviewed) {
  QuestionCount = 3;
  for (int q = 1; q <= 3; ++q) Answer();
  Type(" ");
  Press(scan::Left);
  Press(scan::Left);
  EXPECT_EQ(Run(), HeadlessMachine::kScriptEnded);
  ExpectMarked(1, 1);

  for (int q = 1; q <= 3; ++q) Answer();
  Type(" ");
  Press(scan::Left);
  // One press leads from question 2 to question 3, the last; the other three must neither leave it
  // nor open the completion box again.
  for (int i = 0; i < 4; ++i) Press(scan::Right);
  Press(scan::Down);
  Press(scan::Enter);
  EXPECT_EQ(Run(), HeadlessMachine::kScriptEnded);
  EXPECT_FALSE(CompletionBoxShown());
  ExpectMarked(3, 1);
}

// Keys that come while the test cannot take them are thrown away.
struct KeyStep {
  enum Kind { Press, Wait, PressAtStart };  // PressAtStart: typed before the window is drawn
  Kind kind;
  // Unsigned rather than a byte, because a wait such as 500 does not fit in eight bits.
  unsigned value;  // a scan code, or milliseconds for Wait
};
struct ThrownAwayCase {
  const char* name;
  std::vector<KeyStep> steps;
  int question;  // waiting for its answer afterwards
  int selected;  // with the selection mark here
};
void PrintTo(const ThrownAwayCase& c, std::ostream* os) { *os << c.name; }

class ThrownAwayTest : public TestRun, public ::testing::WithParamInterface<ThrownAwayCase> {};

TEST_P(ThrownAwayTest, TheKeyNeverReachesTheQuestionShown) {
  for (const KeyStep& step : GetParam().steps) {
    // For a Wait step the cast cuts the number short, but that case reads step.value and leaves
    // scan unused.
    const auto scan = static_cast<std::uint8_t>(step.value);
    switch (step.kind) {
      case KeyStep::Press: Press(scan); break;
      case KeyStep::Wait: Wait(step.value); break;
      // Placed at time 0 instead of after the keys queued so far, so that it is already waiting
      // when the run begins.
      case KeyStep::PressAtStart: Machine().PressAt(0, scan); break;
    }
  }
  EXPECT_EQ(Run(), HeadlessMachine::kScriptEnded);
  ExpectToBeAnswered(GetParam().question, GetParam().selected);
}

// In the first case the two waits come to one second, half of the pause, so the second Down can
// move the selection to place 2 only if the first one cut the pause short. Had the first also got
// through, the selection would be at 3. In the last case place 1 of question 2 shows that neither
// the Down nor the second Enter was taken.
INSTANTIATE_TEST_SUITE_P(
    Keys, ThrownAwayTest,
    ::testing::Values(
        // The first Down ends the pause and is thrown away; the second one
        // reaches the next question only because the pause has ended.
        ThrownAwayCase{"AKeyEndsThePauseAndNeverReachesTheNextQuestion",
                       {{KeyStep::Press, scan::Enter},
                        {KeyStep::Wait, 500},
                        {KeyStep::Press, scan::Down},
                        {KeyStep::Wait, 500},
                        {KeyStep::Press, scan::Down}},
                       2,
                       2},
        // A held Enter from the configuration box, still coming while the window is drawn.
        ThrownAwayCase{"KeysTypedBeforeTheFirstQuestionShowsDoNotAnswerIt",
                       {{KeyStep::PressAtStart, scan::Enter}, {KeyStep::PressAtStart, scan::Down}},
                       1,
                       1},
        ThrownAwayCase{"KeysTypedWhileTheAnswerIsMarkedAreThrownAway",
                       {{KeyStep::Press, scan::Enter}, {KeyStep::Press, scan::Down}, {KeyStep::Press, scan::Enter}},
                       2,
                       1}),
    [](const ::testing::TestParamInfo<ThrownAwayCase>& param) { return std::string(param.param.name); });

TEST_F(TestRun, ThePauseLastsAboutTwoSeconds) {
  // Taken before the key is queued, so the measured time runs from the Enter to the moment
  // question 2 waits for its answer.
  const pc::Microseconds answered = ScriptTime();
  Press(scan::Enter);
  EXPECT_EQ(Run(), HeadlessMachine::kScriptEnded);
  ExpectToBeAnswered(2, 1);
  const pc::Microseconds pause = Machine().Now() - answered;
  EXPECT_GE(pause, 2 * pc::kMicrosecondsPerSecond);
  // The extra 50 milliseconds leave room for the marking and the drawing around the pause.
  EXPECT_LT(pause, 2 * pc::kMicrosecondsPerSecond + 50 * pc::kMicrosecondsPerMillisecond);
}

// The pause is one sleep that a key would end, not a loop of short ones.
TEST_F(TestRun, ThePauseIsOneSleepThatAKeyEnds) {
  const pc::Microseconds answered = ScriptTime();
  Press(scan::Enter);
  EXPECT_EQ(Run(), HeadlessMachine::kScriptEnded);
  int during = 0;
  bool whole = false;
  for (const pc::headless::SleepRecord& sleep : Machine().Sleeps()) {
    // Sleeps from before the answer belong to the wait for the key.
    if (sleep.start < answered) continue;
    const pc::Microseconds length = sleep.deadline - sleep.start;
    // Accepts a length of 1.9 to 2 seconds, as some of the two seconds may have gone by before the
    // sleep begins. A loop of short sleeps has none this long and leaves whole false.
    if (sleep.wakeOnKey && length >= 19 * pc::kMicrosecondsPerSecond / 10 && length <= 2 * pc::kMicrosecondsPerSecond) {
      whole = true;
      for (const pc::headless::SleepRecord& other : Machine().Sleeps()) {
        // The long sleep finds itself here too, so a count of 1 means that no other sleep began
        // before its deadline.
        if (other.start >= sleep.start && other.start < sleep.deadline) ++during;
      }
    }
  }
  EXPECT_TRUE(whole) << "one sleep for the whole pause, woken by a key";
  EXPECT_EQ(during, 1);
}

TEST_F(TestRun, TheScoreCountsTheRightAndWrongAnswers) {
  TestLevel = 2;
  // Nine is the whole pool of six words and three phrases, so each entry is asked once.
  QuestionCount = 9;
  const std::vector<int> places = LearnRightPlaces();  // every answer at place 1
  int right = 0;
  for (const int place : places) right += place == 1 ? 1 : 0;
  // The score text is still that of the box which Esc opened at the end of the learning run, after
  // all nine answers.
  EXPECT_EQ(ScoreText[kAnswersLine].str(), AnswersLine(right, 9 - right));
}

struct SmallPool {
  const char* name;
  int words;
  int phrases;
  int level;
};

class SmallPools : public TestRun, public ::testing::WithParamInterface<SmallPool> {};

TEST_P(SmallPools, ShowOnlyDifferentEntriesAndRunToTheEnd) {
  const SmallPool& c = GetParam();
  // Replaces the store from the set-up; the question count below takes in the whole new pool.
  MakeStore(c.words, c.phrases);
  TestLevel = c.level;
  QuestionCount = c.words + c.phrases;
  EXPECT_EQ(Run(), HeadlessMachine::kScriptEnded);
  std::set<std::string> shown;
  int filled = 0;
  for (int place = 1; place <= Choices(); ++place) {
    const std::string text = ChoiceText(place);
    if (text.empty()) continue;
    ++filled;
    shown.insert(text);
  }
  // The set drops repeated texts, so the two counts agree only when each filled place shows
  // something different.
  EXPECT_EQ(static_cast<int>(shown.size()), filled) << "no entry twice\n" << ScreenDump();
  // One fewer is allowed because the question's own entry is left out when None of the above is
  // right: with three entries at level 2, only the two others can then be shown.
  EXPECT_GE(filled, std::min(QuestionCount, Choices()) - 1);

  const std::vector<int> places = LearnRightPlaces();
  EXPECT_EQ(static_cast<int>(places.size()), QuestionCount);
  EXPECT_EQ(
      ScoreText[kTitleLine].str(),
      CentrePad(Text("Your current score out of " + std::to_string(QuestionCount) + " questions is:"), ' ', 50).str());
}

INSTANTIATE_TEST_SUITE_P(Pools, SmallPools,
                         ::testing::Values(SmallPool{"OneWordLevelOne", 1, 0, 1}, SmallPool{"OneWordLevelTwo", 1, 0, 2},
                                           SmallPool{"OnePhrase", 0, 1, 1}, SmallPool{"ThreeAtLevelTwo", 2, 1, 2},
                                           SmallPool{"FiveAtLevelOne", 3, 2, 1}),
                         [](const ::testing::TestParamInfo<SmallPool>& param) {
                           return std::string(param.param.name);
                         });

TEST_F(TestRun, APoolOfMoreThan127Entries) {
  // 127 is the largest signed 8-bit number, so with 200 entries the order numbers and the total do
  // not fit in such a type.
  MakeStore(150, 50);
  TestLevel = 2;
  QuestionCount = 200;
  Answer();
  Answer();
  Press(scan::Left);
  EXPECT_EQ(Run(), HeadlessMachine::kScriptEnded);
  EXPECT_EQ(PoolSize, 200);
  ExpectMarked(2, 1);
  EXPECT_EQ(Machine().Text(5, 34, 45), Heading(2, 200));
  std::set<std::string> shown;
  for (int place = 1; place < kLevelTwoChoices; ++place) shown.insert(ChoiceText(place));
  EXPECT_EQ(shown.size(), 5U);
  // An empty place would count as one of the five different texts, so it is ruled out separately.
  EXPECT_EQ(shown.count(""), 0U);
}

TEST_F(TestRun, AWholeTestAtLevelTwoOnTheShippedVocabulary) {
  for (const char* name : {"Spanish.src", "Spanish.phr", "Spanish.eng"}) Files().CopyShipped(name);
  // Starts from an empty store, as the entries come from the copied files.
  MakeStore(0, 0);
  TestLevel = 2;
  constexpr int kShipped = 80;
  for (int q = 1; q <= kShipped; ++q) Answer();
  Type(" ");
  Press(scan::Left);
  Type("S");
  // Calls RunOnScreen itself instead of Run, because the vocabulary has to be loaded before the
  // question count can be taken from its sections, and both must be done before RunTest.
  EXPECT_EQ(RunOnScreen([&] {
              LanguageName = "Spanish";
              EXPECT_EQ(LoadVocabulary(), LoadOutcome::Complete);
              QuestionCount = SectionCount[kWordsSection] + SectionCount[kPhrasesSection];
              SeedRandom(seed_);
              RunTest();
            }),
            HeadlessMachine::kScriptEnded);
  // Stops here if the pool is of another size, as the loop below looks up each number from 1 to
  // 80.
  ASSERT_EQ(PoolSize, kShipped);
  EXPECT_FALSE(CompletionBoxShown());

  int right = 0;
  for (int q = 1; q <= kShipped; ++q) {
    const VocabularyEntry& entry = Numbered(q);
    right += entry.correctChoice == 1 ? 1 : 0;
    EXPECT_EQ(entry.chosenChoice, 1);
    // Five different entries in the places other than "None of the above", the right one among them unless it is
    // place 6.
    const ChoiceEntries shown = AnswerChoices(entry);
    // Stops before place 6, which holds no entry of its own. Comparing pointers tells entries
    // apart even where two share the same text.
    const std::set<const VocabularyEntry*> different(shown.begin(), shown.begin() + kLevelTwoChoices - 1);
    EXPECT_EQ(different.size(), 5U) << "question " << q;
    EXPECT_EQ(different.count(nullptr), 0U) << "question " << q;
    // The question's own entry is found once among the five places, or not at all when its right
    // answer is place 6.
    EXPECT_EQ(different.count(&entry), entry.correctChoice == kLevelTwoChoices ? 0U : 1U) << "question " << q;
  }
  EXPECT_EQ(ScoreText[kTitleLine].str(), CentrePad(Text("Your current score out of 80 questions is:"), ' ', 50).str());
  EXPECT_EQ(ScoreText[kAnswersLine].str(), AnswersLine(right, kShipped - right));
  FreeVocabulary();
}

}  // namespace
}  // namespace knowledge_test

}  // namespace lexor
