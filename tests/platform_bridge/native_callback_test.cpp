/*
 * Feeds messages to NativeCallback as the phone's side would and checks what each sets off in the
 * game. Post queues a message for the next frame, while Deliver handles it at once, so tests that
 * use Deliver can check the outcome on the following line. Payloads are plain text, and one that
 * cannot be read counts as a failure instead of being dropped, so whoever waits for a result still
 * gets one. A handler set in BridgeLinks receives the message's content directly; the fixture
 * records the events raised for purchases, restores and real-name changes.
 */
#include "platform_bridge/native_callback.h"

#include "data/init_mark.h"
#include "framework/events/game_global.h"
#include "platform_bridge/app_manager.h"
#include "platform_bridge/bridge_links.h"
#include "platform_bridge/native_interface.h"
#include "support/window_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BridgeMessageTest : public test::WindowTest {
 protected:
  BridgeMessageTest() {
    Events().OnPurchaseResult.Add(
        &root(), [this](const std::string& goods, bool success) { purchases.emplace_back(goods, success); });
    Events().OnRestorePurchaseResult.Add(&root(), [this](bool success) { restores.push_back(success); });
    Events().OnRealNameChanged.Add(&root(), [this] { ++realNameChanges; });
  }

  std::vector<std::pair<std::string, bool>> purchases;
  std::vector<bool> restores;
  int realNameChanges = 0;
};

TEST_F(BridgeMessageTest, APostedMessageReachesItsHandlerOnTheNextFrameInOrder) {
  std::vector<std::string> heard;
  BridgeLinks::Instance().videoComplete = [&heard](const std::string& result) { heard.push_back(result); };
  NativeCallback::Post("OnVideoComplete", "true");
  NativeCallback::Post("OnVideoComplete", "40004");
  // An unknown name is logged and otherwise ignored; it does not disturb the two messages queued
  // before it.
  NativeCallback::Post("NoSuchMessage", "x");
  EXPECT_THAT(heard, IsEmpty());
  driver.Frames(1);
  EXPECT_THAT(heard, ElementsAre("true", "40004"));
  EXPECT_TRUE(Logged("no message NoSuchMessage"));
}

TEST_F(BridgeMessageTest, WithoutACompanionThePermissionIsGrantedOnTheNextFrame) {
  NativeInterface::SetCompanion(nullptr);
  std::vector<bool> answers;
  // With no companion to ask, the bridge answers by itself, yet still not inside the call, so
  // callers meet the same timing either way.
  NativeInterface::CheckPermission([&answers](bool granted) { answers.push_back(granted); });
  EXPECT_THAT(answers, IsEmpty());
  driver.Frames(1);
  EXPECT_THAT(answers, ElementsAre(true));
  // Only the exact text grants it; the callback stays for the next answer.
  NativeCallback::Deliver("onPermission", "True");
  NativeCallback::Deliver("onPermission", "true");
  EXPECT_THAT(answers, ElementsAre(true, false, true));
}

TEST_F(BridgeMessageTest, PurchaseResultsThatDoNotReadCountAsFailures) {
  // A success needs three fields and a code that reads as 0. So "vip_life,0" fails for want of a
  // message and "vip_life,,ok" for want of a code, while further commas after the third field do
  // no harm. The goods' name is passed on even when the rest cannot be read.
  const std::vector<std::pair<std::string, std::pair<std::string, bool>>> cases = {
      {"vip_life,0,ok", {"vip_life", true}},
      {"vip_life,0,ok,with a comma", {"vip_life", true}},
      {"vip_life,-30002,cancelled", {"vip_life", false}},
      {"vip_life,-30003,later", {"vip_life", false}},
      {"vip_life,zero,ok", {"vip_life", false}},
      {"vip_life,0", {"vip_life", false}},
      {"vip_life,,ok", {"vip_life", false}},
      {"vip_life", {"vip_life", false}},
      {"", {"", false}},
  };
  for (const auto& [payload, expected] : cases) {
    // Emptied for each payload, so that every one must raise exactly one event.
    purchases.clear();
    NativeCallback::Deliver("PurchaseResult", payload);
    EXPECT_THAT(purchases, ElementsAre(expected)) << payload;
  }
}

