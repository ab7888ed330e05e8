#include "engine/animation/tween_state.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>
#include <utility>

#include "engine/core/failure.h"
#include "engine/core/time.h"

namespace engine {
namespace {

constexpr double kBeforeStart = -1;

// A callback may replace itself or end its tween while it runs, so it runs on a copy.
void Call(Tween::Callback callback) {  // NOLINT(performance-unnecessary-value-param): see above
  if (callback) callback();
}

}  // namespace

double TweenState::length() const {
  return loops < 0 ? std::numeric_limits<double>::infinity() : delay + double{seconds} * loops;
}

void TweenState::Seek(double time) {
  const bool reached = time + Time::kTolerance >= delay;
  const bool finished = time + Time::kTolerance >= length();
  // Holding still outside its own stretch leaves the target to the steps before and after it.
  const double position = !reached ? kBeforeStart : finished ? length() - delay : std::max(0.0, time - delay);
  if (std::exchange(position_, position) == position) return;
  if (!std::exchange(started, true) && begin) apply = begin();

  const int64_t newCycle = finished                 ? loops - 1
                           : seconds > 0 && reached ? static_cast<int64_t>(position / seconds)
                                                    : 0;
  // A sequence plays out each loop that it leaps over, so that no callback depends on the frame rate.
  for (; cycle < newCycle && alive(); cycle = steps.empty() ? newCycle : cycle + 1) {
    Show(cycle, seconds);
    if (loop == Loop::Restart) SeekSteps(kBeforeStart, true);
  }
  cycle = newCycle;
  Show(cycle, finished ? seconds : position - static_cast<double>(cycle) * seconds);
  if (alive()) Call(onUpdate);
  if (!std::exchange(atEnd, finished) && finished && inSequence && alive()) Call(onComplete);
}

void TweenState::Show(int64_t shownCycle, double intoCycle) {
  if (!alive()) return;
  const bool backwards = loop == Loop::Yoyo && shownCycle % 2 == 1;
  const double time = backwards ? seconds - intoCycle : intoCycle;
  const bool instant = seconds <= 0;
  if (apply) apply(Eased(ease, instant ? intoCycle >= 0 && !backwards : static_cast<float>(time / seconds)));
  SeekSteps(time, backwards || intoCycle < 0);
}

void TweenState::SeekSteps(double time, bool backwards) {
  for (size_t i = 0; i < steps.size() && alive(); ++i) {
    const Step step = steps[backwards ? steps.size() - 1 - i : i];
    if (step.tween->atEnd && !step.tween->target) continue;
    if (!step.tween->alive()) return End(Status::Killed);
    step.tween->Seek(time - step.at);
  }
}

void TweenState::Advance(double time) {
  elapsed = time;
  Seek(time);
  if (!atEnd || !alive()) return;
  End(Status::Completed);
  Call(onComplete);
}

void TweenState::End(Status outcome) {
  if (status != Status::Running) return;
  status = outcome;
  for (const Step& step : steps) step.tween->End(outcome);
}

void TweenState::Release() {
  End(Status::Killed);
  begin = nullptr;
  apply = nullptr;
  onUpdate = onComplete = nullptr;
}

bool TweenState::Animates(const Object& object) const { return alive() && target == &object; }

void Tweener::Update() {
  const Time& time = Time::Instance();
  // Tweens that callbacks make meanwhile begin with the next frame: by index, up to today's count.
  // NOLINTNEXTLINE(modernize-loop-convert): callbacks add tweens, which would invalidate iterators
  for (size_t i = 0, count = tweens_.size(); i < count; ++i) {
    TweenState& tween = *tweens_[i];
    if (!tween.alive() || tween.paused || tween.inSequence) continue;
    try {
      tween.Advance(tween.elapsed + (tween.unscaled ? time.unscaledDelta() : time.delta()));
    } catch (...) {
      tween.End(TweenState::Status::Killed);
      ReportFailure(std::current_exception());
    }
  }
  Sweep();
}

void Tweener::Clear() {
  while (!tweens_.empty()) {
    for (const auto& tween : tweens_) tween->End(TweenState::Status::Killed);
    Sweep();
  }
}

void Tweener::Sweep() {
  std::vector<std::shared_ptr<TweenState>> ended;
  std::erase_if(tweens_, [&](const auto& tween) {
    if (tween->alive()) return false;
    ended.push_back(tween);
    return true;
  });
  // Only now, because what a callback holds may start a tween as it goes.
  for (const auto& tween : ended) tween->Release();
}

}  // namespace engine
