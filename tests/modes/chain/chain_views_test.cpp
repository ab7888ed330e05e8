/*
 * Drives the chain game's views by taps and events and reads back labels, colours, frames and
 * scales. The fixture builds a small layout, feeds the generator two idioms and connects the
 * game's view hooks to the components of that layout. A tap then goes through the game into the
 * level data, and the views are checked against that data after a short wait. Further tests cover
 * the countdown label and the hint button.
 */
#include <fmt/format.h>

#include <string>
#include <vector>

#include "config/config_mgr.h"
#include "data/player_data.h"
#include "engine/ui/image.h"
#include "framework/events/game_global.h"
#include "framework/time/timer_tool.h"
#include "modes/chain/game/idiom_chain_game.h"
#include "modes/chain/generator/idiom_chain_generator.h"
#include "modes/chain/state/idiom_chain_data.h"
#include "modes/chain/views/answer_item.h"
#include "modes/chain/views/chain_tip.h"
#include "modes/chain/views/group_labels.h"
#include "modes/chain/views/group_question.h"
#include "modes/chain/views/question_item.h"
#include "support/window_test.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

// The chain row and the candidates under a real run, on a dictionary of two chained idioms.
class ChainViewsTest : public test::WindowTest {
 protected:
  // The layout comes first, because the hooks below look up its nodes, and the dictionary and
  // hooks must be in place before a test calls StartGame.
  ChainViewsTest() {
    // The slot and candidate templates sit under an inactive node, so the templates themselves are
    // not shown; the groups refer to them by name.
    Build(R"(<node name="Area" inset="0">
      <IdiomChainGame timer="." groupIdiom="idiom"/><TimerTool/>
      <node name="btnReturn" size="10"><OnlyOneClickButton/></node>
      <node name="btnTip" size="96"><OnlyOneClickButton/><IdiomChainTip ani="tipAni"/>
        <node name="tipAni" size="10"><Animator figure="UI/Effect/hint_button"/></node>
        <node name="badge" size="40"><node name="labelTipCount" inset="0"><TextEx/></node></node>
        <node name="imgVideo" size="40"><Image/></node></node>
      <node name="clock" size="160 40"><IdiomChainGroupTime labelTime="label"/><node name="label" inset="0"><TextEx/></node></node>
      <node name="idiom" inset="0">
        <node name="row" pos="0 100" size="360 106"><IdiomChainGroupQuestion questionItemTemplate="slot" groupQuestion="."/></node>
        <node name="grid" pos="0 -200" size="540 324"><IdiomChainGroupAnswer answerItemTemplate="candidate" groupAnswers="."/>
          <GridLayout cellSize="100 100" spacing="10 12" columns="5"/></node>
        <node name="counter" size="100 40"><IdiomChainGroupLevel labelLevel="count"/><node name="count" inset="0"><TextEx/></node></node>
        <node name="templates" active="false">
          <include layout="IdiomChain/QuestionItem" name="slot"/><include layout="IdiomChain/AnswerItem" name="candidate"/>
        </node>
      </node></node>)",
          gameUI());
    // The first list holds the idioms a run may begin with and the second the others. 一心一意 ends in
    // 意, with which 意气风发 begins, so both levels of the test are fixed in advance.
    IdiomChainGenerator::Instance().Build({"一心一意"}, {"意气风发"},
                                          {{"一心一意", "yi xin yi yi"}, {"意气风发", "yi qi feng fa"}});
    // Set by hand, because the dictionary is built directly here and InitGenerator is not run.
    IdiomChainGenerator::Instance().isInited = true;
    game = &Find("Area").Require<IdiomChainGame>();
    row = &Find("row").Require<IdiomChainGroupQuestion>();
    IdiomChainGameViews& views = game->views;
    // The game reaches its views through these hooks. The animation hook hands its result back, so
    // that the game can wait for the row to finish.
    views.setUpQuestion = [this](bool isStart) { row->SetUpQuestion(isStart); };
    views.playEnterNextLevelAni = [this] { return row->PlayEnterNextLevelAni(); };
    views.unSetUpQuestion = [this] { row->UnSetUpQuestion(); };
    views.setUpAnswer = [] { Find("grid").Require<IdiomChainGroupAnswer>().SetUpAnswer(); };
    views.refreshLevel = [] { Find("counter").Require<IdiomChainGroupLevel>().RefreshLevel(); };
    views.showTimeLeft = [](int seconds) {
      Find("clock").Require<IdiomChainGroupTime>().ShowTimeLeft(seconds);
    };
    driver.Frames(2);
  }

  // Collected anew at each call, since a level change replaces the slots. Solved slots that are
  // marked for destruction are left out, or the row would seem to have more than four.
  static std::vector<IdiomChainQuestionItem*> Slots() {
    std::vector<IdiomChainQuestionItem*> slots;
    for (engine::Node& child : Find("row").children()) {
      if (!child.doomed()) slots.push_back(&child.Require<IdiomChainQuestionItem>());
    }
    return slots;
  }
  static std::vector<IdiomChainAnswerItem*> Candidates() {
    std::vector<IdiomChainAnswerItem*> all;
    for (engine::Node& child : Find("grid").children()) all.push_back(&child.Require<IdiomChainAnswerItem>());
    return all;
  }
  // Finds a visible candidate that is not linked to a slot. The link check matters when a
  // character was already placed: its item still exists but cannot be picked again. It returns a
  // reference and so throws when there is none.
  static IdiomChainAnswerItem& Candidate(const std::string& tile) {
    for (IdiomChainAnswerItem* item : Candidates()) {
      if (item->node().activeSelf() && item->itemData && item->itemData->tile == tile &&
          !item->itemData->questionItemData())
        return *item;
    }
    throw std::runtime_error("no free candidate " + tile);
  }
  // The 0.3 seconds give the picked item and the row time to settle before the test reads them.
  void Pick(const std::string& tile) {
    driver.TapAt(Candidate(tile).node().worldPosition());
    driver.Wait(0.3);
  }
  static std::string Shown(IdiomChainQuestionItem& slot) { return slot.labelTile->text(); }

  IdiomChainGame* game = nullptr;
  IdiomChainGroupQuestion* row = nullptr;
};

