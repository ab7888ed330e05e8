/*
 * Opens and closes the rankings window as a player would, against a server with scripted replies,
 * and checks its rows, tabs, own row and empty state. The number of requests sent for each list
 * shows whether a kept list was used or a new one asked for. Closing only hides the window, so the
 * tests on kept lists go through several openings in one test.
 */
#include "modes/challenge/rank/challenge_rank_panel.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "data/progress/progress_test.h"
#include "engine/ui/label.h"
#include "framework/events/game_global.h"
#include "modes/challenge/rank/challenge_rank_items.h"
#include "modes/challenge/state/challenge_data.h"
#include "ui_toolkit/buttons/content_switcher_ui.h"

namespace game {
namespace {

constexpr char kDaily[] = "game/chall/rank";
constexpr char kFlower[] = "game/rank/flower";

Json Entry(int64_t uid, const std::string& name, int64_t rank, int64_t duration) {
  return {{"uid", uid},   {"name", name},      {"headImg", ""},        {"gender", 0},
          {"rank", rank}, {"flower", 4 * uid}, {"duration", duration}, {"level", 30}};
}

// Where a label's text is drawn: from its left side, or from its right for one set to the right.
Rect Drawn(Label& label, bool fromRight) {
  // A label's box can be wider than its text, so comparing boxes would report overlaps nobody
  // sees. In a box from 0 to 200, a text 80 wide set to the right covers 120 to 200; a text too
  // long for its box counts as the full box.
  const Rect box = label.node().worldBounds();
  const float width = std::min(label.PreferredWidth(), box.width());
  return fromRight ? Rect{{box.max.x - width, box.min.y}, box.max}
                   : Rect{box.min, {box.min.x + width, box.max.y}};
}

std::string Ranks(const Json& ranks) { return Json{{"errcode", 0}, {"data", {{"ranks", ranks}}}}.dump(); }

// The rankings against a scripted server: a day's list with medals, places and times, and the kept lists.
class ChallengeRankPanelTest : public test::ProgressTest {
 protected:
  ChallengeRankPanelTest() {
    // The same uid as the entry in fourth place, which makes that entry the player's own.
    player().uid = 42;
    player().name = "书生";
    ChallengeData::Instance().info.id = 20512;
    // The durations lie on both sides of the minute and beyond the half hour, and the last rank is
    // past what the row prints in full.
    server.Answer(kDaily,
                  Ranks({Entry(7, "示例·青衫客", 1, 0), Entry(8, "竹影", 2, 59), Entry(9, "云中鹤", 3, 60),
                         Entry(42, "书生", 4, 125), Entry(10, "示例·清风徐来", 1000, 1801)}));
    server.Answer(kFlower, Ranks(Json::array({Entry(42, "书生", 1, 0)})));
  }
  void Open() {
    ChallengeRankPanel::Show();
    driver.Wait(1);
    // The reply has to arrive and fill the rows before a test looks at them.
    Settle();
  }
  void Close() {
    driver.Tap("closeBtn");
    driver.Wait(0.5);
  }
  // The pointer is followed unchecked, so tests assert the number of rows before they ask for one.
  static DailyRankItem& Row(int index) { return *Find("content2").child(index).Get<DailyRankItem>(); }
  size_t Asked(const char* route) const { return server.Sent(route).size(); }
};

TEST_F(ChallengeRankPanelTest, OpensOnTheDaysListWithMedalsPlacesTimesAndThePlayersOwnRow) {
  Open();
  Snap("challenge_rank_panel");
  ASSERT_EQ(server.Sent(kDaily).size(), 1u);
  EXPECT_EQ(server.Sent(kDaily)[0].value("tid", ""), "20512") << "today's task";
  ASSERT_EQ(Find("content2").childCount(), 5);
  EXPECT_FALSE(Find("scrollView1").activeSelf());
  const char* times[] = {"用时: 0秒", "用时: 59秒", "用时: 1分0秒", "用时: 2分5秒", "用时: 超过30分"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Row(i).durationLabel->text(), times[i]) << i;
    const Rect name = Drawn(*Row(i).nameLabel, false), time = Drawn(*Row(i).durationLabel, true);
    // The time is widened by 8 on both sides, so a name must keep that gap and not merely avoid
    // touching.
    EXPECT_TRUE(name.Intersection(time.Grown({8, 0})).empty()) << "the name runs into the time, row " << i;
  }
  // Third place shows its medal instead of a number; fourth place shows the number.
  EXPECT_TRUE(Row(2).rank3Icon->activeSelf());
  EXPECT_FALSE(Row(2).rankLabel->node().activeSelf());
  EXPECT_EQ(Row(3).rankLabel->text(), "4");
  EXPECT_EQ(Row(4).rankLabel->text(), "999+");
  EXPECT_EQ(Row(3).nameLabel->text(), "书生") << "first built with the name it came with";
  // The index picks the player's own row: 1 for the day's list, 0 for flowers, -1 for none.
  EXPECT_EQ(Find("csMe").Get<ContentSwitcherUI>()->idx, 1);
  EXPECT_EQ(Find("selfItem2").Get<DailyRankItem>()->nameLabel->text(), "我");
  EXPECT_EQ(Asked(kFlower), 0u) << "the flower list waits for its tab";

