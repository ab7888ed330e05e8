/*
 * Drives the question lines and candidate tiles of a poem level through the shared PoemData state
 * and checks what the views then show. Bind ends the current level, starts another and waits for
 * both areas to be set up; Place and TakeBack then write the tile and candidate data, not the
 * views, so a changed label, state or scale shows that the views follow the data. The time-out
 * window and the hint button are built on their own at the end and read the same singletons. Those
 * singletons outlive a single view, which is why a level is ended before the next one starts.
 */
#include <string>
#include <vector>

#include "data/player_data.h"
#include "engine/scene/scene.h"
#include "framework/assets/assets_manager.h"
#include "framework/events/game_global.h"
#include "modes/poem/model/poem_level_data.h"
#include "modes/poem/panel/poem_fail_confirm_layer.h"
#include "modes/poem/state/poem_data.h"
#include "modes/poem/views/level_lookup.h"
#include "modes/poem/views/poem_answer_views.h"
#include "modes/poem/views/poem_group_question.h"
#include "modes/poem/views/poem_sentence_item.h"
#include "modes/poem/views/poem_tile_item.h"
#include "modes/poem/views/poem_tip.h"
#include "support/engine_test.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

using poem::TileState;

// The name groupContent occurs twice, once under the question and once under the candidates, so a
// search for it has to start from its own group, as the raft test does from answers().node().
constexpr char kBoard[] = R"(
<node inset="0">
  <node name="board" anchor="top" pivot="0.5 1" size="640 795">
    <node name="groupQuestion" size="580 326">
      <PoemGroupQuestion/>
      <node name="groupContent" inset="20 18"><ColumnLayout spacing="8"/></node>
    </node>
    <node name="groupAnswer" size="580 280">
      <PoemGroupAnswer/>
      <Image sprite="Textures/Poem/raft" touchable="false"/>
      <node name="groupContent" inset="22 24"><GridLayout cellSize="80" spacing="10"/></node>
    </node>
  </node>
</node>)";

// A quatrain whose third line lacks its last two characters, among four candidates.
const PoemLevelConf kQuatrain{.poem = {"白日依山尽", "黄河入海流", "欲穷千里目", "更上一层楼"},
                              .idxQuestion = 2,
                              .idxTipTile = {0, 1, 2},
                              .listAnswers = {"目", "山", "里", "水"}};
// Seven characters a line with the first four given leaves 上, 青 and 天 blank at indexes 4 to 6.
// They stand among the candidates at 2, 0 and 1, and the other three candidates are wrong.
const PoemLevelConf kCouplet{.poem = {"两个黄鹂鸣翠柳", "一行白鹭上青天"},
                             .idxQuestion = 1,
                             .idxTipTile = {0, 1, 2, 3},
                             .listAnswers = {"青", "天", "上", "月", "花", "风"}};

// The poem and candidate areas of the duel, bound to a level as the run binds them.
class PoemViews : public ::test::EngineTest {
 protected:
  // The board is built first, in the initializer, and the body then waits for the assets. EXPECT
  // is used because a gtest ASSERT returns from its function, which a constructor does not allow.
  PoemViews() : screen(Build(kBoard)) {
    const Task<std::string> assets = AssetsManager::Initialize();
    EXPECT_TRUE(driver.WaitFor([&] { return !assets.pending(); }, 5));
  }

  // Both setups are started before either is waited for, so they run side by side as tasks. A wait
  // that times out ends Bind alone: the failure is recorded, but the calling test goes on.
  void Bind(const PoemLevelConf& conf) {
    PoemData::Instance().EndCurLevel();
    PoemData::Instance().StartNextLevel(conf);
    const Task<> lines = question().SetupSentence();
    const Task<> candidates = answers().SetupAnswer();
    ASSERT_TRUE(driver.WaitFor([&] { return !lines.pending() && !candidates.pending(); }, 5));
    driver.Wait(0.5);
  }
  PoemGroupQuestion& question() const {
    return screen.FindDescendant("groupQuestion")->Require<PoemGroupQuestion>();
  }
  PoemGroupAnswer& answers() const {
    return screen.FindDescendant("groupAnswer")->Require<PoemGroupAnswer>();
  }
  // The first index picks the line and the second the character in it: in the quatrain View(2, 3)
  // is the slot for 里 and View(2, 4) the one for 目.
  PoemTileItem& View(int x, int y) const { return *question().lines().at(x)->tiles().at(y); }
  // The player's own placement, written as the run writes it.
  static void Place(std::pair<int, int> pos, int candidate) {
    // The link has two ends and both must be written, because TakeBack reaches the candidate
    // through the slot's answerData.
    CandidateAt(candidate)->set_tileData(SlotAt(pos));
    SlotAt(pos)->set_answerData(CandidateAt(candidate));
  }
  static void TakeBack(std::pair<int, int> pos) {
    // The slot must hold a candidate. The candidate's end is cleared first, since the next line
    // drops the pointer by which it is reached.
    SlotAt(pos)->answerData()->set_tileData(nullptr);
    SlotAt(pos)->set_answerData(nullptr);
  }
  bool Framed(int x, int y) const { return View(x, y).node().FindDescendant("frameRed")->activeSelf(); }
  std::string Shown(int x, int y) const {
    return View(x, y).node().FindDescendant("labelTile")->Require<TextEx>().text();
  }

