/*
 * Answers the stored identifier, or joins two random numbers as padded hex digits and stores the
 * result. Emptying the preferences therefore leads to a new identifier at the next call.
 */
#include "app/device_id.h"

#include <fmt/format.h>

#include "engine/engine.h"

namespace game {
namespace {

constexpr char kKey[] = "device_id";

}  // namespace

std::string DeviceUniqueIdentifier() {
  engine::Engine& engine = engine::Engine::Instance();
  std::string id = engine.preferences().GetString(kKey);
  if (!id.empty()) return id;
  id = fmt::format("{:016x}{:016x}", engine.random().Next(), engine.random().Next());
  engine.preferences().SetString(kKey, id);
  return id;
}

}  // namespace game
