#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/ui/layout_group.h"

namespace engine {
namespace {

constexpr float kRestingSpeed = 1;
constexpr float kGive = 0.55f;

// How far the content follows a finger that has pulled it `distance` past an end: less and less, never a
// whole view.
float Resisted(float distance, float viewSize) {
  if (viewSize <= 0) return 0;
  return std::copysign(viewSize * (1 - 1 / (std::abs(distance) * kGive / viewSize + 1)), distance);
}

// The inverse: the pull that holds the content this far past an end.
float PullFor(float overshoot, float viewSize) {
  if (viewSize <= 0) return 0;
  return overshoot / kGive / std::max(0.01f, 1 - std::abs(overshoot) / viewSize);
}

}  // namespace

REGISTER_COMPONENT(ScrollView);

// In the viewport's units. Content smaller than the view is padded out, so that it rests by its pivot.
Rect ScrollView::ContentBounds() const {
  Affine toViewport;
  for (const Node* step = content.get(); step->parent() && step != &viewport(); step = step->parent()) {
    toViewport = step->MapInto(step->parent()->rect()) * toViewport;
  }
  Rect bounds = toViewport.MapBounds(content->rect());
  for (int axis : {0, 1}) {
    const float lack = std::max(0.f, viewport().size()[axis] - bounds.size()[axis]);
    bounds.min[axis] -= lack * content->pivot[axis];
    bounds.max[axis] += lack * (1 - content->pivot[axis]);
  }
  return bounds;
}

// How far the content would stand beyond its ends if it were moved by `shift`.
Vec2 ScrollView::Overshoot(Vec2 shift) const {
  Vec2 overshoot;
  if (movement == Movement::Free) return overshoot;
  const Rect bounds = ContentBounds();
  const Rect view = viewport().rect();
  for (int axis : {0, 1}) {
    if (!Scrolls(axis)) continue;
    const float beyond = std::max(0.f, bounds.min[axis] + shift[axis] - view.min[axis]) +
                         std::min(0.f, bounds.max[axis] + shift[axis] - view.max[axis]);
    if (std::abs(beyond) > 0.001f) overshoot[axis] = beyond;
  }
  return overshoot;
}

Vec2 ScrollView::normalizedPosition() const {
  const Rect bounds = ContentBounds();
  const Rect view = viewport().rect();
  Vec2 position;
  for (int axis : {0, 1}) {
    const float range = bounds.size()[axis] - view.size()[axis];
    const float passed = view.min[axis] - bounds.min[axis];
    position[axis] = range > 0.001f ? passed / range : passed > 0.001f ? 1.f : 0.f;
  }
  return position;
}

void ScrollView::SetNormalizedPosition(int axis, float position) {
  // The content may have been filled in this very frame.
  if (auto* group = content->Get<LayoutGroup>(); group && group->enabled()) group->Arrange();
  const Rect bounds = ContentBounds();
  const Rect view = viewport().rect();
  const float range = bounds.size()[axis] - view.size()[axis];
  content->anchoredPosition[axis] += view.min[axis] - position * range - bounds.min[axis];
  velocity[axis] = 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  dragging_ = true;
  fingerStart_ = viewport().WorldToLocal(event.position - event.delta);
  // Content that is caught while it springs back goes on from where it is.
  const Vec2 overshoot = Overshoot();
  contentStart_ = content->anchoredPosition - overshoot;
  for (int axis : {0, 1}) contentStart_[axis] += PullFor(overshoot[axis], viewport().size()[axis]);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging_) return;
  const Vec2 wanted = contentStart_ + viewport().WorldToLocal(event.position) - fingerStart_;
  const Vec2 overshoot = Overshoot(wanted - content->anchoredPosition);
  for (int axis : {0, 1}) {
    const float give = movement == Movement::Elastic ? Resisted(overshoot[axis], viewport().size()[axis]) : 0;
    if (Scrolls(axis)) content->anchoredPosition[axis] = wanted[axis] - overshoot[axis] + give;
  }
}

void ScrollView::OnWheel(float notches) {
  if (dragging_ || wheelStep == 0 || (!vertical && !horizontal)) return;
  const Vec2 shift = (vertical ? Vec2{0, -wheelStep} : Vec2{wheelStep, 0}) * notches;
  content->anchoredPosition += shift - Overshoot(shift);
  StopMovement();
}

void ScrollView::OnDisable() {
  dragging_ = false;
  StopMovement();
}

void ScrollView::OnLateUpdate() {
  const auto seconds = static_cast<float>(Time::Instance().unscaledDelta());
  if (!content || seconds <= 0) return;

  if (dragging_) {
    // Smoothed, because a finger reports unevenly.
    const Vec2 speed = (content->anchoredPosition - lastPosition_) / seconds;
    velocity = inertia ? Lerp(velocity, speed, std::min(1.f, seconds * 15)) : Vec2{};
  } else {
    const Vec2 overshoot = Overshoot();
    for (int axis : {0, 1}) Coast(axis, overshoot[axis], seconds);
    if (movement == Movement::Clamped) StopAtEnds();
  }
  if (std::exchange(lastPosition_, content->anchoredPosition) != content->anchoredPosition) {
    onValueChanged.Raise(normalizedPosition());
  }
}

void ScrollView::StopAtEnds() {
  const Vec2 overshoot = Overshoot();
  content->anchoredPosition -= overshoot;
  for (int axis : {0, 1}) {
    if (overshoot[axis] != 0) velocity[axis] = 0;
  }
}

void ScrollView::Coast(int axis, float overshoot, float seconds) {
  float& speed = velocity[axis];
  float& position = content->anchoredPosition[axis];
  if (movement == Movement::Elastic && overshoot != 0) {
    // A critically damped spring, solved exactly so that a long frame cannot make it swing.
    const float stiffness = 2 / std::max(elasticity, 0.001f);
    const float pull = (speed + stiffness * overshoot) * seconds;
    const float decay = std::exp(-stiffness * seconds);
    const float remaining = (overshoot + pull) * decay;
    const bool home = std::abs(remaining) < 0.1f;
    position += (home ? 0 : remaining) - overshoot;
    speed = home ? 0 : (speed - stiffness * pull) * decay;
    return;
  }
  speed *= std::pow(decelerationRate, seconds);
  if (!inertia || !Scrolls(axis) || std::abs(speed) < kRestingSpeed) speed = 0;
  position += speed * seconds;
}

void ScrollView::Describe(Fields& fields) {
  fields.Part("content", content);
  fields.OptionalPart("viewport", viewport_);
  fields.Value("horizontal", horizontal);
  fields.Value("vertical", vertical);
  fields.Choice("movement", movement,
                {{"free", Movement::Free}, {"elastic", Movement::Elastic}, {"clamped", Movement::Clamped}});
  fields.Value("inertia", inertia);
  fields.Value("decelerationRate", decelerationRate);
  fields.Value("elasticity", elasticity);
  fields.Value("wheelStep", wheelStep);
}

}  // namespace engine
