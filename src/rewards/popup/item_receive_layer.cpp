#include "rewards/popup/item_receive_layer.h"

#include <algorithm>

#include "data/player_data.h"
#include "engine/scene/fields.h"
#include "engine/task/wait.h"
#include "engine/ui/image.h"
#include "framework/events/game_global.h"
#include "framework/sound/sound_effect_manager.h"
#include "framework/util/common_utils.h"
#include "framework/windows/ui_manager.h"
#include "net/login/app_login_manager.h"
#include "platform_bridge/ads/video_manager.h"
#include "rewards/popup/double_grant.h"
#include "rewards/popup/item_receive_links.h"
#include "ui_toolkit/buttons/only_one_click_button.h"
#include "ui_toolkit/panels/on_show_ani.h"
#include "ui_toolkit/screen/logic_screen.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

struct PopupStatics {
  Ref<ItemReceiveLayer> instance;
  // Videos for a double still playing, whose grant the end of the queue waits for.
  int videosPlaying = 0;
};

PopupStatics& Statics() { return Singleton<PopupStatics>(); }

struct VideoPlaying {
  VideoPlaying() { ++Statics().videosPlaying; }
  ~VideoPlaying() { --Statics().videosPlaying; }
  VideoPlaying(const VideoPlaying&) = delete;
  VideoPlaying& operator=(const VideoPlaying&) = delete;
};

void PlayPrizeSound() { SoundEffectManager::instance().PlaySoundEffect(ItemReceiveLayer::kSound, 1, false); }

// Free, so that a video watched to its end pays even when the popup has gone meanwhile.
Task<bool> WatchForDouble(ItemReceiveData entry) {
  const VideoPlaying playing;
  if (!co_await VideoManager::playRewardVideo(entry.videoType, true)) co_return false;
  const int count = entry.node.count;
  GrantDoubleExtra(entry.node.type, RewardQueue::ExtraOfDouble(count, PlayerData::Instance().IsVIP()));
  co_return true;
}

}  // namespace

REGISTER_COMPONENT(ItemReceiveLayer);

Task<> ItemReceiveLayer::Show(ItemReceiveData data, Vec2 position, std::function<void()> completeCallback) {
  std::vector<ItemReceiveData> list;
  list.push_back(std::move(data));
  return Show(std::move(list), position, std::move(completeCallback));
}

Task<> ItemReceiveLayer::Show(std::vector<ItemReceiveData> data, Vec2 position,
                              std::function<void()> completeCallback) {
  RewardQueue::Instance().Add(std::move(data));
  if (!instance()) ShowSelf(position, std::move(completeCallback));
  co_return;
}

void ItemReceiveLayer::ShowSelf(Vec2 position, std::function<void()> completeCallback) {
  Node* window = UIManager::ShowUISync(kLayout, std::move(completeCallback));
  if (!window) return;
  // Moved towards where the reward came from, but never so far that its title or buttons leave the screen
  // (the fortune god's avatar sits at the top of the home).
  float y = position.y;
  if (const Node* content = window->Find("groupAll")) {
    const Rect inWindow = content->rect();
    const float half = static_cast<float>(LogicScreen::height()) * 0.5f;
    y = std::min(y, half - inWindow.max.y);
    y = std::max(y, -half - inWindow.min.y);
  }
  window->SetWorldPosition({window->worldPosition().x, y});
}

ItemReceiveLayer* ItemReceiveLayer::instance() {
  ItemReceiveLayer* open = Statics().instance.get();
  return open && !open->finished_ ? open : nullptr;
}

void ItemReceiveLayer::OnCreate() { Events().OnUserDataChange.Add(this, &ItemReceiveLayer::RefreshVIPBtn); }

void ItemReceiveLayer::OnDestroy() {
  Events().OnUserDataChange.RemoveAll(this);
  if (Statics().instance.get() == this) Statics().instance = nullptr;
}

Task<> ItemReceiveLayer::OnShowAsync(std::any args) {
  if (auto* callback = std::any_cast<std::function<void()>>(&args)) completeCallback = std::move(*callback);
  Statics().instance = this;
  animation->OnInit();
  co_await showNode();
  // A queue with nothing worth showing has closed the window already.
  if (finished_) co_return;
  RefreshVIPBtn();
}

