#pragma once

#include "framework/common.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

// The home's start button: where the spent energy lands, and the level it starts.
class HomeStartBtn : public Component {
 public:
  Ref<Node> labelImage;
  Ref<Node> energyImage;

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnLevelChanged();

  Ref<Label> levelLabel;
};

}  // namespace game