  driver.Tap("tabFlower");
  Settle();
  EXPECT_EQ(Asked(kFlower), 1u);
  EXPECT_EQ(Find("content1").childCount(), 1);
  EXPECT_EQ(Find("csMe").Get<ContentSwitcherUI>()->idx, 0);
  EXPECT_FALSE(Find("labelNoContent").activeSelf());
}

TEST_F(ChallengeRankPanelTest, ClosingHidesItsKeptListsLastAMinuteOrUntilAChallengeIsSolved) {
  Open();
  Close();
  EXPECT_FALSE(Find("ChallengeRankPanel").activeSelf()) << "it hides, to keep its lists";
  // Well inside the minute, so the next opening must use the kept list and send nothing.
  driver.Wait(20);
  Open();
  EXPECT_EQ(Asked(kDaily), 1u);
  ASSERT_EQ(Find("content2").childCount(), 5);
  EXPECT_EQ(Row(3).nameLabel->text(), "我") << "built again from the kept list";
  Close();
  // Raised by hand in place of a real solve. Hardly any time has passed since the last opening, so
  // only this event can cause the new request.
  Events().OnChallengeSuccess.Raise();
  Open();
  EXPECT_EQ(Asked(kDaily), 2u) << "a solve makes the lists old";
  Close();
  driver.Wait(61);
  Open();
  EXPECT_EQ(Asked(kDaily), 3u) << "and so does a minute";
  EXPECT_EQ(TakeFailures(), 0);
}

// Without a row of the player's own the lists reach down into its place; with one they stop above it.
TEST_F(ChallengeRankPanelTest, AListThatDoesNotComeShowsNoRowsAndTheEmptyBoard) {
  // Y grows upwards here, so the foot of the lists is their smallest y and the top of the own row
  // its largest.
  const auto listsFoot = [] { return Find("lists").worldBounds().min.y; };
  server.Fail(kDaily);
  Open();
  // Measured once and used for both openings, so the two positions of the lists are compared with
  // the same mark.
  const float ownRowTop = Find("csMe").worldBounds().max.y;
  EXPECT_EQ(Find("content2").childCount(), 0);
  EXPECT_TRUE(Find("labelNoContent").activeSelf());
  EXPECT_EQ(Find("csMe").Get<ContentSwitcherUI>()->idx, -1);
  EXPECT_LT(listsFoot(), ownRowTop - 60) << "an empty band where the own row would be";
  Close();
  // The only entry is the player's own, so this opening has a list and an own row at once.
  server.Answer(kDaily, Ranks(Json::array({Entry(42, "书生", 1, 30)})));
  Open();
  EXPECT_EQ(Asked(kDaily), 2u) << "with nothing kept, the next opening asks again";
  EXPECT_EQ(Find("content2").childCount(), 1);
  EXPECT_FALSE(Find("labelNoContent").activeSelf());
  EXPECT_GE(listsFoot(), ownRowTop) << "the lists run under the own row";
}

}  // namespace
}  // namespace game
