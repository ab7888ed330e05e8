/*
 * The helpers work directly on the nodes, spans and text they are given. Layer names become
 * numbers by their place in UI_BLOCK_LAYERS, both when a subtree is assigned and when a touch is
 * tested, so the two agree. A touch goes from pixels to world coordinates, then from each hit
 * graphic up to the canvas whose layer decides.
 */
#include "framework/util/game_util.h"

#include <numeric>

#include "engine/animation/animator.h"
#include "engine/animation/particle_emitter.h"
#include "engine/animation/tweens.h"
#include "engine/core/utf.h"
#include "engine/engine.h"

namespace game {
namespace {

constexpr double kClipPollInterval = 0.02;

struct ScaleLeg {
  Vec2 scale;
  Ease ease;
  float delay = 0;
};

// Each completed leg starts the next, and index 3 wraps to 0, so the chain never ends by itself.
// The legs are captured by value because this call has long returned by then; the node is captured
// by reference and must still exist.
void PlayScaleLeg(Node& node, std::array<ScaleLeg, 4> legs, size_t index, float seconds) {
  const ScaleLeg& leg = legs[index];
  ScaleTo(node, leg.scale, seconds).SetEase(leg.ease).SetDelay(leg.delay).OnComplete([=, &node] {
    PlayScaleLeg(node, legs, (index + 1) % legs.size(), seconds);
  });
}

std::optional<int> LayerNamed(std::string_view name) {
  const auto& names = GameUtil::UI_BLOCK_LAYERS;
  const auto found = std::ranges::find(names, name);
  return found == names.end() ? std::nullopt : std::optional<int>(found - names.begin());
}

// The nearest node that is sorted by itself, or else the top of the node's tree.
const Node& CanvasOf(const Node& node) {
  const bool top = !node.parent() || !node.parent()->parent();
  return node.sorting || top ? node : CanvasOf(*node.parent());
}

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

}  // namespace

void GameUtil::SetActiveEx(Node& node, bool active) {
  if (node.activeSelf() != active) node.SetActive(active);
}

void GameUtil::DestroySceneObject(const Ref<Node>& node) {
  if (node) node->Destroy();
}

void GameUtil::DestroySceneObject(const Ref<Component>& component) {
  if (component) component->node().Destroy();
}

void GameUtil::SetLayer(Node& node, int layer) {
  for (Node* below : node.Subtree()) below->layer = layer;
}

void GameUtil::SetLayer(Node& node, std::string_view layer) {
  const std::optional<int> index = LayerNamed(layer);
  if (!index) ThrowBadValue(layer, "a layer's name");
  SetLayer(node, *index);
}

void GameUtil::SetBattlePetLayer(Node& node, int layer, int particleLayer) {
  // The subtree goes first; in the other order it would overwrite the emitters' particleLayer.
  SetLayer(node, layer);
  for (ParticleEmitter* emitter : node.GetAllInChildren<ParticleEmitter>()) {
    emitter->node().layer = particleLayer;
  }
}

Task<> GameUtil::PlaySkeletonAniAsync(Animator& animator, std::string clip) {
  bool done = false;
  // Ends the subscription with this task, however that ends.
  Object listener;
  // Subscribed before Play, so that a completion cannot come before anyone listens.
  animator.onComplete.Add(&listener, [&done] { done = true; });
  if (animator.Play(clip, 1)) co_await Until([&done] { return done; }, kClipPollInterval);
}

void GameUtil::DoScaleLoop(Node& node, Vec2 initScale, Vec2 endScale, float perTime, float delayTime) {
  // From 1 to 1.2 the scale runs 1.2, 1, 1.1, 1. Only the first leg has a delay, so each round
  // rests once and lasts delayTime plus four times perTime.
  const std::array<ScaleLeg, 4> legs = {{{endScale, Ease::InQuad, delayTime},
                                         {initScale, Ease::OutQuad},
                                         {(initScale + endScale) / 2, Ease::InBack},
                                         {initScale, Ease::OutBack}}};
  PlayScaleLeg(node, legs, 0, perTime);
}

Graphic* GameUtil::GetTouchOnUI(Vec2 screenPos, Layers layers) {
  if (!Input::Instance().enabled) return nullptr;
  const Vec2 last = Screen::Instance().size() - Vec2{1, 1};
  // Positions off the screen are pulled onto its border pixels: x = 1280 on a screen 1280 wide
  // becomes 1279.
  const Vec2 pixel{std::clamp(screenPos.x, 0.f, last.x), std::clamp(screenPos.y, 0.f, last.y)};
  for (Graphic* hit : Input::HitAll(ScreenToUIPoint(pixel))) {
    const int layer = CanvasOf(hit->node()).layer;
    // An unknown name gives nullopt, which equals no layer, so here it matches nothing instead of
    // throwing as in SetLayer.
    if (std::ranges::any_of(layers, [&](std::string_view name) { return LayerNamed(name) == layer; })) {
      return hit;
    }
  }
  return nullptr;
}

Graphic* GameUtil::GetTouchOnUI(Layers layers) {
  return GetTouchOnUI(Screen::Instance().WorldToScreen(Input::Instance().position()), layers);
}

Vec2 GameUtil::ScreenToUIPoint(Vec2 screenPos) { return Screen::Instance().ScreenToWorld(screenPos); }

bool GameUtil::IsInPolygon(Vec2 point, std::span<const Vec2> polygon) {
  bool inside = false;
  for (size_t i = 0; i < polygon.size(); ++i) {
    Vec2 low = polygon[i];
    Vec2 high = polygon[(i + 1) % polygon.size()];
    if (low.y > high.y) std::swap(low, high);
    // The upper end is left out so that a corner shared by two rising edges counts once, and a
    // horizontal edge never counts. For (1, 1) in a square from (0, 0) to (2, 2), only the right
    // edge toggles, which leaves the point inside.
    const bool level = low.y <= point.y && point.y < high.y;
    const bool left = (point.x - low.x) * (high.y - low.y) < (high.x - low.x) * (point.y - low.y);
    if (level && left) inside = !inside;
  }
  return inside;
}

Vec2 GameUtil::RayPlaneIntersection(Vec2 origin, Vec2 direction, Vec2 planePoint, Vec2 planeNormal) {
  return origin + direction * (Dot(planeNormal, planePoint - origin) / Dot(planeNormal, direction));
}

int GameUtil::HitRates(std::span<const float> rates) {
  const float drawn = std::accumulate(rates.begin(), rates.end(), 0.f) * Engine::Instance().random().Real();
  const int last = static_cast<int>(rates.size()) - 1;
  float total = 0;
  // With weights 1 and 3, a draw of 0.5 answers 0 and a draw of 2 answers 1. The last index needs
  // no comparison, so rounding in the sum cannot leave the draw without an answer.
  for (int i = 0; i < last; ++i) {
    total += rates[i];
    if (drawn < total) return i;
  }
  return last;
}

int GameUtil::Get字符长度(std::string_view text) {
  int width = 0;
  for (const char16_t unit : ToUtf16(text)) width += unit <= 0xFE ? 1 : 2;
  return width;
}

}  // namespace game
