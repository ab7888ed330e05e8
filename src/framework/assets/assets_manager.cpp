#include "framework/assets/assets_manager.h"

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/task/wait.h"

namespace game {
namespace {

constexpr double kPollSeconds = 0.033;

struct Held {
  std::unordered_map<std::string, std::shared_ptr<const Resource>> byPath;
};

}  // namespace

Task<std::string> AssetsManager::Initialize() {
  co_await RealDelay(kPollSeconds);
  co_return "";
}

std::shared_ptr<const Resource> AssetsManager::LoadResource(const std::string& path, std::type_index) {
  return Singleton<Held>().byPath[path] = Resources::Instance().Load(path);
}

Task<std::shared_ptr<const Resource>> AssetsManager::LoadResourceAsync(std::string path,
                                                                       std::type_index type) {
  co_await RealDelay(kPollSeconds);
  co_return LoadResource(path, type);
}

void AssetsManager::LogLoadError(const std::string& path) { LogError("AssetsManager Load Error:{}", path); }

}  // namespace game
