#pragma once

#include <filesystem>
#include <memory>

#include "engine/animation/tween_state.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/core/singleton.h"
#include "engine/core/time.h"
#include "engine/http/http_transport.h"
#include "engine/input/input.h"
#include "engine/io/preferences.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/task/scheduler.h"
#include "engine/text/font.h"

namespace engine {

class Display;

// All that the engine takes from the world outside. The clock and the storage must outlive it.
struct EngineSetup {
  const Clock& clock;
  Storage& storage;
  std::filesystem::path dataFolder;
  // The read-only files that ship with the program.
  std::filesystem::path contentFolder;
  uint64_t seed = 0;
  // Without one the engine runs headless and silent, and draws only for a capture.
  std::shared_ptr<Display> window;
};

// Owns every part of the engine and runs them in order. There is one at a time; destroying it leaves nothing
// behind.
class Engine : public Current<Engine> {
 public:
  // Held while another thread works for the game, so that a virtual clock knows to wait for it.
  using BackgroundWork = std::shared_ptr<const void>;

  explicit Engine(EngineSetup setup);
  ~Engine();

  // Input, fixed steps, updates, tweens, waiting tasks, late updates, and last the frame's destructions.
  void Frame();
  void Draw();
  Bitmap Capture();
  // What a frame would draw, without rasterising it. The window's own frames do not wait for new large
  // pictures; a capture does.
  const DrawList& Paint(float pixelsPerUnit = 1, bool waitForPictures = true) {
    return painter_.Paint(scene_.root(), pixelsPerUnit, waitForPictures);
  }

  // Whether the last frame drawn left out pictures that are still being decoded.
  bool decodingPictures() const { return painter_.decoding(); }

  // As when a phone app goes to the background. No frames should be run meanwhile.
  void SetPaused(bool paused);
  bool paused() const { return paused_; }
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // Tells the scene that the program is ending. Destroying the engine without this is like a kill.
  void Quit();

  BackgroundWork BeginBackgroundWork() const { return backgroundWork_; }
  // Whether a transfer or background work is under way.
  bool busy() const { return http_.busy() || backgroundWork_.use_count() > 1; }

  const std::filesystem::path& dataFolder() const { return setup_.dataFolder; }
  const std::filesystem::path& contentFolder() const { return setup_.contentFolder; }
  Storage& storage() const { return setup_.storage; }
  Preferences& preferences() { return preferences_; }
  Random& random() { return random_; }
  Audio& audio() { return audio_; }
  HttpTransport& http() { return http_; }
  Time& time() { return time_; }
  Screen& screen() { return screen_; }
  Input& input() { return input_; }
  Scene& scene() { return scene_; }
  Resources& resources() { return resources_; }
  // The window, or else an offscreen display that is made on first use.
  Display& display();

 private:
  void RunFixedSteps();

  EngineSetup setup_;
  Time time_;
  Random random_;
  Preferences preferences_;
  Audio audio_;
  HttpTransport http_;
  Screen screen_;
  Fonts fonts_;
  Resources resources_;
  Painter painter_;
  Tweener tweener_;
  Input input_;
  Scheduler scheduler_;
  Scene scene_;
  Singletons singletons_;
  BackgroundWork backgroundWork_ = std::make_shared<char>();
  double fixedTime_ = 0;
  bool paused_ = false;
  bool quitRequested_ = false;
};

}  // namespace engine
