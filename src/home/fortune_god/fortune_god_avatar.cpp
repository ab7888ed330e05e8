#include "home/fortune_god/fortune_god_avatar.h"

#include "config/config_mgr.h"
#include "data/item_const.h"
#include "data/player_data.h"
#include "data/progress/progress_links.h"
#include "engine/animation/animator.h"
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

namespace game {
namespace {

constexpr char kRise[] = "Assets/Res/UI/Effect/upgrade.figure";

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
  if (!upgrading_) Draw();  // Else the rise draws the new rank when it comes.
}

void FortuneGodAvatar::Draw() {
  const int level = PlayerData::Instance().fortuneGodLevel;
  if (level == shownLevel_) return;
  const ConfFortuneGod* rank = ConfigMgr::Instance().GetFortuneGodConf(level);
  GameUtil::SetActiveEx(*nameBg, rank != nullptr);
  GameUtil::SetActiveEx(*godArea, rank != nullptr);
  if (!rank) {
    GameUtil::DestroySceneObject(god_);
    shownLevel_ = level;
    return;
  }
  const std::string path = "Assets/Res/UI/Home/FortuneGods/" + rank->res + ".ui";
  const LayoutPtr layout = AssetsManager::Load<Layout>(path);
  if (!layout) {
    LogError("no fortune god at {}; the one before stays", path);
    return;
  }
  GameUtil::DestroySceneObject(god_);
  god_ = Ref(layout->Instantiate(*godBase));
  nameLabel->SetText(rank->name);
  shownLevel_ = level;
}

Task<> FortuneGodAvatar::UpgradeAvatar() {
  PlayerData& player = PlayerData::Instance();
  if (upgrading_ || !player.CanFortuneGodUpgrade()) co_return;
  const ScopedFlag busy(upgrading_);
  const bool first = player.fortuneGodLevel == 0;
  // Raised at once, so that the claim of the popup does not read the old rank back from the server.
  player.UpgradeFortuneGodLevel();
  // The first one is revealed by the popup before it is drawn; refreshes meanwhile leave the sky as it was.
  const auto& reward = ProgressLinks::Instance().showReceivedItems;
  if (first && reward) {
    co_await reward({{static_cast<int>(ItemType::FortuneGod), 1, ""}}, node().worldPosition());
    co_await Until([] { return ItemReceiveLayer::instance() == nullptr; });
  }
  Draw();
  co_await PlayRise(*godBase);
  Events().OnFortuneGodUpgrade.Raise();
}

void FortuneGodAvatar::Describe(Fields& fields) {
  fields.Part("godBase", godBase);
  fields.Part("nameLabel", nameLabel);
  fields.Part("nameBg", nameBg);
  fields.Part("godArea", godArea);
}

}  // namespace game