TEST_F(BridgeMessageTest, RestoreResultsThatDoNotReadCountAsFailuresAndARestoreAlwaysAnswers) {
  // There is no goods field here: the code comes first and a message must follow it, which is why
  // "0" alone is a failure.
  for (const auto& [payload, expected] : std::vector<std::pair<std::string, bool>>{{"0,ok", true},
                                                                                   {"0,ok,more", true},
                                                                                   {"5,denied", false},
                                                                                   {"0", false},
                                                                                   {"", false},
                                                                                   {"x,y", false}}) {
    restores.clear();
    NativeCallback::Deliver("RestorePurchasesResult", payload);
    EXPECT_THAT(restores, ElementsAre(expected)) << payload;
  }
  restores.clear();
  NativeInterface::SetCompanion(nullptr);
  // No companion will ever answer this restore, so the bridge reports the failure on the next
  // frame and nobody is left waiting.
  NativeInterface::RestorePurchase();
  driver.Frames(1);
  EXPECT_THAT(restores, ElementsAre(false));
}

TEST_F(BridgeMessageTest, ThePurchaseManagerTakesTheFieldsWhenItIsThere) {
  std::vector<std::string> heard;
  BridgeLinks::Instance().purchaseResult = [&heard](const std::string& goods, int code,
                                                    const std::string& msg) {
    heard.push_back(goods + "|" + std::to_string(code) + "|" + msg);
  };
  NativeCallback::Deliver("PurchaseResult", "gift_study,-30003,late,really");
  NativeCallback::Deliver("PurchaseResult", "gift_study,abc");
  // The first payload splits into goods, code and message, and the text after the third comma is
  // dropped. The second has no readable code, so the handler gets -1 with a fixed message.
  EXPECT_THAT(heard, ElementsAre("gift_study|-30003|late", "gift_study|-1|unreadable result"));
  // With the handler set, the general purchase event is not raised as well; otherwise one result
  // would be dealt with twice.
  EXPECT_THAT(purchases, IsEmpty());
}

TEST_F(BridgeMessageTest, TheNetworkReportClearsTheFlagButOnlyTheHandshakeSetsIt) {
  InitMark& mark = InitMark::Instance();
  // Starts as true so that the first report can show it leaves a set flag alone. The last report
  // shows that "true" does not bring back a cleared one.
  mark.hasNetwork = true;
  NativeCallback::Deliver("NetworkResp", "true");
  EXPECT_TRUE(mark.hasNetwork);
  NativeCallback::Deliver("NetworkResp", "false");
  EXPECT_FALSE(mark.hasNetwork);
  NativeCallback::Deliver("NetworkResp", "true");
  EXPECT_FALSE(mark.hasNetwork);
}

TEST_F(BridgeMessageTest, RealNameStateFollowsThePayloadAndNeverRewards) {
  int rewards = 0;
  BridgeLinks::Instance().showRealNameReward = [&rewards](int, bool) -> Task<> {
    ++rewards;
    co_return;
  };
  InitMark& mark = InitMark::Instance();
  NativeCallback::Deliver("RealNameState", "true");
  EXPECT_TRUE(mark.isRealName);
  NativeCallback::Deliver("RealNameShow", "true");
  NativeCallback::Deliver("RealNameShow", "false");
  EXPECT_FALSE(mark.isRealName);
  // One change is raised per message, even for the second, which finds the player already
  // verified.
  EXPECT_EQ(realNameChanges, 3);
  // The reward display is a task that could start later, so time passes before the count is
  // checked.
  driver.Wait(1);
  EXPECT_EQ(rewards, 0);
}

TEST_F(BridgeMessageTest, AFailedMiniProgramOpensTheCustomerServiceAlert) {
  std::vector<std::string> calls;
  // Notes the method's name and answers with an empty string. The name arrives as a view and is
  // copied into the list.
  NativeInterface::SetCompanion([&calls](std::string_view method, const std::optional<std::string>&) {
    calls.emplace_back(method);
    return std::string();
  });
  NativeCallback::Deliver("LaunchMiniProgramResult", "true");
  NativeCallback::Deliver("LaunchMiniProgramResult", "");
  NativeCallback::Deliver("LaunchMiniProgramResult", "True");
  // Three results but two alerts: the exact "true" is a success, while the empty text and "True"
  // count as failures.
  EXPECT_THAT(calls, ElementsAre("ShowCSAlert", "ShowCSAlert"));

  // Customer service and the community both point to the group.
  AppManager::SetCommunityGroup("123456");
  AppManager::LaunchCommunity();
  driver.Until("QQ群号: 123456");
}

}  // namespace
}  // namespace game
