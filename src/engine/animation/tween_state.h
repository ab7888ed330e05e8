#pragma once

#include <memory>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/current.h"

namespace engine {

// A timeline that can be set to any moment. Playing it is seeking a little further each frame.
struct TweenState {
  enum class Status { Running, Completed, Killed };

  struct Step {
    float at;
    std::shared_ptr<TweenState> tween;
  };

  bool alive() const { return status == Status::Running && target; }
  // With the delay and all loops; infinite for an endless one.
  double length() const;
  void Seek(double time);
  // Seeks, and ends the tween if that was its end.
  void Advance(double time);
  void End(Status outcome);
  // Ends it and drops its callbacks, which may hold guards or the tween's own handle. Not while they run.
  void Release();
  bool Animates(const Object& object) const;

  Ref<Object> target;
  float seconds = 0;
  float delay = 0;
  int loops = 1;
  Loop loop = Loop::Restart;
  Ease ease = Ease::OutQuad;
  std::function<Tween::Apply()> begin;
  Tween::Apply apply;
  Tween::Callback onUpdate;
  Tween::Callback onComplete;
  std::vector<Step> steps;
  const void* id = nullptr;

  Status status = Status::Running;
  double elapsed = 0;
  int64_t cycle = 0;
  bool started = false;
  bool atEnd = false;
  bool paused = false;
  bool unscaled = false;
  bool inSequence = false;

 private:
  void Show(int64_t shownCycle, double intoCycle);
  void SeekSteps(double time, bool backwards);

  double position_ = -1;
};

// Plays all tweens, once a frame, in the order they were made.
class Tweener : public Current<Tweener> {
 public:
  void Add(std::shared_ptr<TweenState> tween) { tweens_.push_back(std::move(tween)); }
  void Update();
  void Clear();
  const std::vector<std::shared_ptr<TweenState>>& all() const { return tweens_; }

 private:
  void Sweep();

  std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace engine
