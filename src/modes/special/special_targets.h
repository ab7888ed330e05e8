#pragma once

#include <string_view>

#include "framework/common.h"

namespace game {

class TilesManager;

// The toolbar buttons that collected prizes fly to, below the board's parent (the level screen).
inline constexpr char kGoldButton[] = "toolbar/btnGold";
inline constexpr char kFestivalButton[] = "toolbar/btnFestival";

Node* SpecialButton(TilesManager& board, std::string_view path);
// The button's world position; without the button, the board's centre, so that the prize still lands.
Vec2 SpecialTarget(TilesManager& board, std::string_view path);

}  // namespace game
