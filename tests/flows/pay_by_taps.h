#pragma once

#include <string>

#include "data/init_mark.h"
#include "data/player_data.h"
#include "engine/scene/node.h"
#include "net/login/app_login_manager.h"
#include "playtest/driver.h"

namespace test {

// The game inside the phone's companion, whose purchase sheet takes the payment, logged in again as such.
inline void PayInTheCompanion(playtest::Driver& driver) {
  game::InitMark& mark = game::InitMark::Instance();
  mark.isNativeApp = mark.isAndroid = true;
  game::AppLoginManager::TryCallServer(game::PlayerData::Instance().uid == 0);
  driver.Wait(3);
}

inline void TapNode(playtest::Driver& driver, const engine::Node& node) {
  driver.TapAt(node.worldPosition());
  driver.Wait(0.5);
}

// Through the picker to the companion's sheet, where the player confirms ("btnConfirm") or cancels
// ("btnCancel").
inline void PayAndAnswer(playtest::Driver& driver, const std::string& answer) {
  driver.Until("选择支付方式");
  driver.Wait(0.5);  // a player reads the picker first
  driver.Tap("btnSure");
  driver.Until("不会扣款");
  driver.Tap(answer);
  driver.Wait(2);
}

}  // namespace test
