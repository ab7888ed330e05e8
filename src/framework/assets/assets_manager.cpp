/*
 * Wraps the loader's handles and callbacks in plain answers and tasks. Initialize turns the two
 * callbacks into one awaited string, and the load methods return the resource itself. They do not
 * release the handles they obtain, which is what keeps the content loaded.
 */
#include "framework/assets/assets_manager.h"

#include "engine/core/log.h"
#include "framework/assets/assets.h"
#include "framework/assets/update/move_in.h"

namespace game {
namespace {

constexpr double kPollSeconds = 0.033;

}  // namespace

Task<std::string> AssetsManager::Initialize() {
  if (const std::string error = MoveIn::FinishBrokenOff(); !error.empty()) LogError("{}", error);
  // Unset means still waiting, and "" means success. The callbacks share ownership, so the result
  // does not depend on this coroutine's frame.
  const auto result = std::make_shared<std::optional<std::string>>();
  Assets::Initialize([result] { *result = ""; },
                     [result](const std::string& error) {
                       LogError("{}", error);
                       *result = error;
                     });
  co_await Until([&] { return result->has_value(); }, kPollSeconds);
  const std::string error = result->value_or("");
  LogWarning("AssetsManager init end:{}", error);
  co_return error;
}

std::shared_ptr<const Resource> AssetsManager::LoadResource(const std::string& path, std::type_index type) {
  const AssetPtr handle = Assets::Load(path, type);
  return handle ? handle->asset : nullptr;
}

Task<std::shared_ptr<const Resource>> AssetsManager::LoadResourceAsync(std::string path, std::type_index type,
                                                                       bool atOnceIfLoaded) {
  // A content update clears the loader under whoever is waiting, who then has to ask again.
  while (const AssetPtr handle = Assets::LoadAsync(path, type)) {
    if (!atOnceIfLoaded || !handle->isDone()) {
      do {
        co_await RealDelay(kPollSeconds);
      } while (!handle->isDone());
    }
    if (handle->loadState() != LoadState::Unload) co_return handle->asset;
  }
  co_return nullptr;
}

void AssetsManager::LogLoadError(const std::string& path) { LogError("AssetsManager Load Error:{}", path); }

}  // namespace game