  Node& screen;
};

// The second level has fewer lines but longer ones, so one rebind tests both directions: two lines
// go away while the first grows from five tiles to seven.
TEST_F(PoemViews, ANewLevelReusesTheViewsItCanAndSizesEachLineToItsCharacters) {
  Bind(kQuatrain);
  ASSERT_EQ(question().lines().size(), 4u);
  ASSERT_EQ(answers().answers().size(), 4u);
  const PoemSentenceItem* first = question().lines()[0].get();
  // Five tiles of 70 with four gaps of 4 between them make 366; the seven-character line further
  // down makes 490 + 24 = 514.
  EXPECT_EQ(first->node().size().x, 5 * 70 + 4 * 4);
  EXPECT_EQ(Shown(0, 0), "白");
  EXPECT_EQ(View(2, 3).state(), TileState::EmptySelected) << "the first blank is selected";
  EXPECT_EQ(View(2, 4).state(), TileState::Empty);

  Bind(kCouplet);
  ASSERT_EQ(question().lines().size(), 2u);
  EXPECT_EQ(question().lines()[0].get(), first) << "kept, not made anew";
  EXPECT_EQ(first->tiles().size(), 7u);
  EXPECT_EQ(first->node().size().x, 7 * 70 + 6 * 4);
  EXPECT_EQ(answers().answers().size(), 6u);
  EXPECT_EQ(Shown(1, 0), "一");
  EXPECT_EQ(View(1, 4).state(), TileState::EmptySelected);
  // Frames are run before the tiles in the tree are counted. Two lines of seven make 14, and the
  // two dropped lines of five would bring the count to 24 if they were still there.
  driver.Frames();
  EXPECT_EQ(screen.GetAllInChildren<PoemTileItem>().size(), 14u) << "the views of a longer level are gone";
}

TEST_F(PoemViews, AFullWrongLineMarksEveryBlankAndARightOneSolvesEverySlot) {
  Bind(kQuatrain);
  // One of the two blanks is still open here, so the line is not judged yet and the wrong
  // character shows as a plain Fill.
  Place({2, 3}, 1);  // 山 where 里 belongs
  EXPECT_EQ(View(2, 3).state(), TileState::Fill);
  EXPECT_EQ(Shown(2, 3), "山");
  // Place does not move the selection itself, so the test sets it on the last blank before filling
  // it.
  PoemData::Instance().levelData->set_curSelected({2, 4});
  Place({2, 4}, 0);  // 目, right
  // The line is now full, so both blanks are marked although 目 is right. Either wrong state is
  // accepted, because a selected blank has a state of its own.
  for (int y : {3, 4}) {
    EXPECT_TRUE(View(2, y).state() == TileState::Wrong || View(2, y).state() == TileState::WrongSelected)
        << y;
    EXPECT_TRUE(Framed(2, y)) << y;
  }
  EXPECT_EQ(Shown(2, 4), "目") << "which one is wrong is not told";
  EXPECT_EQ(View(2, 0).state(), TileState::Set);

  // Emptying one blank takes the mark off the other as well: slot 4 goes back to Fill and loses
  // its red frame without being touched.
  TakeBack({2, 3});
  EXPECT_EQ(View(2, 3).state(), TileState::Empty);
  EXPECT_EQ(Shown(2, 3), "");
  EXPECT_EQ(View(2, 4).state(), TileState::Fill) << "the line is no longer full";
  EXPECT_FALSE(Framed(2, 4));

  Place({2, 3}, 2);  // 里
  // The loop covers the three given characters too: they turn from Set to Right together with the
  // two blanks once the line is solved.
  for (int y = 0; y < 5; ++y) EXPECT_EQ(View(2, y).state(), TileState::Right) << y;
  EXPECT_EQ(Shown(2, 3), "里");
  EXPECT_EQ(View(1, 0).state(), TileState::Set) << "the other lines stay as they were";
}