Task<> ItemReceiveLayer::showNode() {
  while (true) {
    std::optional<RewardQueue::Taken> next = RewardQueue::Instance().Next();
    if (!next) {
      FinishQueue();
      co_return;
    }
    const std::optional<EntryLook> look = EntryLook::Of(next->entry.node);
    if (!look) continue;
    shown_ = std::move(next);
    taken_ = false;
    SetButtonsClickable(true);
    Present(shown_->entry, *look);
    RefreshVIPBtn();
    co_await animation->PlayOnShowAnimation();
    co_return;
  }
}

void ItemReceiveLayer::FinishQueue() {
  shown_.reset();
  finished_ = true;
  if (Statics().instance.get() == this) Statics().instance = nullptr;
  node().Destroy();
  Finish(std::move(completeCallback));
}

Task<> ItemReceiveLayer::Finish(std::function<void()> completeCallback) {
  // The player may take the last entry while its video plays; the pull and the callback come after its pay.
  co_await Until([] { return Statics().videosPlaying == 0; });
  co_await Regardless(AppLoginManager::TrySyncKeyInfo());
  if (completeCallback) completeCallback();
  Events().OnFlowAdState.Raise(true);
}

void ItemReceiveLayer::OnBtnNormalClick() {
  if (!shown_ || taken_) return;
  TakeNormal();
}

Task<> ItemReceiveLayer::TakeNormal() {
  if (!shown_) co_return;
  taken_ = true;
  SetButtonsClickable(false);
  PlayPrizeSound();
  const ItemNode& node = shown_->entry.node;
  if (node.type == ItemType::Wife) {
    PlayerData::Instance().AddWife(node.count);
  } else {
    co_await checkAndFlyEnergy(node.count);
  }
  co_await Hide();
}

void ItemReceiveLayer::OnBtnDoubleClick() {
  // One video at a time: a second tap while it plays would pay twice.
  if (!shown_ || taken_ || videoFor_ != 0) return;
  PlayPrizeSound();
  TakeDouble(shown_->serial, shown_->entry);
}

// The other button stays live while the video plays. Its answer pays the entry that started it, once, and
// moves the popup on only if that entry is still on screen.
Task<> ItemReceiveLayer::TakeDouble(std::uint64_t serial, ItemReceiveData entry) {
  videoFor_ = serial;
  const bool earned = co_await WatchForDouble(entry);
  videoFor_ = 0;
  if (!earned || !OnScreen(serial)) co_return;
  taken_ = true;
  SetButtonsClickable(false);
  co_await checkAndFlyEnergy(2 * entry.node.count);
  co_await Hide();
}

void ItemReceiveLayer::OnBtnToBeVIPClick() {
  if (const auto& show = ItemReceiveLinks::Instance().showLifeMembership) show();
}

Task<> ItemReceiveLayer::checkAndFlyEnergy(int count) {
  if (!shown_) co_return;
  const ItemReceiveData& entry = shown_->entry;
  if (!entry.needFly || !entry.transformTo) co_return;
  co_await CommonUtils::FlyReward(entry.node.type, count, groupContent, entry.transformTo);
}

Task<> ItemReceiveLayer::Hide() {
  co_await animation->PlayOnCloseAnimation();
  if (rewardObj->childCount() > 0) rewardObj->child(0).Destroy();
  shown_.reset();
  co_await showNode();
}

void ItemReceiveLayer::Describe(Fields& fields) {
  fields.Part("groupTitle", groupTitle);
  fields.Part("groupContent", groupContent);
  fields.Part("imgTitle", imgTitle);
  fields.Part("labelViceTitle", labelViceTitle);
  fields.Part("imgIcon", imgIcon);
  fields.Part("rewardObj", rewardObj);
  fields.Part("labelCount", labelCount);
  fields.Part("btnNormal", btnNormal);
  fields.Part("btnDouble", btnDouble);
  fields.Part("btnToBeVIP", btnToBeVIP);
  fields.Part("wifeName", wifeName);
  fields.Part("wordGroup", wordGroup);
  fields.Part("wordLabel", wordLabel);
  fields.Sibling("animation", animation);
  fields.Action("OnBtnNormalClick", this, &ItemReceiveLayer::OnBtnNormalClick);
  fields.Action("OnBtnDoubleClick", this, &ItemReceiveLayer::OnBtnDoubleClick);
  fields.Action("OnBtnToBeVIPClick", this, &ItemReceiveLayer::OnBtnToBeVIPClick);
}

}  // namespace game
