/*
 * Starts the entrance without waiting for it: each part is shrunk, then shown and scaled up after
 * its own delay. The last to settle is floatAdGroup, at 0.45 + 0.375 = 0.825 seconds.
 */
#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "framework/sound/sound_effect_manager.h"
#include "framework/util/game_util.h"
#include "home/energy/energy_bar.h"
#include "puzzle/level/headbar.h"
#include "rewards/finish/finish_layer.h"
#include "rewards/finish/finish_title.h"
#include "ui_toolkit/buttons/only_one_click_button.h"

// The entrance: every part pops in on its own beat.
namespace game {
namespace {

constexpr float kBurstDelay = 0.05f;

struct Entrance {
  Vec2 start;
  float delay;
  float end;
  float seconds;
};

// The node is activated first, then its default clip is played; without an animator or figure it
// is merely shown.
void PlayOnce(Node& burst) {
  GameUtil::SetActiveEx(burst, true);
  Animator* animator = burst.Get<Animator>();
  if (animator && animator->figure()) animator->Play(animator->figure()->figure.defaultClip, 1);
}

}  // namespace

void FinishLayer::AddAnimation() {
  SoundEffectManager::instance().PlaySoundEffect("congratulate");
  if (!title->node().activeSelf()) return;
  const auto pop = [this](Node& part, bool hide, const Entrance& entrance) {
    part.scale = entrance.start;
    if (hide) part.SetActive(false);
    // `entrance` is copied because the callback runs after the caller's temporary is gone, while
    // `part` refers to the node itself.
    GameUtil::RunDelay(*this, entrance.delay, [&part, entrance] {
      part.SetActive(true);
      ScaleTo(part, entrance.end, entrance.seconds).SetEase(Ease::OutBack);
    });
  };
  pop(title->node(), false, {{0.06f, 0.66f}, 0, 1, 0.375f});
  for (Node* burst : {finish.get(), finishLight.get()}) {
    GameUtil::RunDelay(*this, kBurstDelay, [burst] { PlayOnce(*burst); });
  }
  if (lvlSign->node().activeSelf()) pop(lvlSign->node(), false, {{0.5f, 0.5f}, 0, 1, 0.2f});
  pop(*rankGroup, true, {{0.5f, 0.5f}, 0.12f, 1, 0.375f});
  pop(*wordGroup, true, {{0.79f, 0.14f}, 0.24f, 1, 0.375f});
  // Showing is part of every pop, so parts that InitLayer left inactive must be skipped here or
  // they would reappear. The tip settles at 0.64 of its size, not at 1.
  if (tipLabel->node().activeSelf()) pop(tipLabel->node(), true, {{0.32f, 0.32f}, 0.33f, 0.64f, 0.375f});
  if (groupGold->activeSelf()) pop(*groupGold, true, {{0.5f, 0.5f}, 0.33f, 1, 0.375f});
  pop(homeBtn->node(), true, {{0.5f, 0.5f}, 0.17f, 1, 0.31f});
  // Follows the choice made in InitBtn, so that only one of the two buttons pops in.
  Node& goOn = spendBtn->node().activeSelf() ? spendBtn->node() : nextBtn->node();
  pop(goOn, true, {{0.5f, 0.5f}, 0.25f, 1, 0.42f});
  if (energyBar) pop(energyBar->node(), true, {{0.5f, 0.5f}, 0.4f, 1, 0.375f});
  pop(*floatAdGroup, true, {{0.5f, 0.5f}, 0.45f, 1, 0.375f});
}

}  // namespace game
