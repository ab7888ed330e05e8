#include "tutorial/guides/level/guide_gold_play.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "modes/special/gold_level_performance.h"
#include "modes/special/special_level_manager.h"
#include "puzzle/board/cells/special_item.h"
#include "puzzle/board/cells/tile_actor.h"
#include "puzzle/board/groups/tile_actor_group.h"
#include "puzzle/board/tiles_manager.h"
#include "puzzle/level/game_controller.h"
#include "puzzle/level/in_game.h"
#include "tutorial/guides/guide_shape.h"
#include "tutorial/pointer/pointing_hand.h"
#include "ui_toolkit/screen/logic_screen.h"
#include "ui_toolkit/tip_bubble.h"

namespace game {
namespace {

// Where the arm may reach in from, the first that covers no other cell winning: from above, then from
// below, then from the sides and the corners, then from between those.
constexpr std::array<Vec2, 16> kArmFrom = {{{0, 80},
                                            {0, -80},
                                            {80, 0},
                                            {-80, 0},
                                            {60, -60},
                                            {-60, -60},
                                            {60, 60},
                                            {-60, 60},
                                            {31, 74},
                                            {-31, 74},
                                            {31, -74},
                                            {-31, -74},
                                            {74, 31},
                                            {-74, 31},
                                            {74, -31},
                                            {-74, -31}}};
// Under the idiom's last cell where there is room; else further down, or above the idiom, in steps.
constexpr float kBelowLastCell = 80;
constexpr float kTipStep = 8;
// A crowded board may leave no way in for the hand at its full size; a smaller one is still plain to see.
constexpr std::array<float, 2> kHandScales = {1, 0.85f};
// How far inside the pointed cell's edge the fingertip rests.
constexpr float kEdgeInset = 10;
// A cell that the tip only grazes is still seen; one whose middle half the hand leaves free is still read.
constexpr Vec2 kGraze{6, 6};
constexpr float kHandMayHide = 0.25f;
// How far the bubble's tail sits inside its edge.
constexpr float kTailInset = 6;
// The board lays out the ingot's idiom while the screen fades in; past this there is none to show.
constexpr double kLongestWait = 3;
constexpr double kPoll = 0.05;

Rect ScreenBox() {
  return Rect::Around({},
                      {static_cast<float>(LogicScreen::width()), static_cast<float>(LogicScreen::height())});
}

TileActorGroup* GoldIdiom() {
  auto* gold = dynamic_cast<GoldLevelPerformance*>(SpecialLevelManager::Instance().performance());
  return gold ? gold->currentSpecialGroup : nullptr;
}

// The boxes of the level's cells, all but `except`: what of each the tip, or the hand, must leave free.
std::vector<Rect> CellsShown(const TilesManager& board, const TileActor* except, bool forHand) {
  std::vector<Rect> cells;
  for (const auto& column : board.tiles) {
    for (const Ref<TileActor>& cell : column) {
      const bool drawn = cell && cell->data && cell->data->State() != TileState::None &&
                         cell->data->State() != TileState::Invalid && cell->node().activeInHierarchy();
      const Rect box = cell ? cell->node().worldBounds() : Rect{};
      if (drawn && cell.get() != except)
        cells.push_back(box.Grown(forHand ? -box.size() * kHandMayHide : -kGraze));
    }
  }
  return cells;
}

int CountCovered(const Rect& box, const std::vector<Rect>& cells) {
  return static_cast<int>(
      std::ranges::count_if(cells, [&](const Rect& c) { return !c.Intersection(box).empty(); }));
}

// The hand points at the cell `target` from the side, and leaning the way, where it hides the fewest other
// things, whole on the screen: best none of `whole`, else none of `middles` (what of them must stay in
// sight). Its fingertip rests near the cell's edge on the arm's side, so the hand lies over the free space
// beyond it rather than over the neighbours.
void PointClear(Node& hand, const Rect& target, const std::vector<Rect>& whole,
                const std::vector<Rect>& middles) {
  const auto tipFor = [&](Vec2 from) {
    const Vec2 reach = target.size() * 0.5f - Vec2{kEdgeInset, kEdgeInset};
    const float length = std::hypot(from.x, from.y);
    return target.center() + Vec2{from.x / length * reach.x, from.y / length * reach.y};
  };
  struct Pose {
    Vec2 from;
    bool mirrored;
    float scale;
  };
  const auto pose = [&](const Pose& p) {
    PointHand(hand, tipFor(p.from), p.from);
    hand.scale = hand.scale * Vec2{p.mirrored ? -p.scale : p.scale, p.scale};
  };
  // First how many middles it hides, then how much of the others all told.
  const auto hidden = [&] {
    float shares = 0;
    for (const Rect& box : whole) shares += HandHides(hand, box);
    return std::pair(std::ranges::count_if(middles, [&](const Rect& box) { return HandOver(hand, box); }),
                     shares);
  };
  Pose best{kArmFrom.front(), false, 1};
  std::pair<std::ptrdiff_t, float> fewest{std::numeric_limits<std::ptrdiff_t>::max(), 0.f};
  for (const float scale : kHandScales) {
    for (const Vec2 from : kArmFrom) {
      for (const bool mirrored : {false, true}) {
        pose({from, mirrored, scale});
        const Rect box = HandBounds(hand);
        if (box.Intersection(ScreenBox()) != box) continue;
        const auto covered = hidden();
        if (covered.first == 0 && covered.second == 0) return;
        if (covered < fewest) std::tie(best, fewest) = std::pair(Pose{from, mirrored, scale}, covered);
      }
    }
  }
  pose(best);
}

// Turns the bubble's tail up, towards an idiom above it, or down, towards one below.
void TailTowards(TipBubble& tip, bool up) {
  if (!tip.arrImg) return;
  Node& tail = tip.arrImg->node();
  tail.SetAnchor({0.5f, up ? 1.f : 0.f});
  tail.anchoredPosition.y = up ? -kTailInset : kTailInset;
  tail.rotation = up ? 180 : 0;
}

}  // namespace

void GuideGoldPlay::OnCreate() {
  node().touchable = false;
  node().alpha = 0;
  touch_.canTouch = true;
}

void GuideGoldPlay::OnStart() { Run(); }

Routine GuideGoldPlay::Run() {
  ingame_ = FindUnderRoot<InGame>();
  bool placed = false;
  for (double waited = 0; ingame_ && waited < kLongestWait && !(placed = Place()); waited += kPoll) {
    co_await Delay(kPoll);
  }
  if (!placed) {
    node().Destroy();
    co_return;
  }
  node().alpha = 1;
}

bool GuideGoldPlay::Place() {
  // Not over a screen that is still fading in.
  if (IsTweening(ingame_->node())) return false;
  const Ref<TilesManager> board = ingame_->gameController ? ingame_->gameController->tilesManager : nullptr;
  TileActorGroup* idiom = board && board->isSetuped ? GoldIdiom() : nullptr;
  if (!idiom || idiom->group.empty() || !idiom->group.back()) return false;
  TileActor* first = board->groupManager.GetFirstNotCrossTile(*idiom);
  if (!first || !Settled(first->node())) return false;
  std::vector<Rect> whole = CellsShown(*board, first, false);
  std::vector<Rect> middles = CellsShown(*board, first, true);
  // Best not the ingot on the cell either, as it will stand once it has popped up; but a neighbour comes
  // first.
  if (const Ref<ISpecialItemBase> ingot = first->specialItem()) {
    const Node& item = ingot->node();
    const Vec2 scale = item.parent() ? item.parent()->worldScale() : Vec2{1, 1};
    const Rect box =
        Rect::Around(item.worldPosition(), item.size() * Vec2{std::abs(scale.x), std::abs(scale.y)});
    whole.push_back(box.Grown(-box.size() * kHandMayHide));
  }
  PointClear(*hand, first->node().worldBounds(), whole, middles);
  tip->SetText(kText);
  const Node* mat = board->node().FindDescendant("mat");
  PlaceTip(*idiom, mat ? mat->worldBounds() : ScreenBox(), CellsShown(*board, nullptr, false));
  return true;
}

// Under the idiom as laid out when that hides no cell; else the nearest place on the mat, below the idiom
// or failing that above it, that hides neither a cell nor the hand.
void GuideGoldPlay::PlaceTip(const TileActorGroup& idiom, Rect mat, std::vector<Rect> cells) {
  const Vec2 last = idiom.group.back()->node().worldPosition();
  cells.push_back(HandBounds(*hand));
  const auto fits = [&](float y) {
    PlaceTipWithin(*tip, {0, y}, last.x);
    const Rect box = tip->node().worldBounds();
    return box.min.y >= mat.min.y && box.max.y <= mat.max.y && CountCovered(box, cells) == 0;
  };
  const float start = last.y - kBelowLastCell;
  for (float y = start; y - tip->node().size().y * 0.5f >= mat.min.y; y -= kTipStep) {
    if (fits(y)) return TailTowards(*tip, true);
  }
  float top = last.y;
  for (const Ref<TileActor>& cell : idiom.group) {
    if (cell) top = std::max(top, cell->node().worldBounds().max.y);
  }
  for (float y = top + tip->node().size().y * 0.5f; y + tip->node().size().y * 0.5f <= mat.max.y;
       y += kTipStep) {
    if (fits(y)) return TailTowards(*tip, false);
  }
  PlaceTipWithin(*tip, {0, start}, last.x);
  TailTowards(*tip, true);
}

void GuideGoldPlay::OnUpdate() {
  if (touch_.Poll() || (ingame_ && HostGone(ingame_))) node().Destroy();
}

void GuideGoldPlay::Describe(Fields& fields) {
  fields.Part("hand", hand);
  fields.Part("tip", tip);
}

REGISTER_COMPONENT(GuideGoldPlay);

}  // namespace game
