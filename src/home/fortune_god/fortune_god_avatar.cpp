/*
 * Draws the fortune god for the player's rank and plays the rise to a new one. Refresh compares
 * the rank with the one last drawn and swaps figure and name only on a change, then updates or
 * clears the online bag's info. UpgradeAvatar raises the rank in the player's data first, shows
 * the reward popup for rank 1, and only then raises the upgrade event and plays the animation.
 * While that popup is up, revealing_ keeps Refresh from drawing the new figure early.
 */
#include "home/fortune_god/fortune_god_avatar.h"

#include "cash_bag/online/online_red_bag.h"
#include "cash_bag/online/online_red_bag_icon.h"
#include "config/config_mgr.h"
#include "data/item_const.h"
#include "data/player_data.h"
#include "data/progress/progress_links.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/core/scoped_flag.h"
#include "engine/layout/layout.h"
#include "engine/scene/fields.h"
#include "engine/task/wait.h"
#include "engine/ui/label.h"
#include "framework/assets/assets_manager.h"
#include "framework/events/game_global.h"
#include "framework/util/game_util.h"
#include "rewards/popup/item_receive_layer.h"
#include "ui_toolkit/touch/disable_touch.h"

namespace game {
namespace {

constexpr char kRise[] = "Assets/Res/UI/Effect/upgrade.figure";
constexpr float kPopIn = 0.5f;
// The online-time bags come from the third level on.
constexpr int kOnlineBagLevel = 2;

// The column of light; answers once it has played, or at once when it cannot be shown.
Task<> PlayRise(Node& parent) {
  const auto figure = AssetsManager::Load<FigureAsset>(kRise);
  if (!figure) {
    LogError("no effect at {}", kRise);
    co_return;
  }
  Node& effect = parent.AddChild("rise");
  Animator& animator = effect.Add<Animator>();
  animator.SetFigure(figure);
  co_await GameUtil::PlaySkeletonAniAsync(animator, "upgrade");
  effect.Destroy();
}

}  // namespace

REGISTER_COMPONENT(FortuneGodAvatar);

void FortuneGodAvatar::Refresh() {
  // The bag's info is still updated during the reveal; only the figure waits.
  if (!revealing_) UpdateAvatar();
  UpdateRedIcon();
}

void FortuneGodAvatar::UpdateAvatar() {
  const int level = PlayerData::Instance().fortuneGodLevel;
  // shownLevel_ starts at -1, so the first call gets through even at rank 0, where the name and
  // tap area must be hidden.
  if (level == shownLevel_) return;
  const ConfFortuneGod* rank = ConfigMgr::Instance().GetFortuneGodConf(level);
  GameUtil::SetActiveEx(*nameBg, rank != nullptr);
  GameUtil::SetActiveEx(*godArea, rank != nullptr);
  if (!rank) {
    GameUtil::DestroySceneObject(god_);
    shownLevel_ = level;
    return;
  }
  // Not tried again for this rank, whatever happens below.
  shownLevel_ = level;
  const std::string path = "Assets/Res/UI/Home/FortuneGods/" + rank->res + ".ui";
  const LayoutPtr layout = AssetsManager::Load<Layout>(path);
  if (!layout) {
    LogError("no fortune god at {}; the one before stays", path);
    return;
  }
  // Removed only now that the new layout has loaded, so a failed load never leaves the place
  // empty.
  GameUtil::DestroySceneObject(god_);
  Node& god = layout->Instantiate(*godBase);
  god.SetLocalPosition({});
  god_ = Ref(god);
  nameLabel->SetText(rank->name);
}

void FortuneGodAvatar::UpdateRedIcon() {
  const PlayerData& player = PlayerData::Instance();
  if (player.IsFortuneGodOpen() && player.fortuneGodLevel > 0 && player.level > kOnlineBagLevel) {
    OnlineRedBag::UpdateOnlineRedBagInfo();
  } else {
    OnlineRedBag::ClearRedBagInfo();
  }
}

Task<> FortuneGodAvatar::UpgradeAvatar() {
  PlayerData& player = PlayerData::Instance();
  // Tested before the rank is raised: a second call during the popup must not take another rank.
  if (revealing_) co_return;
  // Raised at once, so that the claim of the popup does not read the old rank back from the server.
  if (!player.UpgradeFortuneGodLevel()) co_return;
  const auto& reward = ProgressLinks::Instance().showReceivedItems;
  if (player.fortuneGodLevel == 1 && reward) {
    // Held for this block only. It is released before the upgrade event below, so the refresh that
    // the event starts may draw the figure.
    const ScopedFlag hold(revealing_);
    co_await reward({{static_cast<int>(ItemType::FortuneGod), 1, ""}}, node().worldPosition());
    co_await Until([] { return ItemReceiveLayer::instance() == nullptr; });
  }
  co_await PlayUpgradeAni();
}

Task<> FortuneGodAvatar::PlayUpgradeAni() {
  Events().OnFortuneGodUpgrade.Raise();
  // The home screen's refresh draws it too, unless a cash bag holds that refresh up.
  UpdateAvatar();
  if (god_) {
    // The figure's own scale is kept as the target, since it need not be 1. The tween is not
    // awaited and plays together with the column of light.
    const Vec2 full = god_->scale;
    god_->scale = {0, 0};
    ScaleTo(*god_, full, kPopIn).SetEase(Ease::OutBack);
  }
  co_await PlayRise(*godBase);
}

Task<> FortuneGodAvatar::OnClickFortuneGod() {
  const DisableTouch block;
  LogInfo("OnClickFortuneGod");
  co_await icon->OnIconClick();
}

void FortuneGodAvatar::Describe(Fields& fields) {
  fields.Part("godBase", godBase);
  fields.Part("nameLabel", nameLabel);
  fields.Part("nameBg", nameBg);
  fields.Part("godArea", godArea);
  fields.Part("icon", icon);
  fields.Action("OnClickFortuneGod", this, &FortuneGodAvatar::OnClickFortuneGod);
}

}  // namespace game
