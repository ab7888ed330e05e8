/*
 * Finishes or empties a loader handle and records its failure.
 */
#include "framework/assets/asset.h"

#include "engine/core/failure.h"
#include "engine/core/log.h"

namespace game {

Until Asset::WhenDone() {
  // The condition holds the handle, which therefore outlives the wait.
  return Until([self = shared_from_this()] { return self->isDone(); });
}

void Asset::Unload() {
  loadState_ = LoadState::Unload;
  asset.reset();
  text = bytes = {};
}

bool Asset::Update() {
  if (!isDone()) return true;
  // Taken out first, so that a listener added meanwhile is kept in `completed`.
  Contain([&] { std::exchange(completed, {}).Raise(*this); });
  return false;
}

void Asset::Fail(std::string error) {
  LogError("Cannot load {}: {}", name, error);
  error_ = std::move(error);
}

}  // namespace game
