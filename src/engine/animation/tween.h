#pragma once

#include <functional>
#include <memory>

#include "engine/animation/ease.h"
#include "engine/core/ref.h"
#include "engine/task/wait.h"

namespace engine {

struct TweenState;

enum class Loop { Restart, Yoyo };

// A handle to an animation. It starts by itself at the next update, reads its start values then (after its
// delay), and ends with its target. Dropping the handle lets it run on. See tweens.h for the ready-made ones.
//
// `co_await tween` resumes when it has completed. If it is killed first, the awaiting task is unwound.
class Tween {
 public:
  static constexpr int kForever = -1;
  using Callback = std::function<void()>;
  // Takes the eased progress: 0 at the start and 1 at the end.
  using Apply = std::function<void(float)>;

  class Awaiter final : public Wait {
   public:
    explicit Awaiter(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}
    bool await_ready() { return Poll() == Verdict::Ready; }

   private:
    Verdict Poll() override;
    std::shared_ptr<TweenState> state_;
  };

  // A handle to nothing, which reads as killed.
  Tween();
  // `begin` runs when the tween starts, and answers what to do at each step.
  Tween(Object& target, float seconds, std::function<Apply()> begin);

  // Out-quad unless set.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int loops, Loop kind = Loop::Restart) const;
  // Runs on real time, whatever Time::scale is.
  Tween SetUnscaled() const;
  // A tag for whoever keeps the tween; it reads as null once the tween has ended.
  Tween SetId(const void* id) const;

  // A callback ends with the target. One that touches anything else names that as `owner`, or holds Refs.
  Tween OnUpdate(Callback callback) const;
  Tween OnComplete(Callback callback) const;
  Tween OnUpdate(Object* owner, Callback callback) const;
  Tween OnComplete(Object* owner, Callback callback) const;

  // Stops where it is, without completing.
  void Kill() const;
  // Jumps to the end and completes. An endless tween is killed instead; a step is left to its sequence.
  void Complete() const;
  void Pause() const;
  void Play() const;

  bool alive() const;
  bool completed() const;
  const void* id() const;
  bool operator==(const Tween&) const = default;

  Awaiter operator co_await() const { return Awaiter(state_); }

 protected:
  friend class Sequence;
  std::shared_ptr<TweenState> state_;
};

// Tweens and callbacks on one timeline. It takes over the tweens that it is given, which must be new and must
// end, and it is killed when one of them is, or loses its target before its own end.
class Sequence : public Tween {
 public:
  explicit Sequence(Object& target);

  Sequence& Append(const Tween& tween);
  // Starts together with what was appended last.
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float at, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(Callback callback);

 private:
  float lastAppended_ = 0;
};

// Kills every tween and sequence whose target this is.
void KillTweens(const Object& target);
bool IsTweening(const Object& target);

}  // namespace engine
