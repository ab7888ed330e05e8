/*
 * Checks the rules of the judge mode as plain calls without a fixture; the time, the player's
 * level and the test for today are passed in. ChooseState picks the window's panel and may also
 * write to the quiz state, so its table checks the chances left as well as the answer. The other
 * tests cover the right pick, the grades, the clock and the pool that claimants are drawn from.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"
#include "modes/judge/play/judge_play_rules.h"
#include "modes/judge/state/judge_data.h"
#include "modes/judge/window/judge_window_rules.h"

namespace game::judge {
namespace {

constexpr int64_t kNow = 1'800'000'000;
constexpr int64_t kDay = 86'400;

// The quiz state and its surroundings come first, then what is expected. remainAfter differs from
// remain in the row of yesterday's win alone, where 0 becomes 3.
struct Case {
  const char* what;
  int64_t startTime;
  int64_t lastTime;
  int correct;
  bool wrong;
  int remain;
  int level;
  int leftAds;
  JudgeState state;
  bool showAgain;
  int remainAfter;
};

// Levels: the quiz opens above 20. "Today" is anything within a day of kNow.
const Case kCases[] = {
    {"a running game resumes with a second left", kNow - 119, kNow - 119, 4, false, 2, 60, 3,
     JudgeState::Open, false, 2},
    {"at 120 seconds the time is over", kNow - 120, kNow - 120, 4, false, 2, 60, 3, JudgeState::TimeOver,
     false, 2},
    {"a game stopped at a wrong answer is not resumed", kNow - 10, kNow - 10, 4, true, 2, 60, 3,
     JudgeState::Open, false, 2},
    {"a win of today is collected", kNow - 50, kNow - 50, 21, false, 2, 60, 3, JudgeState::BoxNoOpen, false,
     2},
    {"a win of yesterday is dropped and the chances return", kNow - kDay - 50, kNow - kDay - 50, 21, false, 0,
     60, 0, JudgeState::Open, false, 3},
    {"no chances and a video left", 0, kNow - 5, 0, false, 0, 60, 1, JudgeState::Close, true, 0},
    {"no chances and no video left", 0, kNow - 5, 0, false, 0, 60, 0, JudgeState::Close, false, 0},
    {"the start level itself is still locked", 0, 0, 0, false, 3, 20, 3, JudgeState::Close, false, 3},
    {"one above it is open", 0, 0, 0, false, 3, 21, 3, JudgeState::Open, false, 3},
};

TEST(JudgeWindowRules, ChoosesThePanelFromTheQuizState) {
  for (const Case& c : kCases) {
    // Each row gets its own state, because ChooseState may restore the chances in it.
    JudgeData data;
    data.StartTime = c.startTime;
    data.LastTime = c.lastTime;
    data.CorrectCnt = c.correct;
    data.IsAnswerWrong = c.wrong;
    data.RemainChances = c.remain;
    // The start level is exclusive: 20 is locked, 21 is open. Yesterday's win lies 86450 seconds
    // back, which the day test no longer accepts, while the one 50 seconds old still waits for its
    // reward.
    const WindowChoice choice =
        ChooseState(data, {.now = kNow,
                           .playerLevel = c.level,
                           .startLevel = 20,
                           .leftAdTimes = c.leftAds,
                           .isToday = [](int64_t time) { return kNow - time < kDay; }});
    EXPECT_EQ(choice.state, c.state) << c.what;
    EXPECT_EQ(choice.showAgain, c.showAgain) << c.what;
    EXPECT_EQ(data.RemainChances, c.remainAfter) << c.what;
  }
}

TEST(JudgeWindowRules, TheNoticeSaysWhyTheCourtIsClosed) {
  JudgeData data;
  const auto at = [&](int level) {
    // isToday is left empty, so this never played state has to be judged without calling it. Level
    // 30 is past the lock but has no chances, hence the other notice.
    return ChooseState(data, {.now = kNow, .playerLevel = level, .startLevel = 20, .isToday = {}}).tip;
  };
  EXPECT_EQ(at(20), "完成第 <size=54><color=#66cc66>20</color></size> 关后解锁");
  EXPECT_EQ(at(30), "没有案子可断了\n明天再来吧～");
}

TEST(JudgePlayRules, TheTrueCharacterAndTheVerdict) {
  // idx counts characters from 1, not bytes: the third of 迫不及待 is 及. An idx of 5 is past the end
  // and gives an empty text.
  const ConfJudge question{.id = 7, .idiom = "迫不及待", .idx = 3, .typo = "急"};
  EXPECT_EQ(TrueCharacter(question), "及");
  EXPECT_TRUE(IsRightPick(question, "及"));
  EXPECT_FALSE(IsRightPick(question, "急"));
  EXPECT_EQ(TrueCharacter({.idiom = "迫不及待", .idx = 5}), "");
  // When both claim the same character, every pick is wrong.
  const ConfJudge same{.idiom = "迫不及待", .idx = 3, .typo = "及"};
  EXPECT_FALSE(IsRightPick(same, TrueCharacter(same)));
}

TEST(JudgePlayRules, TheJudgeRisesEveryThirdAnswerToTheSeventhGrade) {
  std::vector<int> promotions;
  for (int correct = 0; correct <= kQuestions; ++correct) {
    // A promotion at 0 correct answers would put grade 1 at the head of the list, and one beyond
    // the seventh grade would lengthen it.
    if (PromotesAt(correct)) promotions.push_back(GradeFor(correct));
  }
  EXPECT_EQ(promotions, (std::vector<int>{2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(GradeFor(0), 1);
}

TEST(JudgePlayRules, TheClockAndTheSavedStartFollowEachOther) {
  // With 37 of 120 seconds left the saved start lies 83 seconds back; 30 seconds later 113 have
  // passed and 7 remain.
  EXPECT_EQ(SecondsLeft(StartFor(37, kNow), kNow + 30), 7) << "time away counts";
  // Exactly 120 seconds can still be resumed here, one more cannot.
  EXPECT_TRUE(CanResume(kNow - 120, kNow, false));
  EXPECT_FALSE(CanResume(kNow - 121, kNow, false));
  EXPECT_FALSE(CanResume(kNow + 5, kNow, false)) << "a start in the future counts as long ago";
  EXPECT_FALSE(CanResume(0, kNow, false));
  EXPECT_FALSE(CanResume(kNow - 3, kNow, true));
}

TEST(JudgePlayRules, NoClaimantComesBackBeforeTheWholeTableStood) {
  engine::Random random(3);
  WifePool pool({4, 8, 15, 16});
  for (int pass = 0; pass < 3; ++pass) {
    std::set<int> seen;
    // Four draws that fill a set of four had no repeat. Three passes take the pool through its
    // refill, and the fixed seed keeps the order the same in each run.
    for (int i = 0; i < 4; ++i) seen.insert(pool.Draw(random));
    EXPECT_EQ(seen, (std::set<int>{4, 8, 15, 16})) << pass;
  }
  WifePool one({9});
  EXPECT_EQ(one.Draw(random), 9);
  EXPECT_EQ(one.Draw(random), 9) << "a table of one refills after each draw";
  WifePool none({});
  // An empty table has nothing to refill from, so the draw answers 0.
  EXPECT_EQ(none.Draw(random), 0);
}

}  // namespace
}  // namespace game::judge
