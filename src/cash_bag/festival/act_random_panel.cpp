/*
 * Runs the festival draw window from opening to closing: it shows the prizes, sends the draw
 * request, spins the carousel to the result and hands the prize to the reward popup. Coins, cost
 * and won prizes live in PlayerData and are read anew at each refresh, while the prize table is
 * copied from the online configuration on opening. RefreshView must have filled the carousel
 * before Spin can find an item. clickAable gates both buttons while a draw or the closing
 * animation runs.
 */
#include "cash_bag/festival/act_random_panel.h"

#include <nlohmann/json.hpp>

#include "cash_bag/festival/act_reward_item.h"
#include "cash_bag/festival/festival_prizes.h"
#include "config/config_mgr.h"
#include "data/local_setting.h"
#include "data/player_data.h"
#include "data/red_dot_mgr.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/task/wait.h"
#include "framework/events/game_global.h"
#include "framework/json/json_extensions.h"
#include "framework/time/time_util.h"
#include "framework/util/common_utils.h"
#include "framework/windows/ui_manager.h"
#include "net/requests/pastimes.h"
#include "platform_bridge/analytics/track_util.h"
#include "puzzle/level/in_game.h"
#include "rewards/popup/item_receive_layer.h"
#include "ui_toolkit/buttons/only_one_click_button.h"
#include "ui_toolkit/effects/loop_effects.h"
#include "ui_toolkit/lists/infinite_scroll.h"
#include "ui_toolkit/panels/on_show_ani.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

constexpr double kAfterReveal = 1.0;
constexpr int kEndedToastMs = 2000;

// The draw's reply. cost and coin replace the held values, lotteryResult is a key into
// config.lottery, and exts is passed on to festival::Rewards when the popup is built.
struct FestivalResultData {
  int cost = 0;
  int coin = 0;
  std::vector<int> exts;
  std::string lotteryResult;
  std::vector<std::string> gainList;

  void DescribeJson(JsonFields& json) { JSON_FIELDS(json, cost, coin, exts, lotteryResult, gainList); }
};

// One flag for the whole program, so that isShowing can answer without a panel instance.
struct Showing {
  bool value = false;
};
bool& ShowingFlag() { return Singleton<Showing>().value; }

// A missing reply, a reply without "data" and data that does not fit the record all end as none,
// so Draw has a single failure path.
std::optional<FestivalResultData> ResultOf(const CommonUtils::Reply& reply) {
  if (!reply) return std::nullopt;
  const auto data = reply->find("data");
  if (data == reply->end()) return std::nullopt;
  try {
    return JsonExtensions::FromJson<FestivalResultData>(*data);
  } catch (const JsonError& error) {
    LogWarning("The festival draw's reply does not read: {}", error.what());
    return std::nullopt;
  }
}

}  // namespace

REGISTER_COMPONENT(ActRandomPanel);

Task<> ActRandomPanel::Show() {
  PlayerData& player = PlayerData::Instance();
  if (!player.festivalInfo) co_await player.SyncFestivalData(true);
  if (!player.festivalInfo) co_return;
  co_await UIManager::ShowUI(UIPATH);
}

bool ActRandomPanel::isShowing() { return ShowingFlag(); }

Task<> ActRandomPanel::OnShowAsync(std::any /*args*/) {
  // This exit comes before the flag is raised. OnDestroy then finds it down and does not raise
  // OnFlowAdState(true) without the matching false.
  if (!PlayerData::Instance().festivalInfo) {
    node().Destroy();
    co_return;
  }
  ShowingFlag() = true;
  Events().OnFlowAdState.Raise(false);
  config = ConfigMgr::Instance().GetOnlineConf().festival;
  // The carousel is filled, pictures included, before the opening animation starts. RefreshView
  // also sets the badge, but with the old visit time; hence the second RefreshBadge once the new
  // time is stored.
  co_await RefreshView(true);
  LocalSetting::Instance().set_lastFestivalTime(TimeUtil::ClientTime());
  RefreshBadge();
  co_await animation->PlayOnShowAnimation();
}

