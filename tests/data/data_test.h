#pragma once

#include "data/player_data.h"
#include "engine/engine.h"
#include "framework/prefs/prefs_manager.h"
#include "support/framework_test.h"

namespace test {

// A run of the game's data services over a scratch data folder.
template <class Base>
class DataTestOn : public Base {
 protected:
  DataTestOn() { game::PrefsManager::Initialize(/*autoSave=*/true, "kv_prelm"); }

  // Starts a new run on the same disk, as the next launch would.
  void Relaunch() {
    Base::StartEngine();
    game::PrefsManager::Initialize(/*autoSave=*/true, "kv_prelm");
  }

  static game::PlayerData& player() { return game::PlayerData::Instance(); }
  static engine::Preferences& prefs() { return engine::Engine::Instance().preferences(); }
};

using DataTest = DataTestOn<EngineTest>;
// Also with the asset loader, for the tables.
using DataTestWithTables = DataTestOn<FrameworkTest>;

}  // namespace test
