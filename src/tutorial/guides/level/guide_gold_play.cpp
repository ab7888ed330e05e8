#include "tutorial/guides/level/guide_gold_play.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "modes/special/gold_level_performance.h"
#include "modes/special/special_level_manager.h"
#include "puzzle/board/cells/tile_actor.h"
#include "puzzle/board/groups/tile_actor_group.h"
#include "puzzle/board/tiles_manager.h"
#include "puzzle/level/game_controller.h"
#include "puzzle/level/in_game.h"
#include "tutorial/guides/guide_shape.h"
#include "tutorial/pointer/pointing_hand.h"
#include "ui_toolkit/tip_bubble.h"

namespace game {
namespace {

// The hand reaches down from above.
constexpr Vec2 kAboveCell{0, 80};
constexpr float kBelowLastCell = 80;
// The board lays out the ingot's idiom while the screen fades in; past this there is none to show.
constexpr double kLongestWait = 3;
constexpr double kPoll = 0.05;

TileActorGroup* GoldIdiom() {
  auto* gold = dynamic_cast<GoldLevelPerformance*>(SpecialLevelManager::Instance().performance());
  return gold ? gold->currentSpecialGroup : nullptr;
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
  PointHand(*hand, first->node().worldBounds().center(), kAboveCell);
  tip->SetText(kText);
  const Vec2 last = idiom->group.back()->node().worldPosition();
  PlaceTipWithin(*tip, {0, last.y - kBelowLastCell}, last.x);
  return true;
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
