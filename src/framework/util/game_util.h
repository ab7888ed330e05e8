#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/field_types.h"
#include "engine/scene/instantiate.h"
#include "framework/common.h"

namespace engine {
class Animator;
class Graphic;
}  // namespace engine

namespace game {

// Small jobs that recur in every feature.
class GameUtil {
 public:
  using Callback = std::function<void()>;
  using Layers = std::span<const std::string_view>;

  // Later. An action is dropped when its host goes inactive or is destroyed, and an inactive host starts
  // nothing. Without a host it outlives every window, so it must hold Refs and values only.

  // In seconds of game time. With 0 or less the action runs at once.
  static TaskHandle RunDelay(float delay, Callback action);
  static TaskHandle RunDelay(Component& host, float delay, Callback action);
  static void RunDelayEx(float delay, Callback action, std::vector<TaskHandle>& handles);
  static void RunDelayEx(Component& host, float delay, Callback action, std::vector<TaskHandle>& handles);
  static TaskHandle RunDelayIgnoreTimeScale(float delay, Callback action);
  static TaskHandle RunDelayIgnoreTimeScale(Component& host, float delay, Callback action);
  static TaskHandle RunNextFrame(int frames, Callback action);
  static TaskHandle RunNextFrame(Component& host, int frames, Callback action);
  // A free coroutine already runs, and belongs to the app; this only takes its handle.
  static TaskHandle RunAsync(const Task<>& routine) { return routine; }
  static void CancelRunDelay(const TaskHandle& handle) { handle.Stop(); }
  // The only one here for other threads. The main thread must have used Updater::Instance() before.
  static void RunInMainThread(Callback action);

  // Nodes.

  static void SetActiveEx(Node& node, bool active);
  static void SetActiveEx(const Component& component, bool active) { SetActiveEx(component.node(), active); }
  // Does nothing for an empty Ref.
  static void DestroySceneObject(const Ref<Node>& node);
  static void DestroySceneObject(const Ref<Component>& component);
  // `source` is a node or a component.
  template <class T>
  static T& InstantiateAndActive(const T& source, Node& parent, Keep keep = Keep::Local) {
    T& copy = Instantiate(source, parent, keep);
    SetActiveEx(copy, true);
    return copy;
  }

  // The layers that take touches. A name's place here is its Node::layer, so nodes start out on "UI".
  static constexpr std::array<std::string_view, 2> UI_BLOCK_LAYERS = {"UI", "3DUI"};
  // These take the whole subtree. An unknown name throws.
  static void SetLayer(Node& node, int layer);
  static void SetLayer(Node& node, std::string_view layer);
  static void SetBattlePetLayer(Node& node, int layer, int particleLayer);

  // Animation.

  // Plays the clip once, and ends when the figure next completes a clip; at once if it has no such clip.
  static Task<> PlaySkeletonAniAsync(Animator& animator, std::string clip);
  // Rests, swells, then bounces half as far, until the node's tweens are killed.
  static void DoScaleLoop(Node& node, Vec2 initScale, Vec2 endScale, float perTime, float delayTime);

  // Hit tests and geometry. Screen positions are pixels from the lower left corner.

  // The frontmost touchable graphic in a canvas on one of the layers; without a position, under the finger.
  static Graphic* GetTouchOnUI(Vec2 screenPos, Layers layers);
  static Graphic* GetTouchOnUI(Layers layers);
  static bool IsTouchOnUI(Vec2 screenPos, Layers layers) { return GetTouchOnUI(screenPos, layers); }
  static bool IsTouchOnUI(Layers layers) { return GetTouchOnUI(layers); }
  // The interface is drawn in the world itself.
  static Vec2 WorldToUIPoint(Vec2 worldPos) { return worldPos; }
  static Vec2 ScreenToUIPoint(Vec2 screenPos);
  // By the even-odd rule. A lower edge is inside and an upper edge is not.
  static bool IsInPolygon(Vec2 point, std::span<const Vec2> polygon);
  // Where a ray meets the line through `planePoint`; not finite when they are parallel.
  static Vec2 RayPlaneIntersection(Vec2 origin, Vec2 direction, Vec2 planePoint, Vec2 planeNormal);

  // Chance and text.

  // An index drawn in proportion to the weights: the last if they are all 0, and -1 if there are none.
  static int HitRates(std::span<const float> rates);
  template <class Key>
  static std::optional<Key> HitRates(const std::map<Key, float>& rates) {
    if (rates.empty()) return std::nullopt;
    std::vector<float> weights;
    weights.reserve(rates.size());
    for (const auto& entry : rates) weights.push_back(entry.second);
    return std::next(rates.begin(), HitRates(weights))->first;
  }
  // Throws for a text that is none of the names.
  template <class Enum>
  static Enum Str2Enum(std::string_view text,
                       std::initializer_list<std::pair<std::string_view, Enum>> names) {
    return ParseChoice<Enum>(text, names);
  }
  // The width in columns: 1 for each UTF-16 unit up to U+00FE, 2 for the others.
  static int Get字符长度(std::string_view text);
};

}  // namespace game
