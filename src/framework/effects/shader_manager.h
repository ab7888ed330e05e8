#pragma once

#include "engine/render/graphic.h"
#include "framework/common.h"

namespace game {

enum class ShaderType { None, Gray, Blur };

class ShaderManager {
 public:
  // Applies to every active graphic from the target's node down. Nothing can draw a blur, so that changes
  // nothing.
  static void SetEffect(const Graphic& target, ShaderType type) {
    if (type == ShaderType::Blur) return;
    for (Graphic* graphic : target.node().GetAllInChildren<Graphic>()) {
      graphic->effect = type == ShaderType::Gray ? Effect::Grey : Effect::None;
    }
  }
};

}  // namespace game
