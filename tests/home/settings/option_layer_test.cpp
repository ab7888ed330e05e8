/*
 * Opens the settings drawer from the home screen as a player would and checks that its parts
 * follow shared state: the sound manager, the player's account and the marks in InitMark. Most
 * tests set that state before OpenSettings, since the drawer is expected to reflect it on opening.
 * Later changes reach it through RefreshUserInfo or an event. Every tap or raise is followed by a
 * check of what the labels say or which nodes show.
 */
#include "home/settings/option_layer.h"

#include "data/init_mark.h"
#include "framework/events/game_global.h"
#include "framework/sound/sound_effect_manager.h"
#include "home/home_fixture.h"
#include "home/settings/settings_links.h"
#include "ui_toolkit/buttons/switch_button.h"
#include "ui_toolkit/text/text_ex.h"

namespace game::test {
namespace {

class SettingsTest : public HomeTest {
 protected:
  // The links are shared by the whole process, and the policy test stores a lambda there that
  // refers to its own local counter. Without this reset that lambda would outlive the counter.
  ~SettingsTest() override { SettingsLinks::Instance() = {}; }

  void OpenSettings() {
    driver.Tap("设置");
    driver.Wait(1.5);
  }
  static bool SettingsUp() { return root().FindDescendant("optionLayer") != nullptr; }
  static std::string Says(const std::string& label) { return Find(label).Require<TextEx>().text(); }
  static SoundEffectManager& sound() { return SoundEffectManager::instance(); }
};

TEST_F(SettingsTest, OpeningSetsTheSoundToTheMusicAndTheSwitchTurnsBothOffAndOn) {
  // Music and sound start out different on purpose: isSoundOn can then be true after opening only
  // if opening itself brought the sound in line with the music.
  sound().MusicToggle(true);
  sound().SoundToggle(false);
  // Taken before the drawer opens, as the measure for the same area afterwards. The check is a
  // ratio, so it does not depend on how bright the home picture is.
  const double home = Brightness(0.6f, 0.8f, 0.95f, 0.95f);
  OpenSettings();
  Snap("settings");
  EXPECT_FLOAT_EQ(Find("optionLayer").Find("cg")->alpha, 0.5f) << "the home screen is dimmed";
  EXPECT_LT(Brightness(0.6f, 0.8f, 0.95f, 0.95f), home * 0.65) << "as drawn beside the drawer";
  EXPECT_TRUE(sound().isSoundOn()) << "the one switch follows the music";
  EXPECT_TRUE(Find("btnSound").Require<SwitchButton>().isOn());
  EXPECT_EQ(Says("labelId"), fmt::format("id: {}", player().GetFakeUid()));
  EXPECT_FALSE(Says("labelVer").empty());
  EXPECT_FALSE(Shows("btnDebug")) << "no developer's panel in this build";

  driver.Tap("btno");
  EXPECT_FALSE(sound().isMusicOn());
  EXPECT_FALSE(sound().isSoundOn());
  driver.Wait(0.6);  // The switch takes one tap at a time.
  driver.Tap("btno");
  EXPECT_TRUE(sound().isMusicOn());
  EXPECT_TRUE(sound().isSoundOn());
}

TEST_F(SettingsTest, TheWechatPartFollowsTheAccount) {
  player().isAuth = false;
  OpenSettings();
  ASSERT_TRUE(InitMark::Instance().wechatisOK()) << "the channel offers WeChat";
  EXPECT_TRUE(Shows("btnRefreshWx"));
  EXPECT_EQ(Find("groupAvatar").size(), (Vec2{168, 290}));
  EXPECT_EQ(Says("labelWx"), "微信登录");
  int saysLogin = 0;
  // Labels under a hidden parent are left out of the count, so only a login offer that the player
  // could see twice would fail this.
  for (const TextEx* label : Find("optionLayer").GetAllInChildren<TextEx>())
    saysLogin += label->node().activeInHierarchy() && label->text() == "微信登录" ? 1 : 0;
  EXPECT_EQ(saysLogin, 1) << "the login is offered under one name";
  player().isAuth = true;
  // The flag is set straight on the player, so the test asks the drawer to read the account again.
  Find("optionLayer").Require<OptionLayer>().RefreshUserInfo();
  driver.Wait(0.5);
  Snap("settings_wechat");
  EXPECT_FALSE(Shows("btnRefreshWx"));
  EXPECT_EQ(Find("groupAvatar").size(), (Vec2{168, 193}));
  EXPECT_EQ(Says("labelWx"), "更新信息");
  // A missing name and an empty one both fall back to the stock name. The dereference is reached
  // only when the name holds text.
  EXPECT_EQ(Says("labelName"), player().name.value_or("").empty() ? "云墨童" : *player().name);
}

TEST_F(SettingsTest, TheRealNameCaptionFollowsItsStateWhileOpenAndNothingAfter) {
  InitMark& mark = InitMark::Instance();
  mark.isNativeApp = true;
  mark.isRealName = false;
  OpenSettings();
  EXPECT_TRUE(Shows("CardLine"));
  EXPECT_EQ(Says("CardTxt"), "实名认证");
  mark.isRealName = true;
  Events().OnRealNameChanged.Raise();
  EXPECT_EQ(Says("CardTxt"), "已实名");
  driver.Tap("btnBack");
  driver.Wait(1);
  EXPECT_FALSE(SettingsUp());
  // The drawer is gone by now. This raise would reach a listener that had outlived it, so
  // returning normally is the whole check.
  Events().OnRealNameChanged.Raise();
}

TEST_F(SettingsTest, OfflineTheOnlineEntriesOnlySayItAndThePolicyOpensFromItsSetting) {
  int policies = 0;
  SettingsLinks::Instance().openPrivacyPolicy = [&policies] { ++policies; };
  InitMark::Instance().hasNetwork = false;
  OpenSettings();
  for (const char* entry : {"serviceRow", "communityRow", "wechatRow"}) {
    driver.Tap(entry);
    EXPECT_TRUE(driver.Sees("无法连接，请检查网络")) << entry;
    // All three rows give the same message, so it needs time to go before the next tap; otherwise
    // the earlier one could satisfy the next check.
    driver.Wait(3.5);
  }
  driver.Tap("privacyRow");
  EXPECT_EQ(policies, 1);
  EXPECT_TRUE(SettingsUp());
}

}  // namespace
}  // namespace game::test
