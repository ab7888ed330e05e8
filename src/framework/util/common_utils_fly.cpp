/*
 * Flies icons from one place on the screen to another. A reward call has Prepare fix the path and
 * the parent, sets the number of icons, and lets Launch start them one after another. The icons
 * share a Batch, which counts the landings so that the last one can finish the show. Using energy
 * takes a simpler way: a single icon, no batch, and a path that follows its target.
 */
#include "data/player_data.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/layout/layout.h"
#include "engine/ui/image.h"
#include "framework/assets/assets_manager.h"
#include "framework/util/common_utils.h"
#include "framework/util/log.h"
#include "ui_toolkit/tween/tween_ext.h"

namespace game {
namespace {

constexpr char kIconLayout[] = "Assets/Res/UI/Common/PowerIcon.ui";
constexpr char kEnergyPicture[] = "Assets/Res/Textures/ui/icon_power.png";
constexpr char kLandingFigure[] = "Assets/Res/UI/Effect/getPower.figure";
constexpr char kLandingClip[] = "getPower";
constexpr float kFlightSeconds = 1;
constexpr float kStagger = 0.08f;
constexpr float kBend = 150;
constexpr float kLandingSeconds = 0.88f;
constexpr Vec2 kLandedScale{0.8f, 0.8f};
constexpr int kMostIcons = 10;
constexpr int kFewestDiamonds = 3;

// A curve pulled aside by its middle point; the icon swells to twice its size half-way, then shrinks.
struct Flight {
  Vec2 from;
  Vec2 to;
  Vec2 fromScale;

