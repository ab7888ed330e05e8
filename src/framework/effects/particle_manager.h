#pragma once

#include <optional>
#include <string>

#include "framework/common.h"

namespace game {

// Particle effects by id: each is loaded and placed at its first play, and stays until it is cleared.
class ParticleManager {
 public:
  using Callback = std::optional<Handler<>>;

  static void Registry(const std::string& id, std::string templatePath, int loopCount, bool autoClear);

  // These two do nothing for an id that is not registered.
  static void Play(const std::string& id, Node& parent, Callback onComplete = {});
  static void Play(const std::string& id, Node& parent, int loopCount, Callback onComplete = {});
  // An effect that is placed already plays again where it stands.
  static void Play(const std::string& id, std::string templatePath, Node& parent, Callback onComplete,
                   int loopCount, bool autoClear, Vec2 localPosition = {}, Vec2 localScale = {1, 1},
                   float localRotation = 0);

  static void Stop(const std::string& id);
  static void Clear(const std::string& id);
  // Registrations stay.
  static void ClearAll();
};

}  // namespace game