TEST_F(ChainViewsTest, AWrongRowMarksThePlayersSlotsARightOneMovesTheChainOn) {
  game->StartGame();
  // StartGame returns while the board is still sliding in, so the test waits for that to end
  // before it taps.
  ASSERT_TRUE(driver.WaitFor([] { return !IdiomChainGame::IsPerforming(); }, 5));
  IdiomChainLevelData& level = *IdiomChainData::Instance().levelData;
  ASSERT_EQ(level.listIdiomRight.front(), "一心一意");
  // Fifteen items exist whatever the level needs; those beyond the level's candidates are switched
  // off, not removed.
  EXPECT_EQ(Candidates().size(), 15u);
  int shown = 0;
  for (IdiomChainAnswerItem* item : Candidates()) shown += item->node().activeSelf();
  EXPECT_EQ(shown, static_cast<int>(level.answerItems.size())) << "the surplus items are hidden";
  ASSERT_EQ(Slots().size(), 4u);
  EXPECT_EQ(Shown(*Slots()[0]), "一");
  EXPECT_TRUE(Slots()[1]->imgFrame->node().activeSelf()) << "slot 1 is selected";

  // A tap on the start slot does nothing.
  driver.TapAt(Slots()[0]->node().worldPosition());
  // Compares addresses: the selection must still be the very slot 1 of this level.
  EXPECT_EQ(&level.curSelectedData(), &level.slot(1));

  // The right characters in a wrong order.
  Pick("一");
  EXPECT_EQ(Candidate("心").node().scale.x, 1) << "other candidates stay";
  EXPECT_FALSE(Slots()[1]->imgFrame->node().activeSelf());
  EXPECT_TRUE(Slots()[2]->imgFrame->node().activeSelf()) << "the selection moves on";
  Pick("心");
  Pick("意");
  // The row now reads 一一心意: the characters of 一心一意 in another order, so it is full but not right.
  ASSERT_TRUE(level.isFillAll);
  ASSERT_FALSE(level.isAllRight);
  // Starts at 1 because slot 0 holds the given start character, which is not marked as the
  // player's mistake.
  for (int i = 1; i < 4; ++i) {
    EXPECT_EQ(Slots()[static_cast<size_t>(i)]->labelTile->color, Slots()[1]->colorWrong) << "slot " << i;
    EXPECT_TRUE(Slots()[static_cast<size_t>(i)]->imgFrame->node().activeSelf()) << "slot " << i;
    EXPECT_EQ(Slots()[static_cast<size_t>(i)]->imgFrame->sprite, Slots()[1]->spriteWrongFrame)
        << "slot " << i;
  }
  EXPECT_EQ(Slots()[0]->labelTile->color, Slots()[0]->colorNormal) << "the start slot is not the player's";

  // Taking one back returns it to the desk and gives back the normal looks.
  driver.TapAt(Slots()[2]->node().worldPosition());
  driver.Wait(0.3);
  // With 心 taken back the row has a gap again, so the wrong colour and frames must go from the
  // slots that are still filled too.
  EXPECT_FALSE(level.isFillAll);
  EXPECT_EQ(Slots()[1]->labelTile->color, Slots()[1]->colorNormal);
  EXPECT_FALSE(Slots()[1]->imgFrame->node().activeSelf());
  EXPECT_EQ(Candidate("心").node().scale.x, 1) << "it grew back";
  EXPECT_TRUE(Slots()[2]->imgFrame->node().activeSelf()) << "the tapped slot is selected";

  // Slot 1 still holds the misplaced 一. With it back on the desk, 心 goes to slot 1 and 一 to slot
  // 2, while 意 is still in slot 3, which gives 一心一意.
  driver.TapAt(Slots()[1]->node().worldPosition());
  driver.Wait(0.3);
  Pick("心");
  Pick("一");
  // The level counter rises before the change has finished on screen, so both conditions are
  // needed before the new row is read.
  ASSERT_TRUE(driver.WaitFor(
      [] { return IdiomChainData::Instance().curLevel == 1 && !IdiomChainGame::IsPerforming(); }, 10));
  // The label counts completed levels, so it reads 1 while the second level is being played.
  EXPECT_EQ(Find("count").Require<TextEx>().text(), "1 / 8");
  driver.Frames(2);
  ASSERT_EQ(Slots().size(), 4u) << "the solved slots are gone";
  EXPECT_EQ(Slots()[0]->node().anchoredPosition.x, IdiomChainGroupQuestion::kFirstX);
  EXPECT_EQ(Shown(*Slots()[0]), "意") << "the last character starts the next level";
  EXPECT_EQ(IdiomChainData::Instance().levelData->listIdiomRight.front(), "意气风发");
}

