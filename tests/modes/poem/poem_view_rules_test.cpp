/*
 * Checks the poem mode's view rules as plain functions and values, without nodes or a clock.
 * Tables of facts are fed to LookOf, TakesTap and ChooseState, and the expected results fix which
 * fact wins when several hold at once. The opponent draw runs on seeded random numbers, so a
 * failure can be repeated.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"
#include "modes/poem/opponent/opponent_draw.h"
#include "modes/poem/panel/poem_panel_rules.h"
#include "modes/poem/views/tile_look.h"

namespace game::poem {
namespace {

TEST(PoemTileLook, TheFirstFactThatHoldsDecidesAndOnlyOpenBlanksTakeATap) {
  struct Case {
    SlotFacts slot;
    TileState look;
    bool taps;
  };
  // The rows give the order of precedence: a right line beats a given character, a given character
  // beats a finished line, and a finished line beats a tip or a guess. An empty slot that is
  // already selected takes no tap, while a filled one does.
  const Case cases[] = {
      {{.lineCorrect = true, .lineFinished = true, .given = true}, TileState::Right, false},
      {{.lineCorrect = true, .lineFinished = true, .filled = true, .selected = true},
       TileState::Right,
       false},
      {{.lineFinished = true, .given = true}, TileState::Set, false},
      {{.given = true, .selected = true}, TileState::Set, false},
      // A wrong line marks every blank, tips and right guesses too.
      {{.lineFinished = true, .tipSet = true, .filled = true}, TileState::Wrong, true},
      {{.lineFinished = true, .filled = true, .selected = true}, TileState::WrongSelected, true},
      {{.selected = true}, TileState::EmptySelected, false},
      {{}, TileState::Empty, true},
      {{.tipSet = true}, TileState::Empty, true},
      {{.tipSet = true, .filled = true}, TileState::TipSet, false},
      {{.filled = true}, TileState::Fill, true},
      {{.filled = true, .selected = true}, TileState::Fill, true},
  };
  // The rows have no names, so a failure prints the number of the expected look.
  for (const Case& each : cases) {
    const TileState look = LookOf(each.slot);
    EXPECT_EQ(look, each.look) << static_cast<int>(each.look);
    EXPECT_EQ(TakesTap(look), each.taps) << static_cast<int>(each.look);
  }
}

TEST(PoemOpponentDraw, OpponentsDifferUntilTheListRunsOutThenItStartsOverWithoutZeroOrTheLastOne) {
  engine::Random random(7);
  OpponentDraw draw;
  draw.Refill();
  std::set<int> met;
  int last = 0;
  // Drawing exactly as many times as the list is long uses it up, so a repeat in this loop is a
  // fault of the draw.
  for (size_t i = 0; i < OpponentDraw::kWives.size(); ++i) {
    last = draw.Draw(random);
    EXPECT_TRUE(met.insert(last).second) << "met twice: " << last;
  }
  EXPECT_EQ(met, std::set<int>(OpponentDraw::kWives.begin(), OpponentDraw::kWives.end()));
  // last carries over from the loop above, so the first draw after the list has run out is also
  // compared with the one before it.
  for (int round = 0; round < 40; ++round) {
    const int next = draw.Draw(random);
    EXPECT_NE(next, 0);
    EXPECT_NE(next, last) << "the one who just fell comes straight back";
    EXPECT_TRUE(met.contains(next)) << next;
    last = next;
  }
  draw.Refill();
  EXPECT_EQ(draw.left().size(), OpponentDraw::kWives.size()) << "an entrance brings the whole list back";
}

TEST(PoemOpponentDraw, AFirstDrawWithoutAnEntranceStillFindsSomeone) {
  engine::Random random(3);
  // Refill is left out on purpose: Draw has to cope with a list that was not filled beforehand.
  OpponentDraw draw;
  EXPECT_TRUE(
      std::set<int>(OpponentDraw::kWives.begin(), OpponentDraw::kWives.end()).contains(draw.Draw(random)));
}

TEST(PoemPanelRules, TheLockComesFirstThenThePlaysOfTheDayThenThoseForAVideo) {
  struct Case {
    PanelFacts facts;
    PoemLayerState state;
  };
  // Level 60 with a start level of 60 is still locked, even with plays left; 61 opens it. Counts
  // below zero are treated like zero.
  const Case cases[] = {
      {{.playerLevel = 60, .startLevel = 60, .gameLeft = 3, .leftAdTimes = 3}, PoemLayerState::Locked},
      {{.playerLevel = 61, .startLevel = 60, .gameLeft = 1, .leftAdTimes = 0}, PoemLayerState::Home},
      {{.playerLevel = 61, .startLevel = 60, .gameLeft = 0, .leftAdTimes = 1}, PoemLayerState::HomeOnlyAd},
      {{.playerLevel = 61, .startLevel = 60, .gameLeft = 0, .leftAdTimes = 0}, PoemLayerState::End},
      {{.playerLevel = 61, .startLevel = 60, .gameLeft = -1, .leftAdTimes = -2}, PoemLayerState::End},
  };
  for (const Case& each : cases)
    EXPECT_EQ(ChooseState(each.facts), each.state) << static_cast<int>(each.state);
}

TEST(PoemPanelRules, TextsAndTheStoredCountOfExtraPlays) {
  EXPECT_EQ(LeftTimesText(2), "(今日还有2次挑战机会)");
  EXPECT_EQ(LockedText(60), "完成第 <size=54><color=#66cc66>60</color></size> 关后解锁");
  EXPECT_EQ(ParseLeftAdTimes("3"), 3);
  EXPECT_EQ(ParseLeftAdTimes("-1"), -1);
  // The whole text has to be a number. A lenient parse would skip the leading blank or read 2 from
  // "2x", but here both give 0.
  for (const char* unreadable : {"", "x", "2x", " 2"})
    EXPECT_EQ(ParseLeftAdTimes(unreadable), 0) << unreadable;
  EXPECT_EQ(PoemAnswerText({"床前明月光", "疑是地上霜", "举头望明月", "低头思故乡"}),
            "床前明月光\n疑是地上霜\n举头望明月\n低头思故乡");
  EXPECT_EQ(PoemAnswerText({"白日依山尽"}), "白日依山尽");
}

}  // namespace
}  // namespace game::poem
