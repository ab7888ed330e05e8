#pragma once

#include <string>

namespace game {

// The background that a dress-up item of the "Level" kind gives the level-complete screens.
inline std::string LevelBackgroundPicture(int dressId) {
  return "Assets/Res/Dress/Level/" + std::to_string(dressId) + ".png";
}

}  // namespace game
