/*
 * Checks what NativeInterface sends to its companion and how it reads the text that comes back.
 * The fixture installs a companion that adds each call to one list and returns the current answer,
 * so a test can change the answer between calls and compare the list as a whole, order included.
 * Some calls depend on state the test sets first: the channel in InitMark decides the ad ids and
 * the store route, and the verified mark decides whether a request goes out at all.
 */
#include "platform_bridge/native_interface.h"

#include <nlohmann/json.hpp>

#include "data/channel_data.h"
#include "data/init_mark.h"
#include "framework/dialogs/waiting.h"
#include "platform_bridge/bridge_links.h"
#include "support/window_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A companion that writes down every call as "method argument" and answers what the test says.
class BridgeCallTest : public test::WindowTest {
 protected:
  BridgeCallTest() {
    ChannelData::Init();
    NativeInterface::SetCompanion([this](std::string_view method, std::optional<std::string> argument) {
      // A call without an argument is written as the bare name, while an empty argument would
      // leave a trailing space, so the two can be told apart.
      calls.push_back(std::string(method) + (argument ? " " + *argument : ""));
      return answer;
    });
  }

  std::vector<std::string> calls;
  std::string answer;
};

TEST_F(BridgeCallTest, EachCallReachesTheCompanionByNameWithItsArgument) {
  InitMark::Instance().channel = "pubtest";
  NativeInterface::ReqNetWork();
  NativeInterface::SDKLogin();
  NativeInterface::WechatSwitchUser("u-9");
  NativeInterface::tryStartRealNameAuth();
  NativeInterface::PlayRewardAD();
  NativeInterface::PlayFullAD();
  NativeInterface::LaunchMiniProgram("pages/cs");
  NativeInterface::wechatImgShare("http://x/a.png", 1, nullptr);
  NativeInterface::wechatUrlShare("http://x", "题目", "说明", 0, nullptr);
  // The text sent is not always a copy of the call: PlayFullAD goes out as PlayInteractionAD on
  // this channel, and the url share puts the number before the title and the description.
  EXPECT_THAT(calls, ElementsAre("ReqNetWork", "SDKLogin", "WechatSwitchUser u-9", "tryStartRealNameAuth",
                                 "PlayRewardAD pretend-reward", "PlayInteractionAD pretend-interstitial",
                                 "LaunchMiniProgram pages/cs", "wechatImgShare http://x/a.png|1",
                                 "wechatUrlShare http://x|0|题目|说明"));
}

TEST_F(BridgeCallTest, SdkInitSendsTheChannelsRecordAndAChannelWithoutOneSendsNothing) {
  InitMark::Instance().channel = "markettest";
  NativeInterface::SDKInit();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0],
            R"(SDKInit {"adType":0,"adAppId":"pretend-ad-app","wechatAppID":"","gameID":"vantorix2-app"})");
  // That channel's adType 0 plays interstitials the other way.
  NativeInterface::PlayFullAD();
  EXPECT_EQ(calls.back(), "PlayFullAD pretend-interstitial");

  calls.clear();
  // A channel with no record has no ids to send, so all four calls below stop inside the bridge.
  InitMark::Instance().channel = "nowhere";
  NativeInterface::SDKInit();
  NativeInterface::PlayRewardAD();
  NativeInterface::PlayFullAD();
  NativeInterface::GotoAppStore();
  EXPECT_THAT(calls, IsEmpty());
  EXPECT_TRUE(Logged("channel is invalidate nowhere"));
}

TEST_F(BridgeCallTest, OnlyTheExactLowerCaseTrueAnswersTrue) {
  // "true " with a trailing space is refused too, so the text is compared as it comes, without
  // trimming.
  for (const auto& [text, expected] : std::vector<std::pair<std::string, bool>>{
           {"true", true}, {"True", false}, {"1", false}, {"", false}, {"true ", false}}) {
    answer = text;
    EXPECT_EQ(NativeInterface::IsWxAppInstalled(), expected) << text;
    EXPECT_EQ(NativeInterface::ReqIsHaveRecord(), expected) << text;
  }
}

TEST_F(BridgeCallTest, TheCompanionsSpinnerIsAskedForOncePerShowing) {
  NativeInterface::HideLoading();
  NativeInterface::ShowLoading();
  NativeInterface::ShowLoading();
  NativeInterface::HideLoading();
  NativeInterface::HideLoading();
  // Five calls make two: hiding with nothing shown is silent, and so are the second show and the
  // second hide. The showings are not counted, so one hide ends both.
  EXPECT_THAT(calls, ElementsAre("ShowLoading", "HideLoading"));
}

TEST_F(BridgeCallTest, AVerifiedPlayerAskingForRealNameGetsAToastAndNoCall) {
  InitMark::Instance().isRealName = true;
  NativeInterface::showRealNameView();
  driver.Frames(2);
  EXPECT_THAT(calls, IsEmpty());
  EXPECT_TRUE(driver.Sees("已完成实名认证"));
  InitMark::Instance().isRealName = false;
  NativeInterface::showRealNameView();
  EXPECT_THAT(calls, ElementsAre("showRealNameView"));
}

TEST_F(BridgeCallTest, APurchaseGoesOutWithThePaymentChosenAndNotAtAllWhenTheChooserIsClosed) {
  std::optional<int> chosen;
  // Stands in for the payment chooser. It reads chosen by reference when asked, so the empty value
  // means closed without a choice, and setting it to 1 later picks that payment.
  BridgeLinks::Instance().choosePayment = [&chosen]() -> Task<std::optional<int>> { co_return chosen; };
  NativeInterface::StartPurchase("vip_life");
  driver.Frames(2);
  EXPECT_THAT(calls, IsEmpty());
  // A closed chooser must not leave the waiting cover over the game.
  EXPECT_EQ(root().FindDescendant("Waiting"), nullptr);

  chosen = 1;
  NativeInterface::StartPurchase("vip_life");
  // The chosen payment is joined to the goods with a comma. No frame is needed first, since this
  // chooser answers without waiting.
  EXPECT_THAT(calls, ElementsAre("StartPurchase vip_life,1"));
}

TEST_F(BridgeCallTest, TheStoreJumpOpensTheMarketOrElseDownloadsTheChannelsPackage) {
  // Tracking writes into the same list as the companion's calls, which shows that the press is
  // reported before the jump is tried.
  BridgeLinks::Instance().track = [this](const std::string& event, const Json& properties) {
    calls.push_back(event + " " + properties.dump());
  };
  constexpr char kTracked[] = R"(hot_update {"step":"gotoStore"})";
  InitMark::Instance().channel = "markettest";
  // The companion says the market could not be opened, and the player is told so by a toast. No
  // download follows on this channel.
  answer = "false";
  NativeInterface::GotoAppStore();
  EXPECT_THAT(calls, ElementsAre(kTracked, "toMarket com.example.idiompuzzle.market\ncom.example.market"));
  driver.Frames(2);
  EXPECT_TRUE(driver.Sees("未从应用市场找到该游戏"));

  calls.clear();
  // This channel goes straight to its package, with no attempt at a market.
  InitMark::Instance().channel = "pubtest";
  NativeInterface::GotoAppStore();
  EXPECT_THAT(calls, ElementsAre(kTracked, "GetApk https://download.example.com/publish/tavmo_pubtest.apk"));

  // The press is reported even where there is nowhere to go.
  calls.clear();
  InitMark::Instance().channel = "nowhere";
  NativeInterface::GotoAppStore();
  EXPECT_THAT(calls, ElementsAre(kTracked));
}

}  // namespace
}  // namespace game