// The countdown starts once the board has slid in; until then the label shows this run's time, whatever the
// last run left on it, and an untimed run keeps showing its 0.
TEST_F(ChainViewsTest, TheClockShowsTheRunsOwnTimeFromTheMomentItStarts) {
  TextEx& label = Find("clock").FindDescendant("label")->Require<TextEx>();
  // A reference into the shared configuration: each assignment is what the next StartGame finds,
  // and the old value is put back at the end for the tests that follow.
  int& duration = ConfigMgr::Instance().GetOnlineConf().loong.duration;
  const int saved = duration;
  // Each label text is what the other run would have left, 0 before a run of 240 and 240 before an
  // untimed one, so a label that is not refreshed shows up.
  for (const auto& [seconds, before] : {std::pair(240, "0秒"), std::pair(0, "240秒")}) {
    duration = seconds;
    label.SetText(before);
    game->StartGame();
    // Proves that the label is read before the countdown has begun, not after.
    ASSERT_TRUE(IdiomChainGame::IsPerforming()) << "the board is still sliding in";
    EXPECT_EQ(label.text(), fmt::format("{}秒", seconds));
    ASSERT_TRUE(driver.WaitFor([] { return !IdiomChainGame::IsPerforming(); }, 5));
    EXPECT_EQ(label.text(), fmt::format("{}秒", seconds));
  }
  duration = saved;
}

TEST_F(ChainViewsTest, TheClockCountsDownAndTheHintButtonNudgesAfterFiveIdleSeconds) {
  IdiomChainTip& tip = Find("btnTip").Require<IdiomChainTip>();
  const auto clock = [] { return Find("clock").FindDescendant("label")->Require<TextEx>().text(); };
  // Starts the timer alone, without a run, so that no level change interferes with the clock.
  game->timer->StartTimer(60);
  driver.Frames(1);
  EXPECT_EQ(clock(), "60秒");
  EXPECT_EQ(tip.state(), IdiomChainTip::HintState::Normal);
  driver.Wait(5.5);
  EXPECT_EQ(tip.state(), IdiomChainTip::HintState::Acting) << "five seconds without a move";
  // The event takes effect at once: the state is read with no frame in between.
  Events().OnGameAction.Raise();
  EXPECT_EQ(tip.state(), IdiomChainTip::HintState::Normal);
  // About 50.5 seconds have passed, which leaves roughly 9.5. The clock shows 10, so a second that
  // has begun counts as whole.
  driver.Wait(45);
  EXPECT_EQ(clock(), "10秒");
  // Runs some ten seconds past the end, to show that the label does not go below zero.
  driver.Wait(20);
  EXPECT_EQ(clock(), "0秒") << "it stops at nothing";

  // Writing the count does not update the button by itself; the event below makes it read the new
  // value.
  PlayerData::Instance().tipCnt = 0;
  Events().OnIdiomChainTipCountChange.Raise();
  EXPECT_TRUE(Find("imgVideo").activeSelf()) << "without tips a hint costs a video";
  EXPECT_FALSE(Find("badge").activeSelf());
  PlayerData::Instance().tipCnt = 4;
  Events().OnIdiomChainTipCountChange.Raise();
  EXPECT_FALSE(Find("imgVideo").activeSelf());
  EXPECT_EQ(Find("labelTipCount").Require<TextEx>().text(), "4");
}

}  // namespace
}  // namespace game
