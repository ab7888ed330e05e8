/*
 * Moves the two sides of the duel through the steps of a run: a figure is loaded, put beyond its
 * edge, then slid to its place. The Play tasks return when the next step may begin, which can be
 * before every tween has ended. Tips and placed characters arrive as events and become bubbles on
 * the side they belong to. PlayBeginAni refills the draw and brings the first opponent, whom
 * PlayStartGameAni keeps; PlayEnterNextLevelAni draws the later ones.
 */
#include "modes/poem/opponent/poem_group_role.h"

#include <fmt/format.h>

#include "data/player_data.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/engine.h"
#include "engine/scene/fields.h"
#include "framework/assets/assets_manager.h"
#include "framework/events/game_global.h"
#include "modes/poem/flow/poem_group_game.h"
#include "modes/poem/model/poem_level_data.h"
#include "modes/poem/opponent/poem_role.h"
#include "ui_toolkit/buttons/only_one_click_button.h"
#include "ui_toolkit/tween/tween_ext.h"

namespace game {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kTipSeconds = 0.5f;
constexpr float kBeyondEdge = 200;
constexpr float kOpponentY = 485;
constexpr float kPlayerY = 480;
constexpr float kDuelX = 200;
constexpr float kWaterY = 160;
constexpr float kFallSpin = 1360;
constexpr float kHeroScale = 85;
constexpr double kQuitHolds = 0.5;
constexpr double kVictoryHolds = 1;

// A side that another step stops on its way must not end the sequence that moved it.
Task<> Arrive(Tween move) { co_await TweenExt::WaitForCompletionSafeKill(move); }

}  // namespace

REGISTER_COMPONENT(PoemGroupRole);

void PoemGroupRole::OnStart() {
  btnTip->onClick.Add(this, [this] { OnBtnTipClick(); });
  rolePlayer->node().SetActive(false);
  roleNPC->node().SetActive(false);
  Events().OnPoemShowTip.Add(this, &PoemGroupRole::PlayNPCTipAni);
  Events().OnPoemTileAnswerChange.Add(this, &PoemGroupRole::PlayPlayerAnswerAni);
  // Both sides share this one splash. A fall shifts it by the side's x: in an area 1000 wide it
  // rests at 500 and plays at 700 for the opponent, at 300 for the player.
  if (Node* drop = node().FindDescendant("drop")) {
    drop->SetLocalPosition({node().size().x / 2, kWaterY});
    rolePlayer->SetSplash(drop->Get<engine::Animator>());
    roleNPC->SetSplash(drop->Get<engine::Animator>());
  }
  btnTip->node().SetActive(false);
}

void PoemGroupRole::OnDestroy() {
  if (btnTip) btnTip->onClick.RemoveAll(this);
  Events().OnPoemShowTip.RemoveAll(this);
  Events().OnPoemTileAnswerChange.RemoveAll(this);
}

// An area 1000 wide gives 700, used as -700 for the player and 700 for the opponent.
float PoemGroupRole::OffStage() const { return node().size().x / 2 + kBeyondEdge; }

// The draw comes before the load, so each call uses up an opponent.
Task<LayoutPtr> PoemGroupRole::GetRandomNPCAsset() {
  const int id = draw_.Draw(Engine::Instance().random());
  co_return co_await AssetsManager::LoadAsync<Layout>(fmt::format("Assets/Res/UI/Wifes/wife_{}.ui", id));
}

// The hero of the moment: a rank-up between two runs shows at the next.
Task<LayoutPtr> PoemGroupRole::GetPlayerAsset() {
  const int rank = PlayerData::Instance().roleLvl;
  co_return co_await AssetsManager::LoadAsync<Layout>(
      fmt::format("Assets/Res/UI/Home/Heroes/hero_{}.ui", rank));
}

void PoemGroupRole::Place(PoemRole& side, Vec2 at) const {
  side.node().anchoredPosition = at;
  side.node().rotation = 0;
}

// The caller may await the returned tween or let it run by itself.
Tween PoemGroupRole::Slide(PoemRole& side, float x) const {
  return MoveXTo(side.node(), x, kSlideSeconds).SetEase(Ease::InOutCubic);
}

void PoemGroupRole::TipButtonIn() {
  Node& tip = btnTip->node();
  tip.SetActive(true);
  // A shrink still running from TipButtonOut would work against the growth.
  KillTweens(tip);
  tip.SetScale(0);
  ScaleTo(tip, oldBtnTipScale, kTipSeconds).SetEase(Ease::OutBack);
}

void PoemGroupRole::TipButtonOut() {
  Node& tip = btnTip->node();
  KillTweens(tip);
  tip.SetScale(oldBtnTipScale);
  ScaleTo(tip, 0, kTipSeconds).SetEase(Ease::InBack);
}

