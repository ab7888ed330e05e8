/*
 * Places single controls of the level screen on an otherwise empty screen and drives them by bus
 * events, global events, taps and waiting. No level runs behind them, so the tests themselves
 * supply what a control reads: the player's hints and dress, the video cap in the preferences and
 * the time the level screen was shown. Values that a control reads as it starts have to be set
 * before it is built or activated.
 */
#include "data/player_data.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "framework/assets/assets_manager.h"
#include "framework/events/event_bus.h"
#include "framework/events/game_global.h"
#include "framework/time/time_util.h"
#include "framework/windows/ui_manager.h"
#include "platform_bridge/ads/video_manager.h"
#include "puzzle/level/game_bg.h"
#include "puzzle/level/headbar.h"
#include "puzzle/level/hint_btn.h"
#include "puzzle/level/in_game.h"
#include "puzzle/level/no_next_level_tip_layer.h"
#include "support/window_test.h"
#include "ui_toolkit/buttons/only_one_click_button.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

// A control of the level screen on a screen of its own.
class LevelControlTest : public test::WindowTest {
 protected:
  // The event bus sits on the screen node above the included layout, and the tests fire at that
  // one.
  void Place(const std::string& layout) {
    Build(R"(<node name="Screen" inset="0"><EventBus/><include layout=")" + layout + R"("/></node>)",
          gameUI());
    driver.Frames(2);
  }
  static EventBus& bus() { return Find("Screen").Require<EventBus>(); }
  static PlayerData& player() { return PlayerData::Instance(); }
  static std::string Text(const std::string& node) { return Find(node).Require<TextEx>().text(); }
  static SpritePtr Picture(const std::string& path) {
    return AssetsManager::Load<Sprite>("Assets/Res/" + path + ".png");
  }
};

TEST_F(LevelControlTest, TheHintButtonShowsTheCountOrAVideoBadge) {
  player().tipCnt = 0;
  Place("InGamePrefabs/Toolbar");
  EXPECT_TRUE(Find("video").activeSelf()) << "the toolbar's start asked for the count";
  EXPECT_FALSE(Find("count").activeSelf());

  player().tipCnt = 12;
  // The count is refreshed by two routes, this global event and tip_update on the screen's bus,
  // and each is tried with a new number.
  Events().OnTipChanged.Raise();
  EXPECT_FALSE(Find("video").activeSelf());
  EXPECT_TRUE(Find("count").activeSelf());
  EXPECT_EQ(Text("label"), "12");
  // The badge is as wide as its text needs: 45 for the two digits of 12, 35 for the single digit
  // of 3.
  EXPECT_EQ(Find("count").size().x, 45);
  player().tipCnt = 3;
  bus().FireEvent("tip_update");
  EXPECT_EQ(Find("count").size().x, 35);
}

TEST_F(LevelControlTest, TheHintButtonPromptsAfterFiveIdleSecondsWhileVideosRemain) {
  Place("InGamePrefabs/Toolbar");
  const HintBtn& button = Find("btnHint").Require<HintBtn>();
  const Animator& ani = Find("ani").Require<Animator>();
  driver.Wait(4);
  EXPECT_EQ(button.state(), HintBtn::HintState::Normal);
  // Brings the idle time to 5.5 seconds, just past the limit of five; at 4 the button was still at
  // rest.
  driver.Wait(1.5);
  EXPECT_EQ(button.state(), HintBtn::HintState::Acting);
  EXPECT_EQ(ani.clipName(), "prompt");
  bus().FireEvent("game_action");
  EXPECT_EQ(button.state(), HintBtn::HintState::Normal);
  EXPECT_EQ(ani.clipName(), "normal");

  // The day's videos are used up: no prompt until a video ends and the count is read again.
  Engine::Instance().preferences().SetString(VideoManager::kCapKey,
                                             "999_" + std::to_string(TimeUtil::ServerTime()));
  // The button learns about the cap from this event, not from the stored value alone, so the event
  // is raised after each change to the key.
  Events().OnRewardAdEnd.Raise();
  driver.Wait(20);
  EXPECT_EQ(button.state(), HintBtn::HintState::Normal);
  Engine::Instance().preferences().DeleteKey(VideoManager::kCapKey);
  Events().OnRewardAdEnd.Raise();
  driver.Wait(6);
  EXPECT_EQ(button.state(), HintBtn::HintState::Acting);
}

