#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

namespace sandbox {

struct Player;

// Gives the player what the shop table says the goods hold: a membership, or energy and hints. False, and
// nothing changed, for goods the table does not list.
bool CreditGoods(Player& player, const nlohmann::json& shop, const std::string& goodsId, int64_t now);

}  // namespace sandbox