// Stops no tween itself, so callers kill the player's first; otherwise an old slide could pull the
// new figure away from its starting place.
Task<> PoemGroupRole::BringHero() {
  const LayoutPtr hero = co_await GetPlayerAsset();
  rolePlayer->node().SetActive(true);
  rolePlayer->SetRole(hero, kHeroScale);
  Place(*rolePlayer, {-OffStage(), kPlayerY});
}

Task<> PoemGroupRole::PlayBeginAni() {
  btnTip->node().SetScale(0);
  draw_.Refill();
  KillTweens(rolePlayer->node());
  MoveXTo(rolePlayer->node(), -OffStage(), kSlideSeconds);
  const LayoutPtr wife = co_await GetRandomNPCAsset();
  roleNPC->node().SetActive(true);
  roleNPC->SetRole(wife);
  Place(*roleNPC, {OffStage(), kOpponentY});
  co_await Arrive(Slide(*roleNPC, 0));
  roleNPC->ShowDialog("在下不才...\n请多指教!");
  // Prepares the hero out of sight. On the first entrance the player's node is still inactive
  // here, and BringHero switches it on.
  const LayoutPtr hero = co_await GetPlayerAsset();
  rolePlayer->SetRole(hero, kHeroScale);
  Place(*rolePlayer, {-OffStage(), kPlayerY});
}

Task<> PoemGroupRole::PlayStartGameAni() {
  TipButtonIn();
  KillTweens(rolePlayer->node());
  KillTweens(roleNPC->node());
  co_await BringHero();
  Slide(*rolePlayer, -kDuelX);
  // Both slides last 0.5 s and start together, so waiting for the opponent's covers the hero's as
  // well.
  co_await Arrive(Slide(*roleNPC, kDuelX));
}

// The hero keeps standing where the last level left him; only the opponent is replaced.
Task<> PoemGroupRole::PlayEnterNextLevelAni() {
  TipButtonIn();
  const LayoutPtr wife = co_await GetRandomNPCAsset();
  roleNPC->node().SetActive(true);
  roleNPC->SetRole(wife);
  KillTweens(roleNPC->node());
  Place(*roleNPC, {OffStage(), kOpponentY});
  co_await Arrive(Slide(*roleNPC, kDuelX));
}

// The delays add up to 2.2 s: 0.5 for the taunt, then 0.2, 0.5 and 1 for the fall.
Task<> PoemGroupRole::PlayPassAni() {
  TipButtonOut();
  co_await rolePlayer->PlayAbuseAndSmileAni();
  co_await roleNPC->PlayDropAni({kDuelX, kWaterY}, kFallSpin);
}

// The tip button is left alone, because PlayContinueAni does not bring it back.
Task<> PoemGroupRole::PlayTimeoutAni() {
  co_await roleNPC->PlayAbuseAndSmileAni();
  co_await rolePlayer->PlayDropAni({-kDuelX, kWaterY}, -kFallSpin);
}

// The fall destroyed the player's figure, so it is loaded anew. The slide is not awaited, and the
// task ends while the hero is still coming in.
Task<> PoemGroupRole::PlayContinueAni() {
  KillTweens(rolePlayer->node());
  co_await BringHero();
  Slide(*rolePlayer, -kDuelX);
}

Task<> PoemGroupRole::PlayQuitAni() {
  TipButtonOut();
  KillTweens(rolePlayer->node());
  KillTweens(roleNPC->node());
  Slide(*rolePlayer, -OffStage());
  Slide(*roleNPC, OffStage());
  // As long as the two slides, which nobody awaits.
  co_await Delay(kQuitHolds);
}

Task<> PoemGroupRole::PlayCompleteAllAni() {
  TipButtonOut();
  KillTweens(rolePlayer->node());
  co_await Arrive(Slide(*rolePlayer, 0));
  rolePlayer->ShowDialog("承让承让!");
  // Ends the step after a second; the dialog itself stays up for longer.
  co_await Delay(kVictoryHolds);
}

void PoemGroupRole::PlayNPCTipAni(const std::string& text) {
  if (roleNPC->node().activeInHierarchy()) roleNPC->ShowAnswer(text, true);
}

void PoemGroupRole::PlayPlayerAnswerAni(PoemTileData& tile) {
  // The event also comes when a slot is cleared, and then there is nothing to say.
  const PoemAnswerData* placed = tile.answerData();
  if (placed && rolePlayer->node().activeInHierarchy()) rolePlayer->ShowAnswer(placed->tile, false);
}

void PoemGroupRole::OnBtnTipClick() {
  if (PoemGroupGame* game = PoemGroupGame::instance()) game->TryUseTip();
}

void PoemGroupRole::Describe(Fields& fields) {
  fields.Part("rolePlayer", rolePlayer);
  fields.Part("roleNPC", roleNPC);
  fields.Part("btnTip", btnTip);
  fields.Value("oldBtnTipScale", oldBtnTipScale);
}

}  // namespace game
