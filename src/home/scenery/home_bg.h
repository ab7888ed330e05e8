#pragma once

#include <string>

#include "framework/common.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

// The scenery behind the home: the sky, the far view and the ground that the player wears. Other windows
// copy it as their backdrop.
class HomeBG : public Component {
 public:
  // Shows item `id` of a dress kind ("Ground", "Sky", "Scenery"); other kinds are not scenery.
  void OnItem(const std::string& type, int id);
  // The player's own choice of that kind.
  void InitItem(const std::string& type);

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  Ref<Node> skyBase;
  Ref<Image> groundImg;
  Ref<Image> sceneryImg;
  Ref<Node> sky;
};

}  // namespace game
