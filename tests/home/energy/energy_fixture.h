#pragma once

#include "app/start_up.h"
#include "config/config_mgr.h"
#include "config/online_conf.h"
#include "data/player_data.h"
#include "engine/ui/label.h"
#include "framework/events/game_global.h"
#include "framework/time/time_util.h"
#include "framework/windows/ui_manager.h"
#include "home/energy/energy_bar.h"
#include "support/game_test.h"

namespace game {

// The real game with no first screen; the energy bar is seen in the get-energy dialog, which carries one.
class EnergyScreenTest : public test::GameTest {
 protected:
  EnergyScreenTest() {
    StartUpLinks::Instance().showHome = nullptr;
    StartUpLinks::Instance().showFirstLevel = nullptr;
    WaitForData();
    driver.Wait(1);
  }

  EnergyBar& OpenBar() {
    UIManager::ShowUI("Common/GetCoinDialog");
    driver.Wait(0.5);
    return Find("energyBar").Require<EnergyBar>();
  }
  static PlayerData& player() { return PlayerData::Instance(); }
  static OnlineConf& online() { return ConfigMgr::Instance().GetOnlineConf(); }
  static std::string Text(const std::string& name) { return Find(name).Require<Label>().text(); }
  static bool Shown(const std::string& name) { return Find(name).activeInHierarchy(); }
  static int OpenWindows() { return Find("gameUI").childCount() - 1; }
  // Seconds left as the countdown shows them.
  static int Remaining() {
    const std::string shown = Text("timeLabel");
    return std::stoi(shown.substr(0, 2)) * 60 + std::stoi(shown.substr(3, 2));
  }
};

}  // namespace game