TEST_F(PoemViews, ACandidateShrinksAwayWhilePlacedOrHiddenAndGrowsBackWhenReturned) {
  Bind(kQuatrain);
  // Views and candidates share their indexes, so item 2 here is the 里 that Place links with
  // candidate 2.
  PoemAnswerItem& picked = *answers().answers()[2];
  EXPECT_EQ(picked.node().scale.x, 1);
  Place({2, 3}, 2);
  EXPECT_TRUE(picked.performing());
  // Placing starts an animation, as performing() shows right after the call; 0.3 seconds is long
  // enough for it to end at scale 0.
  driver.Wait(0.3);
  EXPECT_FALSE(picked.performing());
  EXPECT_EQ(picked.node().scale.x, 0);
  TakeBack({2, 3});
  driver.Wait(0.3);
  EXPECT_EQ(picked.node().scale.x, 1) << "returned, it grows back";
  // Candidate 3 was not placed in a slot, so this checks the second way to scale 0, with no tile
  // linked to it.
  CandidateAt(3)->Hide();
  driver.Wait(0.3);
  EXPECT_EQ(answers().answers()[3]->node().scale.x, 0) << "a tip took it away";
}

// Late levels bring fifteen candidates in three rows: taller than the raft at full size.
TEST_F(PoemViews, EveryCandidateRowFitsOnTheRaftAndOnlyThreeRowsShrink) {
  // The blanks need 故 and 乡, which stand among the first four characters, so even the shortest
  // prefix taken below can solve its line.
  const std::vector<std::string> characters = {"低", "头", "思", "故", "乡", "山", "水", "月",
                                               "花", "风", "云", "雨", "雪", "春", "秋"};
  const Node& content = *answers().node().FindDescendant("groupContent");
  // Six cells of 80 with gaps of 10 are 530 wide and just fit the raft group's 580 less its
  // insets. Twelve candidates thus fill two rows, 170 high, while fifteen need a third: 260 high,
  // more than the 280 less its insets leaves.
  for (const int count : {4, 10, 12, 15}) {
    SCOPED_TRACE(count);
    Bind({.poem = {"床前明月光", "疑是地上霜", "举头望明月", "低头思故乡"},
          .idxQuestion = 3,
          .idxTipTile = {0, 1},
          .listAnswers = {characters.begin(), characters.begin() + count}});
    ASSERT_EQ(std::ssize(answers().answers()), count);
    // These bounds already carry the content's own scale. Dividing the size by that scale gives
    // back the unshrunk room around the same centre: 200 shown at a scale of 0.8 stands for 250.
    const Rect shown = content.worldBounds();
    // The raft's own room, whatever the grid's scale.
    const Rect room = Rect::Around(shown.center(), shown.size() / content.scale.y);
    // The scale is read from the group above the content, so a shrunken grid does not lower the
    // size it is measured against.
    const float full = 80 * answers().node().worldScale().x;
    for (const auto& candidate : answers().answers()) {
      const Rect cell = candidate->node().worldBounds();
      EXPECT_GE(cell.min.x, room.min.x - 0.5f);
      EXPECT_GE(cell.min.y, room.min.y - 0.5f);
      EXPECT_LE(cell.max.x, room.max.x + 0.5f);
      EXPECT_LE(cell.max.y, room.max.y + 0.5f);
      // Two yes-or-no answers are compared, so the line fails both when three rows stay at full
      // size and when one or two rows shrink. The half unit absorbs rounding.
      EXPECT_EQ(cell.width() < full - 0.5f, count > 12) << "full size unless three rows";
    }
    if (count == 15) Snap("poem_fifteen_candidates");
  }
}

