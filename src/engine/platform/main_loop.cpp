/*
 * Polls window events, turns them into calls on the engine, then runs and draws a frame and sleeps
 * until the next is due; while the engine is paused, it handles events and skips the rest.
 */
#include "engine/platform/main_loop.h"

#include <chrono>
#include <thread>

#include "engine/engine.h"
#include "engine/platform/display.h"

namespace engine {
namespace {

constexpr double kIdleWait = 0.25;

void Forward(const WindowEvent& event, Engine& engine) {
  const Screen& screen = engine.screen();
  // The position is a fraction of the screen: (0.5, 0.5) on 640 by 1136 becomes pixel (320, 568),
  // then world (0, 0).
  const Vec2 world = screen.ScreenToWorld(event.position * screen.size());
  switch (event.kind) {
    case WindowEvent::Kind::Press: return engine.input().Press(world);
    case WindowEvent::Kind::Move: return engine.input().Move(world);
    case WindowEvent::Kind::Release: return engine.input().Release(world);
    case WindowEvent::Kind::Wheel: return engine.input().Wheel(world, event.notches);
    case WindowEvent::Kind::Minimized: return engine.SetPaused(true);
    case WindowEvent::Kind::Restored: return engine.SetPaused(false);
    case WindowEvent::Kind::Closed: return engine.RequestQuit();
  }
}

}  // namespace

void RunMainLoop(Engine& engine) {
  using std::chrono::steady_clock;
  auto due = steady_clock::now();
  while (!engine.quitRequested()) {
    for (const WindowEvent& event : engine.display().PollEvents(engine.paused() ? kIdleWait : 0))
      Forward(event, engine);
    if (engine.paused()) continue;
    engine.Frame();
    engine.Draw();

    // Vertical sync alone would run too fast on a quick monitor, and is not there at all on some.
    const auto period =
        std::chrono::nanoseconds(std::chrono::seconds(1)) / std::max(1, engine.time().targetFrameRate);
    // After a stall the schedule is pulled up to one period behind the present, so a half-second
    // hitch at 60 frames a second is followed by about one hurried frame, not thirty.
    due = std::max(due + period, steady_clock::now() - period);
    std::this_thread::sleep_until(due);
  }
}

}  // namespace engine
