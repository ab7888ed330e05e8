#include "engine/engine.h"

#include <malloc.h>

#include "engine/platform/display.h"

namespace engine {
namespace {

// Pictures and textures take blocks of megabytes. Left to itself the allocator serves such blocks from its
// heap once one has been freed, and the holes that they leave keep the process growing level after level;
// mapped apart, each goes back to the system when freed.
void MapLargeBlocksApart() {
  constexpr int kLargeBlock = 256 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

}  // namespace

Engine::Engine(EngineSetup setup)
    : setup_(std::move(setup)),
      time_(setup_.clock),
      random_(setup_.seed),
      preferences_(setup_.storage, setup_.dataFolder / "preferences.json"),
      audio_(/*silent=*/!setup_.window),
      fonts_(setup_.contentFolder) {
  MapLargeBlocksApart();
  scene_.root().sizeDelta = screen_.viewSize();
}

Engine::~Engine() {
  // Guards and farewells may use any part of the engine, so all game code ends while the parts still stand.
  // Each kind can bring the others back, such as a singleton that makes a node, hence the second round.
  for (int round = 0; round < 2; ++round) {
    scheduler_.UnwindAppTasks();
    scene_.Clear();
    scheduler_.UnwindAppTasks();
    singletons_.RetireAll();
    scheduler_.UnwindWaitingTasks();
    tweener_.Clear();
    singletons_.Clear();
  }
}

void Engine::Frame() {
  time_.BeginFrame();
  scene_.root().sizeDelta = screen_.viewSize();
  audio_.Update(static_cast<float>(time_.unscaledDelta()));
  http_.Poll();
  input_.Dispatch();
  RunFixedSteps();
  scene_.Update();
  tweener_.Update();
  scheduler_.Run(Wait::Phase::Update);
  scene_.LateUpdate();
  scheduler_.Run(Wait::Phase::EndOfFrame);
  scene_.Sweep();
  preferences_.Save();
}

void Engine::RunFixedSteps() {
  for (; fixedTime_ + Time::kFixedStep <= time_.game() + Time::kTolerance; fixedTime_ += Time::kFixedStep) {
    scene_.FixedUpdate();
    scheduler_.Run(Wait::Phase::FixedStep);
  }
}

Display& Engine::display() {
  if (!setup_.window) {
    setup_.window =
        std::make_shared<Display>(Display::Kind::Offscreen, "", PixelSize{screen_.width, screen_.height});
  }
  return *setup_.window;
}

void Engine::Draw() {
  display().Present(Paint(display().pictureHeight() / screen_.viewHeight, /*waitForPictures=*/false));
}

Bitmap Engine::Capture() { return display().Capture(Paint(screen_.size().y / screen_.viewHeight)); }

void Engine::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) == paused) return;
  input_.Cancel();
  audio_.SetAllPaused(paused);
  scene_.NotifyPause(paused);
  preferences_.Save();
}

void Engine::Quit() {
  scene_.NotifyQuit();
  preferences_.Save();
}

}  // namespace engine
