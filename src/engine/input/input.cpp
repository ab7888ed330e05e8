/*
 * Turns queued pointer events into handler calls on scene nodes. Dispatch empties the queue and
 * passes each event on; a press picks a tap target and a drag target, which need not be the same
 * node. Moves then decide whether the gesture stays a tap or becomes a drag, and a release may end
 * in a click. Cancel brings every gesture to its end, so that handlers told of a beginning also
 * hear of the end.
 */
#include "engine/input/input.h"

#include <utility>

#include "engine/core/failure.h"
#include "engine/render/placement.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

template <class Handler>
Handler* AsRunning(Component& component) {
  return component.running() ? dynamic_cast<Handler*>(&component) : nullptr;
}

// Starts at the first hit only and climbs through its parents. A touchable graphic in front
// therefore shields those behind it, even when nothing above it in the tree handles the event.
template <class Handler>
Node* FindReceiver(Vec2 world) {
  const std::vector<Graphic*> hits = Input::HitAll(world);
  for (Node* node = hits.empty() ? nullptr : &hits.front()->node(); node; node = node->parent()) {
    for (const auto& component : node->components()) {
      if (AsRunning<Handler>(*component)) return node;
    }
  }
  return nullptr;
}

template <class Handler, class Parameter, class Argument>
void Send(const Ref<Node>& receiver, void (Handler::*callback)(Parameter), const Argument& argument) {
  const Node* node = receiver.get();
  // By index: a handler may add components.
  for (size_t i = 0; node && i < node->components().size(); ++i) {
    if (auto* handler = AsRunning<Handler>(*node->components()[i]))
      Contain([&] { (handler->*callback)(argument); });
  }
}

}  // namespace

std::vector<Graphic*> Input::HitAll(Vec2 world) {
  std::vector<Placement> placements;
  PlaceGraphics(Scene::Instance().root(), placements);
  std::vector<Graphic*> hits;
  // Walks backwards, so the graphic placed last becomes the first hit, the one FindReceiver starts
  // from.
  for (const Placement& placement : placements | std::views::reverse) {
    if (placement.touchable && placement.graphic->touchable && placement.Contains(world)) {
      hits.push_back(placement.graphic);
    }
  }
  return hits;
}

Node* Input::TapTarget(Vec2 world) { return FindReceiver<PointerHandler>(world); }

void Input::Dispatch() {
  // The queue is swapped out first, so an event queued by a handler waits for the next Dispatch.
  for (const Event& event : std::exchange(queue_, {})) {
    // Tracked even while input is disabled, so the first event after enabling has no leap in its
    // delta.
    pointer_.delta = event.position - pointer_.position;
    pointer_.position = event.position;
    enabled ? Handle(event) : Cancel();
  }
  // Covers a frame without events, and a last handler that switched input off.
  if (!enabled) Cancel();
}

void Input::Handle(const Event& event) {
  switch (event.kind) {
    case Kind::Press: return OnPress();
    case Kind::Move: return OnMove();
    case Kind::Release: return OnRelease();
    case Kind::Wheel:
      return Send(FindReceiver<DragHandler>(event.position), &DragHandler::OnWheel, event.notches);
  }
}

void Input::OnPress() {
  // A second press without a release between them first closes the earlier gesture.
  Cancel();
  pressed_ = true;
  pointer_.pressPosition = pointer_.position;
  tapTarget_ = TapTarget(pointer_.position);
  dragTarget_ = FindReceiver<DragHandler>(pointer_.position);
  Hover(tapTarget_.get());
  Send(tapTarget_, &PointerHandler::OnPointerDown, pointer_);
  Send(dragTarget_, &DragHandler::OnDragPossible, pointer_);
}

void Input::OnMove() {
  if (!pressed_) return;
  Hover(TapTarget(pointer_.position));
  const float distance = (pointer_.position - pointer_.pressPosition).length();
  // Passing the threshold ends the tap for good, even if the pointer comes back. This also holds
  // without a drag target, where the Sends below reach nobody. The move that starts a drag
  // delivers both OnBeginDrag and OnDrag.
  if (!dragging_ && distance > (dragTarget_ ? kDragThreshold : kSlipThreshold)) {
    dragging_ = true;
    LetGoOfTapTarget();
    Send(dragTarget_, &DragHandler::OnBeginDrag, pointer_);
  }
  if (dragging_) Send(dragTarget_, &DragHandler::OnDrag, pointer_);
}

void Input::OnRelease() {
  // A release can itself carry movement. Treating it as a move first lets a long slip turn into a
  // drag rather than a click.
  if (pointer_.delta != Vec2{}) OnMove();
  const Ref<Node> target = tapTarget_;
  // Asked before letting go, since a control may change its shape when released.
  const bool clicked = target && target == TapTarget(pointer_.position);
  LetGoOfTapTarget();
  // Both taps of a double tap can fall in one slow frame, and the first may have closed the window.
  if (clicked && !target->doomed()) Send(target, &PointerHandler::OnPointerClick, pointer_);
  Cancel();
}

// May be called at any time, since each step resets the state it reports and a repeat sends
// nothing. The drag target is cleared only after OnEndDrag has been sent to it.
void Input::Cancel() {
  LetGoOfTapTarget();
  if (std::exchange(dragging_, false)) Send(dragTarget_, &DragHandler::OnEndDrag, pointer_);
  Hover(nullptr);
  dragTarget_ = nullptr;
  pressed_ = false;
}

void Input::LetGoOfTapTarget() {
  // The member is emptied before the handlers run, so a Cancel from inside one does not send
  // OnPointerUp twice.
  Send(std::exchange(tapTarget_, nullptr), &PointerHandler::OnPointerUp, pointer_);
}

void Input::Hover(Node* node) {
  if (hovered_ == node) return;
  // The old node hears its exit before the new one hears its entry. `hovered_` already names the
  // new node by then, and is read afresh for the second Send.
  Send(std::exchange(hovered_, node), &PointerHandler::OnPointerExit, pointer_);
  Send(hovered_, &PointerHandler::OnPointerEnter, pointer_);
}

}  // namespace engine
