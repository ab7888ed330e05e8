#pragma once

#include <string>

#include "framework/common.h"

namespace engine {
class Image;
}

namespace game {

// The level screen's ground, which follows the background that the player wears.
class GameBG : public Component {
 public:
  Ref<Image> bg;
  Ref<Image> bgUp;

  void InitItem(const std::string& type);

  void Describe(Fields& fields) override;

 protected:
  void OnEnable() override { InitItem("Level"); }
};

}  // namespace game
