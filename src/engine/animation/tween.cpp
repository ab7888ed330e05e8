/*
 * Builds and steers animations through light handles that share one TweenState. Creating a tween
 * with a target registers its state with the Tweener, whose update then plays it; the setters
 * write to that state and return another handle to it, so calls can be chained. A Sequence is
 * itself such a tween, whose steps are other tweens that it seeks along its own timeline.
 */
#include "engine/animation/tween.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/tween_state.h"

namespace engine {
namespace {

// Holds the owner by Ref and looks at it on each call, so a callback whose owner has gone is
// skipped while the tween itself runs on.
Tween::Callback Owned(Object* owner, Tween::Callback callback) {
  return [owner = Ref<Object>(owner), callback = std::move(callback)] {
    if (owner) callback();
  };
}

}  // namespace

// With no target the state is never alive, and it is not given to the Tweener.
Tween::Tween() : state_(std::make_shared<TweenState>()) {}

Tween::Tween(Object& target, float seconds, std::function<Apply()> begin) : Tween() {
  state_->target = target;
  state_->seconds = std::max(0.f, seconds);
  state_->begin = std::move(begin);
  Tweener::Instance().Add(state_);
}

Tween Tween::SetEase(Ease ease) const {
  state_->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  state_->delay = std::max(0.f, seconds);
  return *this;
}

Tween Tween::SetLoops(int loops, Loop kind) const {
  // Zero would give a tween without length, so it counts as one; a negative number means endless.
  state_->loops = loops == 0 ? 1 : loops;
  state_->loop = kind;
  return *this;
}

Tween Tween::SetUnscaled() const {
  state_->unscaled = true;
  return *this;
}

Tween Tween::SetId(const void* id) const {
  state_->id = id;
  return *this;
}

Tween Tween::OnUpdate(Callback callback) const {
  state_->onUpdate = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(Callback callback) const {
  state_->onComplete = std::move(callback);
  return *this;
}

Tween Tween::OnUpdate(Object* owner, Callback callback) const {
  return OnUpdate(Owned(owner, std::move(callback)));
}

Tween Tween::OnComplete(Object* owner, Callback callback) const {
  return OnComplete(Owned(owner, std::move(callback)));
}

void Tween::Kill() const { state_->End(TweenState::Status::Killed); }

void Tween::Complete() const {
  if (state_->loops < 0) return Kill();
  // The copied pointer keeps the state in being while callbacks run, even if one of them drops
  // this handle.
  if (alive() && !state_->inSequence) std::shared_ptr(state_)->Advance(state_->length());
}

void Tween::Pause() const { state_->paused = true; }

void Tween::Play() const { state_->paused = false; }

bool Tween::alive() const { return state_->alive(); }

bool Tween::completed() const { return state_->status == TweenState::Status::Completed; }

const void* Tween::id() const { return alive() ? state_->id : nullptr; }

Wait::Verdict Tween::Awaiter::Poll() {
  // Asked first, because a completed tween is no longer alive either and would pass for abandoned.
  if (state_->status == TweenState::Status::Completed) return Verdict::Ready;
  return state_->alive() ? Verdict::Pending : Verdict::Abandoned;
}

Sequence::Sequence(Object& target) : Tween(target, 0, nullptr) {}

Sequence& Sequence::Append(const Tween& tween) {
  // Append A of 2 s and B of 1 s, then join C of 3 s: B and C both start at 2, and the next append
  // starts at 5.
  lastAppended_ = state_->seconds;
  return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) { return Insert(lastAppended_, tween); }

Sequence& Sequence::Insert(float at, const Tween& tween) {
  TweenState& step = *tween.state_;
  if (step.started || step.inSequence || step.loops < 0)
    throw std::logic_error("a sequence takes new tweens that end");
  // From here the Tweener passes the step over, and the sequence alone moves it.
  step.inSequence = true;
  auto& steps = state_->steps;
  // Steps stay sorted by start, and those with equal starts keep the order they were added in.
  steps.insert(std::ranges::upper_bound(steps, at, {}, &TweenState::Step::at), {at, tween.state_});
  // The step's length is read once, here, so its delay and loops must be set beforehand.
  state_->seconds = std::max(state_->seconds, at + static_cast<float>(step.length()));
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  lastAppended_ = state_->seconds;
  state_->seconds += seconds;
  return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
  // A step of no length, whose completion is the callback. The sequence's target must still exist.
  return Append(Tween(*state_->target, 0, nullptr).OnComplete(std::move(callback)));
}

void KillTweens(const Object& target) {
  // A sequence that is left with a dead step notices at its next update.
  for (const auto& tween : Tweener::Instance().all()) {
    if (tween->Animates(target)) tween->End(TweenState::Status::Killed);
  }
}

bool IsTweening(const Object& target) {
  return std::ranges::any_of(Tweener::Instance().all(),
                             [&](const auto& tween) { return tween->Animates(target); });
}

}  // namespace engine
