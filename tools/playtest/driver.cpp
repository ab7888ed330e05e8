/*
 * Moves the virtual clock and the engine forward together and feeds presses, moves and releases in
 * between. Waiting, tapping and dragging come down to Frames, which lets pending work end,
 * advances the clock and then runs a frame; Idle does the same in longer steps. Input takes effect
 * in the frames that follow it, so the order of input calls and Frames decides what the game sees.
 */
#include "playtest/driver.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>

namespace playtest {
namespace {

using namespace engine;
using namespace std::chrono_literals;

constexpr double kPatience = 1;
constexpr double kPauseAfterTap = 0.25;
constexpr auto kLongestWork = 60s;
// Just below the engine's cap on a frame's time, so that the game's time keeps up with the clock.
constexpr double kLongestIdleFrame = 0.3;

// The small deduction keeps a rounding error from adding a frame: 0.25 seconds is 15 frames, even
// if the quotient comes out a hair above 15.
int ToFrames(double seconds) { return static_cast<int>(std::ceil(seconds / Driver::kFrame - 1e-3)); }

}  // namespace

void Driver::AwaitWork() const {
  Engine& engine = Engine::Instance();
  // Measured on the real clock, since virtual time stands still in this loop and would never reach
  // a deadline.
  const auto deadline = std::chrono::steady_clock::now() + kLongestWork;
  // The flag is read again on each pass, so a thread that switches it off also ends a wait already
  // begun.
  while (waitsForWork && engine.busy()) {
    if (std::chrono::steady_clock::now() > deadline) throw Failure("a transfer or a job never ended");
    std::this_thread::sleep_for(100us);
    engine.http().Poll();
  }
}

void Driver::Frames(int count) {
  for (; count > 0; --count) {
    AwaitWork();
    clock_.Advance(kFrame);
    if (!Engine::Instance().paused()) runFrame();
  }
}

void Driver::Wait(double seconds) { Frames(ToFrames(seconds)); }

void Driver::Idle(double seconds) {
  // One second needs 4 steps of 0.25. Even a pause of 0 seconds runs one step.
  const int steps = std::max(1, static_cast<int>(std::ceil(seconds / kLongestIdleFrame)));
  for (int step = 0; step < steps; ++step) {
    AwaitWork();
    clock_.Advance(seconds / steps);
    if (!Engine::Instance().paused()) Engine::Instance().Frame();
  }
}

void Driver::Away(double seconds) {
  Engine::Instance().SetPaused(true);
  // The whole absence is one jump of the clock; the frame after the restore is the first to see
  // it.
  clock_.Advance(seconds);
  Engine::Instance().SetPaused(false);
  Frames();
}

bool Driver::WaitFor(const std::function<bool()>& condition, double seconds) {
  // The condition is looked at before the first frame and again after the last: one second means
  // 60 frames and 61 looks, and 0 seconds a single look.
  for (int left = ToFrames(seconds); !condition(); --left) {
    if (left == 0) return false;
    Frames();
  }
  return true;
}

bool Driver::Sees(const std::string& text) const {
  return std::ranges::any_of(VisibleTexts(),
                             [&](const SeenText& seen) { return seen.text.find(text) != std::string::npos; });
}

void Driver::Until(const std::string& text) {
  if (!WaitFor([&] { return Sees(text); }))
    throw Failure(fmt::format("\"{}\" did not appear in {} seconds", text, kLongestWait));
}

void Driver::Tap(const std::string& target) {
  Aim aim;
  // The aim kept is that of the last look, with no frame run since, so the position is current and
  // the message names the obstacle that remained.
  if (!WaitFor([&] { return (aim = AimAt(target)).obstacle.empty(); }, kPatience)) {
    throw Failure(fmt::format("cannot tap \"{}\": {}", target, aim.obstacle));
  }
  // Both in one frame, or a control that is still sliding in would slip from under the finger.
  Input::Instance().Press(aim.position);
  Input::Instance().Release(aim.position);
  Wait(kPauseAfterTap);
}

void Driver::TapAt(Vec2 position) {
  Input::Instance().Press(position);
  Frames();
  Input::Instance().Release(position);
  Frames();
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
  Input::Instance().Press(from);
  Frames();
  const int steps = std::max(1, ToFrames(seconds));
  // Counting from 1 to steps makes the last move land on the target itself. The default 0.3
  // seconds takes 18 moves, and 20 frames with the press and the release.
  for (int step = 1; step <= steps; ++step) {
    Input::Instance().Move(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    Frames();
  }
  Input::Instance().Release(to);
  Frames();
}

void Driver::Screenshot(const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::binary);
  // The flush comes before the check, so that a write failing only when the buffer is emptied is
  // noticed too.
  if (!(out << Engine::Instance().Capture().EncodePng() << std::flush))
    throw Failure("cannot write " + file.string());
}

}  // namespace playtest
