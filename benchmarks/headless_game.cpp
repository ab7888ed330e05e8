/*
 * Brings up an engine whose virtual time moves only as frames are played.
 */
#include "headless_game.h"

#include "app/options.h"
#include "framework/assets/assets_manager.h"

namespace bench {

HeadlessGame::HeadlessGame()
    : engine_(engine::EngineSetup{clock_, storage_, data_.path(), game::BuiltInContentFolder(), /*seed=*/1}) {
  engine_.resources().Mount(std::make_shared<engine::FolderSource>(engine_.contentFolder()));
  // Await may play frames here, so frames() need not start at zero for callers.
  if (const std::string error = Await(game::AssetsManager::Initialize()); !error.empty()) {
    throw std::runtime_error(error);
  }
}

void HeadlessGame::Frame() {
  ++frames_;
  // At this step a 1.5 s delay takes about 46 frames.
  clock_.Advance(0.033);
  engine_.Frame();
}

}  // namespace bench
