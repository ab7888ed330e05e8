/*
 * Rocks the bag on its cell in an endless loop that starts when the component is created.
 */
#include "cash_bag/bags/tile_redbag.h"

#include "engine/animation/tweens.h"
#include "engine/scene/component_registry.h"
#include "engine/task/wait.h"

namespace game {
namespace {

constexpr float kTilt = 10;
constexpr float kSwing = 0.2f;
constexpr double kBeat = 0.2;
constexpr double kRest = 2.0;

}  // namespace

REGISTER_COMPONENT(TileRedbag);

void TileRedbag::OnCreate() { PlayAni(); }

Task<> TileRedbag::PlayAni() {
  // A member task: it ends with the bag.
  while (true) {
    // Two swings of 0.2 s out, 0.2 s held, 0.2 s back and 0.2 s held take 1.6 s; with the rest, a
    // cycle lasts about 3.6 s.
    for (int swing = 0; swing < 2; ++swing) {
      co_await RotateTo(node(), kTilt, kSwing).SetEase(Ease::InOutQuad);
      co_await Delay(kBeat);
      co_await RotateTo(node(), 0, kSwing).SetEase(Ease::InOutQuad);
      co_await Delay(kBeat);
    }
    co_await Delay(kRest);
  }
}

}  // namespace game
