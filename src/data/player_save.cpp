#include <nlohmann/json.hpp>

#include "data/data_links.h"
#include "data/player_data.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "framework/json/json_extensions.h"
#include "framework/prefs/prefs_manager.h"

namespace game {
namespace {

constexpr char kSaveKey[] = "player_data";
constexpr char kWordBookKey[] = "idiom";

// Copies a save that could not be read, whole, to a file of its own beside the store. Answers whether that
// worked.
bool KeepAside(std::string_view text) {
  Engine& engine = Engine::Instance();
  for (int n = 1; n <= 10'000; ++n) {
    const auto file = engine.dataFolder() / fmt::format("{}.unreadable-{}", kSaveKey, n);
    if (engine.storage().Exists(file)) continue;
    if (WriteAtomically(engine.storage(), file, text)) break;
    LogWarning("The save that could not be read is kept as {}", file.string());
    return true;
  }
  return false;
}

}  // namespace

void PlayerData::LoadFromLocal() {
  MoveEngineSave();
  LoadSave();
  if (const auto& load = DataLinks::Instance().loadJudgeState) load();
  LoadWordBook();
}

// An older client kept the save in the engine's preferences. It moves only into an empty store: a copy that
// stayed behind because the engine's file could not be written is older than the store's.
void PlayerData::MoveEngineSave() {
  Preferences& prefs = Engine::Instance().preferences();
  if (!prefs.HasKey(kSaveKey)) return;
  if (!PrefsManager::HasKeyForString(kSaveKey)) PrefsManager::SetString(kSaveKey, prefs.GetString(kSaveKey));
  prefs.DeleteKey(kSaveKey);
}

void PlayerData::LoadSave() {
  const std::string text = PrefsManager::GetString(kSaveKey);
  if (text.empty()) return;
  LogWarning("{}", text);
  std::shared_ptr<const Json> json;
  try {
    json = JsonExtensions::Parse(text);
  } catch (const JsonError& error) {
    LogError("The save is no JSON: {}", error.what());
  }
  if (json && json->is_object()) {
    hasHandled = true;
    try {
      return Apply(*json);
    } catch (const JsonError& error) {
      LogError("The save could be read only up to {}", error.what());
    }
  }
  // Not all of it was understood, so the next save would lose the rest.
  keepStoredSave_ = !KeepAside(text);
}

void PlayerData::LoadWordBook() {
  Preferences& prefs = Engine::Instance().preferences();
  const std::string text = prefs.GetString(kWordBookKey, "[]");
  try {
    collectIdiom = JsonExtensions::FromText<std::optional<std::set<std::string>>>(text);
  } catch (const JsonError& error) {
    LogError("The word book cannot be read, so it is kept aside: {}", error.what());
    prefs.SetString(fmt::format("{}.unreadable", kWordBookKey), text);
    collectIdiom.emplace();
  }
}

void PlayerData::SaveToLocal() {
  if (roleLvl < 1) roleLvl = 1;
  if (keepStoredSave_) return LogError("The stored save could not be kept aside, so it is not written over");
  const std::string text = Serialize();
  PrefsManager::SetString(kSaveKey, text);
  LogWarning("{}", text);
}

}  // namespace game
