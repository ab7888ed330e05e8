/*
 * Opens the leaderboard against a fake server and compares the rows, the empty-board label and the
 * number of requests. Answers are set per route before the panel asks; the week board is asked for
 * on opening and the world board when its tab comes forward. The panel keeps a list for a minute,
 * so the tests wait past 60 seconds, or raise a level change, to make it ask again. Request counts
 * run on from the start of a test.
 */
#include "home/leaderboard/rank_panel.h"

#include <nlohmann/json.hpp>

#include "data/progress/progress_test.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "framework/events/game_global.h"
#include "home/leaderboard/rank_item.h"
#include "ui_toolkit/buttons/content_switcher_ui.h"

namespace game {
namespace {

constexpr char kWeek[] = "game/rank/week";
constexpr char kWorld[] = "game/rank/world";

// The level follows from the rank, so the player's place 4 shows as level 44.
Json Entry(int64_t uid, const std::string& name, int64_t rank) {
  return {{"uid", uid},   {"name", name}, {"headImg", ""},      {"gender", 0},
          {"rank", rank}, {"flower", 3},  {"level", 40 + rank}, {"score", 0}};
}

std::string Board(const Json& ranks) { return Json{{"errcode", 0}, {"data", {{"ranks", ranks}}}}.dump(); }

class RankPanelTest : public test::ProgressTest {
 protected:
  // Uid 42 is the player's and is on the week board at place 4; place 1000 is there to pass the
  // 999 after which the label reads "999+". The world board starts with no rows.
  RankPanelTest() {
    player().uid = 42;
    player().name = "书生";
    server.Answer(kWeek, Board({Entry(7, "示例·青衫客", 1), Entry(8, "竹影", 2), Entry(9, "云中鹤", 3),
                                Entry(42, "书生", 4), Entry(10, "东篱下", 1000)}));
    server.Answer(kWorld, Board(Json::array()));
  }
  void Open() {
    RankPanel::Show();
    driver.Wait(1);
    Settle();
  }
  void Close() {
    driver.Tap("closeBtn");
    driver.Wait(0.5);
  }
  static Node& Rows(const char* content) { return Find(content); }
  // Dereferences the row without a check, so the tests assert the child count first. The index
  // counts from zero: row 3 is place 4.
  static RankItem& Row(const char* content, int index) { return *Rows(content).child(index).Get<RankItem>(); }
  static bool NoContent() { return Find("labelNoContent").activeSelf(); }
  size_t Asked(const char* route) const { return server.Sent(route).size(); }
  // As a tap on the tab does, without playing a frame.
  static void Tab(const char* tab) { Find(tab).Require<Toggle>().SetIsOn(true); }
};

TEST_F(RankPanelTest, TheWeekBoardShowsMedalsPlacesAndThePlayersOwnRow) {
  Open();
  Snap("rank_panel_week");
  ASSERT_EQ(Rows("content2").childCount(), 5);
  EXPECT_TRUE(Row("content2", 0).rank1Icon->activeSelf());
  EXPECT_FALSE(Row("content2", 0).rankLabel->node().activeSelf());
  EXPECT_TRUE(Row("content2", 2).rank3Icon->activeSelf());
  EXPECT_EQ(Row("content2", 3).rankLabel->text(), "4");
  EXPECT_EQ(Row("content2", 4).rankLabel->text(), "999+");
  EXPECT_EQ(Row("content2", 3).nameLabel->text(), "书生") << "first built with the name it came with";
  EXPECT_EQ(Row("content2", 3).lvlLabel->text(), "44关");
  EXPECT_EQ(Find("csMe").Get<ContentSwitcherUI>()->idx, 0);
  EXPECT_EQ(Find("selfItem").Get<RankItem>()->nameLabel->text(), "我");
  EXPECT_FALSE(NoContent());
  EXPECT_TRUE(driver.Sees("本周排行"));
  EXPECT_TRUE(driver.Sees("关卡排行"));

  // The player stands at 5 here against 4 on the week board, so the own row must change with the
  // tab.
  Json world = Json::array();
  for (const auto& [uid, name, rank, level] : {std::tuple{11, "落笔生花", 1, 320},
                                               {12, "渔舟唱晚", 2, 298},
                                               {42, "书生", 5, 44},
                                               {13, "采薇", 1203, 12}}) {
    Json entry = Entry(uid, name, rank);
    entry["level"] = level;
    world.push_back(entry);
  }
  // Set before the tap, because the world board is asked for when its tab first comes forward.
  server.Answer(kWorld, Board(world));
  driver.Tap("tab1");
  Settle();
  driver.Wait(1);
  Snap("rank_panel_world");
  ASSERT_EQ(Rows("content1").childCount(), 4);
  EXPECT_EQ(Row("content1", 3).rankLabel->text(), "999+");
  EXPECT_EQ(Row("content1", 0).lvlLabel->text(), "320关");
  EXPECT_EQ(Find("selfItem").Get<RankItem>()->rankLabel->text(), "5") << "the own row follows the board";
}

TEST_F(RankPanelTest, AReopeningWithinAMinuteUsesTheKeptListAndALevelUpAsksAgain) {
  Open();
  Close();
  EXPECT_FALSE(Find("RankPanel").activeSelf()) << "it hides, to keep its lists";
  driver.Wait(20);
  Open();
  EXPECT_EQ(Asked(kWeek), 1u);
  ASSERT_EQ(Rows("content2").childCount(), 5);
  EXPECT_EQ(Row("content2", 3).nameLabel->text(), "我") << "built again from the kept list";
  Close();
  // Well under a minute has passed since the fetch, so a second request can come only from the
  // level change.
  Events().OnLevelChanged.Raise(player().level + 1);
  Open();
  EXPECT_EQ(Asked(kWeek), 2u);
  Close();
  driver.Wait(61);
  Open();
  EXPECT_EQ(Asked(kWeek), 3u) << "a minute later the list is old";
}

// A list that never came, or came without rows, shows the empty board; going back to a tab with rows hides
// that again.
TEST_F(RankPanelTest, AMissingOrEmptyListShowsTheEmptyBoardOnWhicheverTabIsInFront) {
  server.Fail(kWeek);
  Open();
  EXPECT_EQ(Rows("content2").childCount(), 0);
  EXPECT_TRUE(NoContent());
  Snap("rank_panel_empty");
  driver.Tap("tab1");
  Settle();
  EXPECT_TRUE(NoContent()) << "the world board came with no one on it";
  Close();
  server.Answer(kWeek, Board(Json::array({Entry(42, "书生", 1)})));
  // Makes both boards old, so the world board is asked for a second time below.
  driver.Wait(61);
  Open();
  EXPECT_EQ(Rows("content2").childCount(), 1);
  EXPECT_FALSE(NoContent());
  driver.Tap("tab1");
  Settle();
  EXPECT_TRUE(NoContent());
  driver.Tap("tab2");
  EXPECT_FALSE(NoContent()) << "worked out again for the tab in front";
  EXPECT_EQ(Asked(kWorld), 2u);
}

// Replies are taken in between frames, so tabs switched within one frame switch while the requests are
// under way.
TEST_F(RankPanelTest, TabsSwitchedDuringAFetchAskOnceAndTheEmptyBoardInFrontShowsAsSuch) {
  Open();
  Close();
  driver.Wait(61);
  RankPanel::Show();
  // No frame runs between these switches, so no reply can arrive; the world tab ends up in front.
  for (const char* tab : {"tab1", "tab2", "tab1"}) Tab(tab);
  EXPECT_FALSE(NoContent()) << "not while the world's list is on its way";
  Settle();
  // One from the first opening and one from this, however often the tabs changed.
  EXPECT_EQ(Asked(kWeek), 2u) << "one request per board while it is under way";
  EXPECT_EQ(Asked(kWorld), 1u);
  EXPECT_TRUE(NoContent()) << "the world board came with no one on it";
  Tab("tab2");
  EXPECT_EQ(Rows("content2").childCount(), 5);
  EXPECT_FALSE(NoContent());

  // The week's list is fetched again, the world's half a minute later; another half on, only the week's list
  // is old. The empty world board is in front while the week board is asked for, and keeps its label.
  Close();
  driver.Wait(61);
  RankPanel::Show();
  Settle();
  driver.Wait(30);
  Tab("tab1");
  Settle();
  Close();
  // The week's list is now more than 65 seconds old and the world's about 36, so opening asks for
  // the week board only.
  driver.Wait(35);
  RankPanel::Show();
  Tab("tab1");
  EXPECT_TRUE(NoContent()) << "the week board's request does not hide the world board's label";
  Settle();
  EXPECT_TRUE(NoContent()) << "nor does its answer";
  EXPECT_EQ(Asked(kWeek), 4u);
  EXPECT_EQ(Asked(kWorld), 2u);
}

}  // namespace
}  // namespace game
