#pragma once

#include <string>

#include "framework/common.h"

namespace game {

// Plays an effect when it starts, so that a layout can announce itself.
class SoundPlayer : public Component {
 public:
  static void Play(Node& node, std::string soundName) {
    node.Add<SoundPlayer>().soundName = std::move(soundName);
  }

  std::string soundName;

  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
};

}  // namespace game