void ActRandomPanel::OnDestroy() {
  if (!ShowingFlag()) return;
  ShowingFlag() = false;
  Events().OnFlowAdState.Raise(true);
}

Task<> ActRandomPanel::RefreshView(bool refreshScroll) {
  const PlayerData& player = PlayerData::Instance();
  if (!player.festivalInfo) co_return;
  const FestivalInfoData& info = *player.festivalInfo;
  const bool complete = player.IsFestivalComplete();
  // A balance equal to the price is enough: 10 coins at a cost of 10 can draw, 9 cannot.
  const bool enough = info.coin >= info.cost;
  goBtn->node().SetActive(!complete);
  iconObj->SetActive(!complete);
  enoughObj->SetActive(enough);
  noEnoughObj->SetActive(!enough);
  if (enough) {
    enoughBtnLabel->SetText(config.name);
    enoughCountLabel->SetText(std::to_string(info.cost));
    goPulse->Play();
  } else {
    goPulse->Stop();
  }
  countLabel->SetText(std::to_string(info.coin));
  descLabel->SetText(config.title);
  // Completion is tested first, so a player who has won everything reads that even with coins left
  // for another draw.
  tipLabel->SetText(complete ? "您已获得所有奖励"
                    : enough ? "答题可收集"
                             : config.desc + "需要" + std::to_string(info.cost) + "个");
  // The box follows the text, so that a long tip is neither shrunk nor cut.
  tipLabel->node().SetSize({tipLabel->PreferredWidth(), 30});
  timeLabel->SetText(config.duration);
  RefreshBadge();
  // After a draw only the texts and buttons change. Rebuilding the carousel would replace the
  // items and lose the position it has just spun to.
  if (!refreshScroll) co_return;
  // Items and lotteryList share their index. An id the configuration lacks leaves its item without
  // data, and Spin later passes over such an item.
  rewardItems = scroll->Init<ActRewardItem>(static_cast<int>(info.lotteryList.size()));
  for (size_t i = 0; i < rewardItems.size(); ++i) {
    const std::string& id = info.lotteryList[i];
    const auto row = config.lottery.find(id);
    if (row == config.lottery.end()) {
      LogError("配置里未找到服务器返回id:{}", id);
      continue;
    }
    co_await rewardItems[i]->SetData(row->second);
  }
  scroll->AutoCenter(true);
}

// Opening the panel takes away the day's first reason for the badge; a draw that can be paid keeps it.
void ActRandomPanel::RefreshBadge() const {
  const PlayerData& player = PlayerData::Instance();
  const std::optional<FestivalInfoData>& info = player.festivalInfo;
  // With the panel opened today, 8 coins at a cost of 10 clear the badge and 12 keep it. Before
  // the day's first opening the coins do not matter, as long as the festival is open and not
  // complete.
  const bool seenToday =
      TimeUtil::IsSameDay(LocalSetting::Instance().lastFestivalTime(), TimeUtil::ClientTime());
  RedDotMgr::Instance().Set(RedDotType::Festival, player.IsFestivalOpen() && !player.IsFestivalComplete() &&
                                                      (!seenToday || (info && info->coin >= info->cost)));
}

Task<> ActRandomPanel::OnGoClick() {
  if (!clickAable) co_return;
  TrackUtil::Track("click_page", {{"page", "festival_click"}});
  const std::optional<FestivalInfoData>& info = PlayerData::Instance().festivalInfo;
  // The same button serves both cases: without enough coins it sends the player off to collect
  // lanterns.
  if (!info || info->coin < info->cost) {
    LeaveForLanterns();
    co_return;
  }
  co_await Draw();
}