TEST_F(PoemViews, TheOpponentRecitesTheGivenLinesCharacterByCharacterUntilTheFadesStop) {
  Bind(kQuatrain);
  Node listener;
  std::vector<std::string> heard;
  Events().OnPoemShowTip.Add(&listener,
                             [&heard](const std::string& character) { heard.push_back(character); });
  question().FadeInTipTileItem();
  driver.Frames();
  EXPECT_EQ(View(0, 0).canvas().alpha, 0);
  EXPECT_EQ(View(2, 0).canvas().alpha, 1) << "the question line shows at once";
  // The wait ends between the third and the fourth character, so an exact list can be expected.
  driver.Wait(1.25);
  EXPECT_EQ(heard, (std::vector<std::string>{"白", "日", "依"}));
  question().KillItemTween();
  EXPECT_EQ(View(3, 4).canvas().alpha, 1);
  // At three characters in 1.25 seconds, the other twelve of the fifteen on the given lines would
  // need about five more. Six seconds of silence therefore shows that the fades were stopped and
  // not merely late.
  driver.Wait(6);
  EXPECT_EQ(heard.size(), 3u) << "a stopped fade says nothing";
}

TEST_F(PoemViews, TheTimeOutWindowShowsTheRightCharactersInABoxThatGrowsWithThem) {
  Bind(kQuatrain);
  // A wrong character is on the board when the window opens, so the text checked below has to come
  // from the poem and not from what the player placed.
  Place({2, 3}, 1);
  Node& window = Show("Festival/FailConfirmLayer", screen);
  auto& content = window.Require<PoemFailConfirmLayer>();
  content.updateContent(PoemData::Instance().levelData->poem);
  const auto& label = window.FindDescendant("labelContent")->Require<TextEx>();
  EXPECT_EQ(label.text(), "白日依山尽\n黄河入海流\n欲穷千里目\n更上一层楼");
  // The height with four lines is kept for two checks: the outer group is 390 taller than its
  // content, and it gets lower when two lines are shown instead.
  const float four = window.FindDescendant("groupAll")->size().y;
  EXPECT_FLOAT_EQ(window.FindDescendant("groupContent")->size().y, four - 390);
  content.ShowLines({"白日依山尽", "黄河入海流"});
  EXPECT_LT(window.FindDescendant("groupAll")->size().y, four);
}

// The duel's hint button rests as a bulb, and its video sits on the count's badge, which must stay up.
TEST_F(PoemViews, TheHintButtonShowsItsBulbUntilItNudgesAndKeepsTheVideoBadgeWithoutTips) {
  // The count is set before the button is built, because no count event is raised before its label
  // is read.
  PlayerData::Instance().tipCnt = 3;
  Node& button = Build(R"(<node name="btnTip" size="92"><PoemTip/>
      <node name="imgBulb" size="66"><Image/></node>
      <node name="ani" size="10" active="false"><Animator figure="UI/Effect/hint_button" autoPlay="false"/></node>
      <node name="badge" size="40">
        <node name="labelTipCount" inset="0"><TextEx/></node><node name="imgVideo" size="34"><Image/></node>
      </node></node>)");
  PoemTip& tip = button.Require<PoemTip>();
  const auto part = [&](const char* name) { return button.FindDescendant(name)->activeSelf(); };
  driver.Frames(1);
  EXPECT_EQ(tip.state(), PoemTip::HintState::Normal);
  EXPECT_TRUE(part("imgBulb"));
  EXPECT_FALSE(part("ani"));
  EXPECT_EQ(button.FindDescendant("labelTipCount")->Require<TextEx>().text(), "3");
  EXPECT_FALSE(part("imgVideo"));

  // Half a second more than the five the button waits for. The move raised afterwards puts it back
  // to rest within the same call, with no frame in between.
  driver.Wait(5.5);
  EXPECT_EQ(tip.state(), PoemTip::HintState::Acting) << "five seconds without a move";
  EXPECT_FALSE(part("imgBulb"));
  EXPECT_TRUE(part("ani"));
  Events().OnPoemGameAction.Raise();
  EXPECT_EQ(tip.state(), PoemTip::HintState::Normal);
  EXPECT_TRUE(part("imgBulb"));
  EXPECT_FALSE(part("ani"));

  PlayerData::Instance().tipCnt = 0;
  // The new count is assigned first and announced second, so that a handler of the event reads 0
  // and not 3.
  Events().OnPoemCountChange.Raise();
  EXPECT_TRUE(part("imgVideo")) << "without tips a hint costs a video";
  EXPECT_FALSE(part("labelTipCount"));
  EXPECT_TRUE(part("badge")) << "the video is on the badge";
}

}  // namespace
}  // namespace game
