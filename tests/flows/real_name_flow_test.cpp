#include "data/init_mark.h"
#include "home/home_fixture.h"
#include "rewards/popup/item_receive_layer.h"
#include "ui_toolkit/text/text_ex.h"

namespace game::test {
namespace {

using RealNameFlow = HomeTest;

bool Popup() { return ItemReceiveLayer::instance() != nullptr; }

// The start asks the phone to verify, and nobody fills its form in; the settings' button does, once.
TEST_F(RealNameFlow, TheSettingsVerifyOnceAndTheIngotsComeInTheirPopupAndFlyHome) {
  EXPECT_FALSE(InitMark::Instance().isRealName);
  EXPECT_FALSE(Popup()) << "nothing covers the first screen";
  const int before = player().diamond;

  driver.Tap("设置");
  ASSERT_TRUE(driver.WaitFor([] { return Shows("optionLayer") && Input::Instance().enabled; }, 3));
  driver.Tap("实名认证");
  ASSERT_TRUE(driver.WaitFor(Popup, 5)) << "the reward popup opens";
  EXPECT_EQ(Find("labelCount").Require<TextEx>().text(), "x20");
  Snap("real_name_reward");
  driver.Tap("btnNormal");
  EXPECT_TRUE(driver.WaitFor([] { return !Popup(); }, 5));
  driver.Wait(2);  // the ingots fly to the home's count
  EXPECT_EQ(player().diamond, before + 20);
  EXPECT_EQ(Find("CardTxt").Require<TextEx>().text(), "已实名");

  driver.Tap("已实名");
  driver.Wait(3);
  EXPECT_FALSE(Popup()) << "an account is rewarded once";
  EXPECT_EQ(player().diamond, before + 20);
}

}  // namespace
}  // namespace game::test
