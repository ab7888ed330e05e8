/*
 * Offers tips for a watched video and remembers the day they were taken. Show opens the popup and
 * polls a shared result, which the video and close handlers set before they destroy the popup. A
 * watched video is reported, credited to the player, stamped with the server time and marked as
 * granted, while closing leaves the stamp alone. getIsChallengeToday later reads that stamp to
 * tell whether tips were already taken today.
 */
#include "modes/challenge/tip/check_tip_panel.h"

#include <fmt/format.h>

#include <charconv>

#include "config/config_mgr.h"
#include "data/local_storage.h"
#include "data/player_data.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/fields.h"
#include "framework/events/game_global.h"
#include "framework/time/time_util.h"
#include "framework/windows/ui_manager.h"
#include "home/vip/vip_purchase_panel.h"
#include "net/requests/pastimes.h"
#include "platform_bridge/ads/video_manager.h"
#include "platform_bridge/ads/video_type.h"
#include "rewards/popup/item_node.h"
#include "rewards/popup/item_receive_layer.h"
#include "ui_toolkit/panels/on_show_ani.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

constexpr double kResultPoll = 0.016;
constexpr int kTips = 2;
constexpr int kMemberTips = 4;
// The report always says 2: a member's doubling stays on this side.
constexpr int kReportedTips = 2;
constexpr Vec2 kWithBubble{560, 473};
constexpr Vec2 kWithoutBubble{560, 350};

// Kept outside the popup, so the outcome can still be read once the popup's node is destroyed.
// There is one for all showings, so it can serve only one at a time.
struct Showing {
  int result = CheckTipPanel::Open;
};

Showing& Current() { return Singleton<Showing>(); }

int64_t StoredStamp() {
  const std::string text =
      Engine::Instance().preferences().GetString(LocalStorage::ChallengeNoEnergyTip, LocalStorage::NullValue);
  int64_t stamp = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), stamp);
  // The whole text has to be a number: "120" gives 120, while "120x", an empty text or a value too
  // large for 64 bits gives 0, which getIsChallengeToday takes as no stamp.
  return error == std::errc() && end == text.data() + text.size() ? stamp : 0;
}

}  // namespace

REGISTER_COMPONENT(CheckTipPanel);

Task<bool> CheckTipPanel::Show() {
  // Reset before the popup opens, or a Granted left from an earlier showing would end the wait
  // below at once and return true.
  Current().result = Open;
  const Ref<Node> popup = co_await UIManager::ShowUI(kPath);
  // A popup swept away with the others counts as closed, so the start goes on.
  co_await Until([&] { return Current().result != Open || !popup; }, kResultPoll);
  co_return Current().result == Granted;
}

bool CheckTipPanel::getIsChallengeToday() {
  const int64_t stamp = StoredStamp();
  return stamp > 0 && TimeUtil::IsToday(stamp);
}

void CheckTipPanel::SetChallengeTime() {
  Engine::Instance().preferences().SetString(LocalStorage::ChallengeNoEnergyTip,
                                             std::to_string(TimeUtil::ServerTime()));
}

int CheckTipPanel::TipsOnOffer() { return PlayerData::Instance().IsVIP() ? kMemberTips : kTips; }

Task<> CheckTipPanel::OnShowAsync(std::any) {
  Init();
  co_await animation->PlayOnShowAnimation();
}

void CheckTipPanel::Init() {
  // Membership can change while the popup is open, so the bubble, the size and the counts are
  // worked out again on each change of user data.
  Events().OnUserDataChange.Add(this, &CheckTipPanel::RefreshBubble);
  RefreshBubble();
}

void CheckTipPanel::RefreshBubble() {
  const bool bubble = ConfigMgr::Instance().GetOnlineConf().isVIPOpen() && !PlayerData::Instance().IsVIP();
  bubbleVIP->SetActive(bubble);
  groupAll->SetSize(bubble ? kWithBubble : kWithoutBubble);
  const int tips = TipsOnOffer();
  labelCount->SetText(fmt::format("提示x{}", tips));
  labelDesc->SetText(fmt::format("观看广告领取提示x{}\n飞速完成挑战", tips));
}

void CheckTipPanel::SyncTipCount(int count) {
  Requets::BonusStaff report;
  report.uid = PlayerData::Instance().GetUidStr();
  report.type = std::string(Requets::Const::BonusStaffType::TIP_CNT);
  report.num = count;
  report.isVideo = true;
  report.Send();
}

void CheckTipPanel::ShowReward(int count) {
  ItemReceiveLayer::Show(ItemReceiveData{.node = ItemNode::ParseOneItem(ItemType::Tip, count)}, {});
}

void CheckTipPanel::OnBtnClick() { WatchVideo(); }

Task<> CheckTipPanel::WatchVideo() {
  // A second tap while the video plays would pay twice.
  if (std::exchange(watching_, true)) co_return;
  const bool watched = co_await VideoManager::playRewardVideo(VideoType::TipBeforeChallenge, true);
  // Cleared whether or not the video was watched through, so that the player can try again after a
  // failed one.
  watching_ = false;
  LogInfo("ChallengerLayer2:{}", watched ? "True" : "False");
  if (!watched) co_return;
  SyncTipCount(kReportedTips);
  // The count is read after the video, so it follows the membership at this moment: a member gets
  // 4 here while the report above says 2.
  PlayerData::Instance().AddTipCnt(TipsOnOffer(), true);
  SetChallengeTime();
  // If the popup went with the result still Open, Show would return false although the tips were
  // paid.
  Current().result = Granted;
  node().Destroy();
}

void CheckTipPanel::OnCloseClick() {
  Current().result = Closed;
  node().Destroy();
}

void CheckTipPanel::OnBubbleClick() { VIPPurchasePanel::Show(VIPType::Life); }

void CheckTipPanel::Describe(Fields& fields) {
  fields.Part("groupAll", groupAll);
  fields.Part("bubbleVIP", bubbleVIP);
  fields.Part("labelCount", labelCount);
  fields.Part("labelDesc", labelDesc);
  fields.Sibling("animation", animation);
  fields.Action("OnBtnClick", this, &CheckTipPanel::OnBtnClick);
  fields.Action("OnCloseClick", this, &CheckTipPanel::OnCloseClick);
  fields.Action("OnBubbleClick", this, &CheckTipPanel::OnBubbleClick);
}

}  // namespace game
