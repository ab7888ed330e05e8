#pragma once

#include "data/player_data.h"
#include "engine/engine.h"
#include "framework/prefs/prefs_manager.h"
#include "support/engine_test.h"

namespace test {

// A run of the game's data services over a scratch data folder.
class DataTest : public EngineTest {
 protected:
  DataTest() { game::PrefsManager::Initialize(/*autoSave=*/true, "kv_prelm"); }

  // Starts a new run on the same disk, as the next launch would.
  void Relaunch() {
    StartEngine();
    game::PrefsManager::Initialize(/*autoSave=*/true, "kv_prelm");
  }

  static game::PlayerData& player() { return game::PlayerData::Instance(); }
  static engine::Preferences& prefs() { return engine().preferences(); }
};

}  // namespace test
