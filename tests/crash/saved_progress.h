#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "app/build_settings.h"
#include "data/player_data.h"
#include "engine/io/file.h"
#include "framework/prefs/prefs_file.h"

namespace game {

// What play only ever adds to.
struct Progress {
  int level = 0;
  int roleLvl = 0;
  int houseLvl = 0;
  int fortuneGodLevel = 0;
  std::set<std::string> wordBook;

  // Nothing of `earlier` is missing here.
  bool Covers(const Progress& earlier) const {
    return level >= earlier.level && roleLvl >= earlier.roleLvl && houseLvl >= earlier.houseLvl &&
           fortuneGodLevel >= earlier.fortuneGodLevel && std::ranges::includes(wordBook, earlier.wordBook);
  }
  nlohmann::json ToJson() const {
    return {{"level", level},
            {"roleLvl", roleLvl},
            {"houseLvl", houseLvl},
            {"fortuneGodLevel", fortuneGodLevel},
            {"wordBook", wordBook}};
  }
  static Progress FromJson(const nlohmann::json& json) {
    return {json.at("level"), json.at("roleLvl"), json.at("houseLvl"), json.at("fortuneGodLevel"),
            json.at("wordBook")};
  }
  static Progress Of(const PlayerData& player) {
    return {player.level, player.roleLvl, player.houseLvl, player.fortuneGodLevel,
            player.collectIdiom.value_or(std::set<std::string>{})};
  }
};

inline std::string Show(const Progress& progress) { return progress.ToJson().dump(); }

// The progress as the files on the disk hold it, read as the game reads them but without writing a byte;
// none when a file that is there cannot be read. Files not yet written hold nothing.
inline std::optional<Progress> OnDisk(const std::filesystem::path& folder) {
  Progress progress;
  if (std::filesystem::exists(folder / "prefsData.txt")) {
    const auto bytes = engine::ReadFile(folder / "prefsData.txt");
    if (!bytes) return std::nullopt;
    const auto store = PrefsModel::FromJson(DataScrambler(*bytes, kPrefsScramblerKey));
    if (!store) return std::nullopt;
    const std::string save = store->GetValueFromKey<std::string>("player_data", "");
    if (!save.empty()) {
      const auto json = nlohmann::json::parse(save, nullptr, /*allow_exceptions=*/false);
      if (!json.is_object()) return std::nullopt;
      progress.level = json.value("level", 0);
      progress.roleLvl = json.value("roleLvl", 0);
      progress.houseLvl = json.value("houseLvl", 0);
      progress.fortuneGodLevel = json.value("fortuneGodLevel", 0);
    }
  }
  if (std::filesystem::exists(folder / "preferences.json")) {
    const auto bytes = engine::ReadFile(folder / "preferences.json");
    const auto json = nlohmann::json::parse(bytes.value_or(""), nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) return std::nullopt;
    if (json.contains("idiom")) {
      const auto book = nlohmann::json::parse(json["idiom"].get<std::string>(), nullptr, false);
      if (!book.is_array()) return std::nullopt;
      progress.wordBook = book.get<std::set<std::string>>();
    }
  }
  return progress;
}

inline bool SomethingSetAside(const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.path().filename().string().find(".unreadable") != std::string::npos) return true;
  return false;
}

}  // namespace game