// The panel stays usable whatever the draw's end: a refusal, a reply that does not read, a prize it lacks.
Task<> ActRandomPanel::Draw() {
  clickAable = false;
  // The destructor gives the buttons back on every way out of Draw, including an exception. It
  // holds a Ref because the panel may be destroyed while the request or the animation is awaited.
  struct Usable {
    Ref<ActRandomPanel> panel;
    ~Usable() {
      if (panel) panel->clickAable = true;
    }
  } usable{Ref<ActRandomPanel>(this)};
  goPulse->Stop();
  Requets::FestivalLottery request;
  request.uid = PlayerData::Instance().uid;
  const auto result = ResultOf(co_await CommonUtils::CheckRequest(std::move(request), true, true, false));
  if (!result) {
    co_await RefreshView(false);
    co_return;
  }
  std::optional<FestivalInfoData>& held = PlayerData::Instance().festivalInfo;
  // The held state may be absent by the time the reply arrives; a fresh record then takes the new
  // values. They are stored before Spin because OnGet asks PlayerData whether the prize is won.
  FestivalInfoData& info = held ? *held : held.emplace();
  info.gainList = result->gainList;
  info.cost = result->cost;
  info.coin = result->coin;
  co_await Spin(result->lotteryResult);
  // The new balance appears only after the reveal, so that the labels do not change during the
  // spin.
  co_await RefreshView(false);
  const auto row = config.lottery.find(result->lotteryResult);
  // Without a row there is nothing to build the popup from. The balance and the won list are
  // already updated by then.
  if (row == config.lottery.end()) {
    LogError("配置里未找到服务器返回id:{}", result->lotteryResult);
    co_return;
  }
  ItemReceiveLayer::Show(festival::Rewards(row->second, result->exts), {0, 0});
}

// Without an item for the prize there is nothing to spin to.
Task<> ActRandomPanel::Spin(std::string result) {
  // The loop does not stop at a match, so of several items with the same lid the last becomes the
  // target.
  Ref<ActRewardItem> target;
  for (const Ref<ActRewardItem>& item : rewardItems) {
    if (!item) continue;
    const auto& data = item->data;
    if (data && data->lid == result) target = item;
  }
  if (!target) {
    LogError("The festival draw has no item for the prize {}", result);
    co_return;
  }
  co_await scroll->ScrollToItem(target);
  co_await target->OnGet();
  co_await Delay(kAfterReveal);
}

void ActRandomPanel::LeaveForLanterns() {
  // Closing is not awaited here: the toast or the level start does not wait for the animation to
  // end.
  Hide();
  if (config.timeLeft <= 0) {
    CommonUtils::ShowToast("活动已结束", kEndedToastMs);
    return;
  }
  const Ref<InGame>& level = InGame::instance();
  // A level already on screen only needs the panel out of the way; StartLevel is raised when there
  // is none.
  if (level && level->node().activeInHierarchy()) return;
  Events().StartLevel.Raise();
}

Task<> ActRandomPanel::OnCloseClick() {
  if (clickAable) co_await Hide();
}

Task<> ActRandomPanel::Hide() {
  // Set before the animation, so that a click during it starts neither a draw nor a second
  // closing.
  clickAable = false;
  co_await Regardless(animation->PlayOnCloseAnimation());
  node().Destroy();
}

void ActRandomPanel::Describe(Fields& fields) {
  fields.Part("descLabel", descLabel);
  fields.Part("tipLabel", tipLabel);
  fields.Part("timeLabel", timeLabel);
  fields.Part("countLabel", countLabel);
  fields.Part("enoughBtnLabel", enoughBtnLabel);
  fields.Part("enoughCountLabel", enoughCountLabel);
  fields.Part("enoughObj", enoughObj);
  fields.Part("noEnoughObj", noEnoughObj);
  fields.Part("goBtn", goBtn);
  fields.Part("goPulse", goPulse);
  fields.Part("iconObj", iconObj);
  fields.Part("scroll", scroll);
  fields.Sibling("animation", animation);
  fields.Action("OnGoClick", this, &ActRandomPanel::OnGoClick);
  fields.Action("OnCloseClick", this, &ActRandomPanel::OnCloseClick);
}

}  // namespace game