  // A quadratic curve whose middle point lies 150 to the right of the line's centre; half-way the
  // icon is 75 off that line. From (0, 0) to (200, 0) it is at x = 175 when v is 0.5.
  Vec2 PositionAt(float v) const {
    const Vec2 middle = (from + to) / 2 + Vec2{kBend, 0};
    return from * ((1 - v) * (1 - v)) + middle * (2 * v * (1 - v)) + to * (v * v);
  }
  Vec2 ScaleAt(float v) const {
    const Vec2 middleScale = fromScale * 2;
    if (v <= 0.5f) return fromScale * (1 + 2 * v);
    // The factor runs from 0 at half-way to -1 at the end, so the scale goes from the doubled size
    // to the landed one. Starting at 1, it is 2 at v = 0.5, 1.4 at 0.75 and 0.8 at 1.
    return middleScale + (middleScale - kLandedScale) * (1 - 2 * v);
  }
};

// One batch of icons that share a parent and a landing.
struct Batch {
  Ref<Node> parent;
  Flight flight;
  int count = 0;
  bool energy = false;
  int landed = 0;
};

Node* NewIcon(Node& parent, const SpritePtr& picture, const Flight& flight) {
  const LayoutPtr layout = AssetsManager::Load<Layout>(kIconLayout);
  if (!layout) return nullptr;
  Node& icon = layout->Instantiate(parent);
  // Without a picture the icon keeps the one from its layout.
  if (picture) icon.Require<Image>().sprite = picture;
  icon.scale = flight.fromScale;
  icon.SetWorldPosition(flight.from);
  return &icon;
}

// Asks for the path anew at each step, which lets a caller move the target during the flight.
Tween Fly(Node& icon, std::function<Flight()> flight) {
  return Tween(icon, kFlightSeconds, [&icon, flight = std::move(flight)]() -> Tween::Apply {
    return [&icon, flight](float v) {
      const Flight now = flight();
      icon.SetWorldPosition(now.PositionAt(v));
      icon.scale = now.ScaleAt(v);
    };
  });
}

void PlayLanding(Node& parent, Vec2 at) {
  const auto figure = AssetsManager::Load<FigureAsset>(kLandingFigure);
  if (!figure) return;
  Node& effect = parent.AddChild("getPower");
  effect.touchable = false;
  effect.SetWorldPosition(at);
  Animator& animator = effect.Add<Animator>();
  animator.SetFigure(figure);
  animator.Play(kLandingClip, 1);
  // The timer sits on the effect itself, which thus removes itself once the clip's time is over.
  Timer(effect, kLandingSeconds).OnComplete([&effect] { effect.Destroy(); });
}

// Three energy icons fire 1, 1, 1 and then 0. The flash comes with the last landing, if the parent
// is still there.
void Land(Node& icon, const std::shared_ptr<Batch>& batch) {
  icon.Destroy();
  PlayerData& player = PlayerData::Instance();
  if (batch->energy) player.FireEnergyChangedForUI(1);
  if (++batch->landed < batch->count) return;
  if (batch->energy) player.FireEnergyChangedForUI(0);
  if (batch->parent) PlayLanding(*batch->parent, batch->flight.to);
}

void Launch(const std::shared_ptr<Batch>& batch, const SpritePtr& picture) {
  for (int i = 0; i < batch->count; ++i) {
    Node* icon = NewIcon(*batch->parent, picture, batch->flight);
    if (!icon) return;
    // Each icon starts 0.08 seconds after the one before: of ten, the last sets off at 0.72 and
    // lands at 1.72.
    Fly(*icon, [flight = batch->flight] { return flight; })
        .SetDelay(static_cast<float>(i) * kStagger)
        .OnComplete([icon, batch] { Land(*icon, batch); });
  }
}

// Null when either icon is gone or there is no parent to fly under. The positions are read once,
// so a batch keeps its path even if the icons on the screen move.
std::shared_ptr<Batch> Prepare(const Ref<Node>& startIcon, const Ref<Node>& targetIcon, Vec2 startOffset,
                               Vec2 targetOffset) {
  if (!startIcon || !targetIcon) return nullptr;
  const auto& flyParent = CommonLinks::Instance().flyParent;
  Node* parent = flyParent ? flyParent() : nullptr;
  if (!parent) {
    Log::Warn("没有飞行奖励的父节点");
    return nullptr;
  }
  auto batch = std::make_shared<Batch>();
  batch->parent = parent;
  batch->flight = {.from = startIcon->worldPosition() + startOffset,
                   .to = targetIcon->worldPosition() + targetOffset,
                   .fromScale = startIcon->scale};
  return batch;
}

}  // namespace

Task<> CommonUtils::FlyReward(ItemType type, int count, Ref<Node> startIcon, Ref<Node> targetIcon) {
  const std::shared_ptr<Batch> batch = Prepare(startIcon, targetIcon, {}, {});
  if (!batch) co_return;
  // One diamond shows as 3 icons and fifty as 10; for other types the count is taken as it is.
  batch->count = type == ItemType::Diamond ? std::clamp(count, kFewestDiamonds, kMostIcons) : count;
  batch->energy = type == ItemType::Energy;
  const auto icon = ItemConst::imgIconUrl().find(type);
  if (icon == ItemConst::imgIconUrl().end()) {
    Log::Warn("没有图标的奖励", static_cast<int>(type));
    co_return;
  }
  Launch(batch, AssetsManager::Load<Sprite>("Assets/Res/Textures/ui/" + icon->second + ".png"));
  co_return;
}

Task<> CommonUtils::FlyRewardByImg(std::string picture, int count, Ref<Node> startIcon, Ref<Node> targetIcon,
                                   std::optional<Vec2> startOffset, std::optional<Vec2> targetOffset) {
  const std::shared_ptr<Batch> batch =
      Prepare(startIcon, targetIcon, startOffset.value_or(Vec2{}), targetOffset.value_or(Vec2{}));
  if (!batch) co_return;
  // Has an upper limit but no lower one: a count of 0 launches nothing, and then there is no
  // landing either.
  batch->count = std::min(count, kMostIcons);
  Launch(batch, AssetsManager::Load<Sprite>(picture));
  co_return;
}

Task<> CommonUtils::PlayUseEnergyAnim(Ref<Node> container, Ref<Node> startIcon, Ref<Node> targetIcon) {
  if (!container || !startIcon || !targetIcon) co_return;
  const Flight start{
      .from = startIcon->worldPosition(), .to = targetIcon->worldPosition(), .fromScale = startIcon->scale};
  const Ref<Node> icon = NewIcon(*container, AssetsManager::Load<Sprite>(kEnergyPicture), start);
  if (!icon) co_return;
  // The target may move while the icon flies; it keeps its last place if it goes.
  const auto lastTarget = std::make_shared<Vec2>(start.to);
  // The last place is held through a shared pointer because Fly copies this function; the copies
  // then read and write the same place.
  co_await TweenExt::WaitForCompletionAsync(Fly(*icon, [start, targetIcon, lastTarget] {
    if (targetIcon) *lastTarget = targetIcon->worldPosition();
    return Flight{.from = start.from, .to = *lastTarget, .fromScale = start.fromScale};
  }));
  icon->Destroy();
}

}  // namespace game
