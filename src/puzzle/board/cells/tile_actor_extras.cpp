/*
 * Builds and plays the extras attached to a cell: one cash bag and one special item, each kept in
 * its own reference. Both are instantiated outside the cell's node and placed by world position,
 * so they do not follow the cell by themselves. Each looks at whether the other exists to choose
 * its side. The bag is opened at the end of the cell's right animation.
 */
#include "data/player_data.h"
#include "data/progress/progress_links.h"
#include "engine/animation/tweens.h"
#include "engine/layout/layout.h"
#include "framework/assets/assets_manager.h"
#include "puzzle/board/board_links.h"
#include "puzzle/board/cells/special_item.h"
#include "puzzle/board/cells/tile_actor.h"
#include "puzzle/board/tiles_manager.h"

// The level's cash bag, which one blank may carry, and the items of the special levels.
namespace game {
namespace {

constexpr char kRedBagLayout[] = "Assets/Res/UI/RedBag/Redbag.ui";
constexpr Vec2 kItemOffset{-30, 20};
// Where the second of a cash bag and an ingot on one cell sits, so that neither hides the other.
constexpr Vec2 kSecondItemOffset{30, 20};
constexpr Vec2 kBossOffset{-30, 30};

// An unset link counts as no bag pending.
bool LevelBagPending() {
  const auto& links = ProgressLinks::Instance();
  return links.getBagInfo && links.getBagInfo("level").has_value();
}

// Null for any other mod, which makes SpecialAppear end without creating anything.
const char* SpecialLayout(int mod) {
  switch (static_cast<SpecialLevelMod>(mod)) {
    case SpecialLevelMod::Diamond: return "Assets/Res/UI/InGamePrefabs/SpecialLevel/GoldBubble.ui";
    case SpecialLevelMod::Boss: return "Assets/Res/UI/InGamePrefabs/SpecialLevel/BossBubble.ui";
    case SpecialLevelMod::Festival: return "Assets/Res/UI/Activities/FestivalBubble5.ui";
    default: return nullptr;
  }
}

}  // namespace

void TileActor::ShowRedbag() {
  const LayoutPtr layout = AssetsManager::Load<Layout>(kRedBagLayout);
  Node* board = node().parent() ? node().parent()->parent() : nullptr;
  if (!layout || !board) return;
  // Hangs the bag under the board's "bgTop" when there is one, otherwise beside the cell under its
  // parent.
  Node* top = board->Find("bgTop");
  Node& bag = layout->Instantiate(top ? *top : *node().parent());
  bag.SetActive(!LevelBagPending() && PlayerData::Instance().GetLevelRedBagInfo().has_value());
  // For a cell at (100, 100) the bag sits at (70, 120), or at (130, 120) when a special item is
  // there already.
  bag.SetWorldPosition(node().worldPosition() + (specialObj_ ? kSecondItemOffset : kItemOffset));
  bag.scale = {originScale_, originScale_};
  // Kept even when the bag is inactive, so PerformState does not build another on each redraw.
  redBagObj_ = bag;
}

Task<> TileActor::OpenRedbag() {
  if (!redBagObj_) co_return;
  hasRedbag = false;
  // The local reference survives ForgetDecorations clearing the member during the waits below. It
  // is tested again after them because the node itself may have been destroyed.
  const Ref<Node> bag = redBagObj_;
  if (LevelBagPending()) {
    bag->SetActive(true);
    ScaleTo(*bag, 1.5f, 0.3f).SetEase(Ease::OutBack);
    // Outlasts the 0.3 second scaling, so the bag has its full size before it flies.
    co_await Delay(0.4);
    Node* icon = BoardLinks::Instance().redbagIcon ? BoardLinks::Instance().redbagIcon() : nullptr;
    if (bag && icon) co_await MoveWorldTo(*bag, icon->worldPosition(), 0.75f).SetEase(Ease::OutSine);
  } else if (bag->activeSelf()) {
    // Taken before ClearLevelRedInfo below, while the player's bag info is still in place.
    if (const auto& take = BoardLinks::Instance().takeLevelRedBag) take();
  }
  PlayerData::Instance().ClearLevelRedInfo();
  if (bag) bag->Destroy();
  hasRedbag = false;
  redBagObj_ = nullptr;
}

Task<> TileActor::SpecialAppear(int mod, Ref<ISpecialItemBase> /*lastSpecialItem*/) {
  const char* path = SpecialLayout(mod);
  const LayoutPtr layout = path ? AssetsManager::Load<Layout>(path) : nullptr;
  // Items live under the manager's groupSpecial, so a cell without a manager or that node shows
  // none.
  if (!layout || !manager || !manager->groupSpecial) co_return;
  Node& made = layout->Instantiate(*manager->groupSpecial);
  const bool boss = mod == static_cast<int>(SpecialLevelMod::Boss);
  made.SetWorldPosition(node().worldPosition() + (boss         ? kBossOffset
                                                  : redBagObj_ ? kSecondItemOffset
                                                               : kItemOffset));
  specialObj_ = made.Get<ISpecialItemBase>();
  if (!specialObj_) co_return;
  // Only the festival's lantern is waited for.
  if (mod == static_cast<int>(SpecialLevelMod::Festival)) {
    co_await specialObj_->Appear();
  } else {
    specialObj_->Appear();
  }
}

Task<> TileActor::SpecialFlyTo(int /*mod*/, Vec2 worldTarget, std::function<void()> onComplete) {
  // The flight is not awaited: this task ends at once and the landing is told by `onComplete`.
  // Without an item the callback is never called, so check specialItem() first if something
  // depends on it.
  if (specialObj_) specialObj_->FlyTo(worldTarget, std::move(onComplete));
  co_return;
}

Task<> TileActor::SpecialDisappear(int /*mod*/) {
  // Unlike the flight, this is awaited, so the caller resumes after the item has gone.
  if (specialObj_) co_await specialObj_->Disappear();
}

}  // namespace game