TEST_F(LevelControlTest, TheTopBarShowsTheLevelAndGoesHomeOnlyTwoSecondsAfterTheScreenOpened) {
  Place("InGamePrefabs/Headbar");
  bus().FireEvent("start_level", GameEventObject<int>{57});
  EXPECT_EQ(Text("title"), "57");
  // A number payload gives the level's title, while a text payload on head_title replaces it as it
  // stands.
  bus().FireEvent("head_title", GameEventObject<std::string>{"我的关卡"});
  EXPECT_EQ(Text("title"), "我的关卡");

  int homes = 0;
  bus().RegisterEvent("back_home", &root(), [&homes] { ++homes; });
  // Sets the opening time by hand. The first tap comes one second later and is ignored; the second
  // comes at two seconds and goes home.
  InGame::showTime() = TimeUtil::ServerTime();
  driver.Wait(1);
  driver.Tap("btnHome");
  EXPECT_EQ(homes, 0);
  driver.Wait(1);
  driver.Tap("btnHome");
  EXPECT_EQ(homes, 1);
}

TEST_F(LevelControlTest, TheLevelSignWritesTheNumber) {
  Build(R"(<node name="sign" size="200 60"><LevelSign txtLv="."/><TextEx/></node>)", gameUI());
  Find("sign").Require<LevelSign>().SetLv(125);
  EXPECT_EQ(Text("sign"), "第125关");
}

TEST_F(LevelControlTest, TheBackgroundFollowsTheWornOneAndKeepsItsOwnForAPlayerWhoNeverDressed) {
  // The node is built inactive, so the background is first switched on by SetActive, after the
  // dress has been chosen.
  const std::string xml = R"(<node name="ground" inset="0" active="false"><GameBG/>
      <node name="bg" size="860 1236"><Image sprite="Dress/Level/1"/></node>
      <node name="bgUp" anchor="top" pivot="top" size="860 240"><Image sprite="Dress/Level/bg_1"/></node></node>)";
  // With no dress data the picture and position from the layout stay as they are.
  player().dress.reset();
  Node& plain = Build(xml, gameUI());
  plain.SetActive(true);
  EXPECT_EQ(Find("bg").Require<Image>().sprite, Picture("Dress/Level/1"));
  EXPECT_EQ(Find("bg").anchoredPosition, (Vec2{0, 0}));
  plain.Destroy();
  // Gives the destroyed node a frame to go, so that the lookups below find the second background
  // and not the first.
  driver.Frames();

  player().dress = DressData{.makeup = {{"Level", 3}}};
  Node& dressed = Build(xml, gameUI());
  dressed.SetActive(true);
  EXPECT_EQ(Find("bg").Require<Image>().sprite, Picture("Dress/Level/3"));
  EXPECT_EQ(Find("bgUp").Require<Image>().sprite, Picture("Dress/Level/bg_3"));
  // Wearing number 3 changes both pictures, to 3 and bg_3, and also moves the lower one up by 50.
  EXPECT_EQ(Find("bg").anchoredPosition, (Vec2{0, 50}));
}

TEST_F(LevelControlTest, TheNoNextNoticeIgnoresOkWhileOpeningAndLetsTheBannerBackOnce) {
  std::vector<bool> banner;
  Events().OnFlowAdState.Add(&root(), [&banner](bool on) { banner.push_back(on); });
  UIManager::ShowUI(NoNextLevelTipLayer::kPath);
  ASSERT_TRUE(driver.WaitFor([] { return root().FindDescendant("btnOk"); }, 1));
  const Ref<OnlyOneClickButton> ok = Find("btnOk").Require<OnlyOneClickButton>();
  // Raised straight on the button in the notice's first moments, so the handler runs while the
  // notice is still opening.
  ok->onClick.Raise();
  driver.Wait(1);
  EXPECT_NE(root().FindDescendant("NoNextLevelTipLayer"), nullptr) << "a tap while it opens does nothing";
  Snap("no_next_level");
  driver.Tap("知道了");
  // The reference tests false once the button is destroyed. If it still lives, a second click must
  // not close the notice again.
  if (ok) ok->onClick.Raise();
  driver.Wait(1);
  EXPECT_EQ(root().FindDescendant("NoNextLevelTipLayer"), nullptr);
  // Exactly one false as the notice opens and one true as it closes; a repeated close would add
  // another true.
  EXPECT_EQ(banner, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace game
