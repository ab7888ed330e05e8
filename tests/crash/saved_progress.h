#pragma once

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "app/build_settings.h"
#include "data/player_data.h"
#include "engine/io/file.h"
#include "framework/json/json_extensions.h"
#include "framework/prefs/prefs_file.h"
#include "modes/judge/state/judge_data.h"

namespace game {

// What a save holds of the player's progress: `grown` only ever grows in play, `counts` go up and down.
struct Progress {
  // The ranks and levels, and the word book, the companions and the dress items bought as "kind/id".
  std::map<std::string, int> grown;
  std::set<std::string> owned;
  // Ingots, hints, energy, the judge's wins and chances, the poem duel's plays, the worn dress.
  std::map<std::string, int> counts;
  // Server seconds of the judge's last game, after whose day its chances renew.
  int64_t judgeLast = 0;

  // Nothing of `earlier` is missing here.
  bool Covers(const Progress& earlier) const {
    for (const auto& [name, value] : earlier.grown)
      if (Grown(name) < value) return false;
    return std::ranges::includes(owned, earlier.owned);
  }
  int Grown(const std::string& name) const { return grown.contains(name) ? grown.at(name) : 0; }
  int Count(const std::string& name) const { return counts.contains(name) ? counts.at(name) : 0; }

  nlohmann::json ToJson() const {
    return {{"grown", grown}, {"owned", owned}, {"counts", counts}, {"judgeLast", judgeLast}};
  }
  static Progress FromJson(const nlohmann::json& json) {
    return {json.at("grown"), json.at("owned"), json.at("counts"), json.at("judgeLast")};
  }

  // The running game's.
  static Progress Of(const PlayerData& player, const JudgeData& judge) {
    Progress progress = FromSave(nlohmann::json::parse(player.Serialize()));
    for (const std::string& idiom : player.collectIdiom.value_or(std::set<std::string>{}))
      progress.owned.insert("idiom/" + idiom);
    progress.AddJudge(nlohmann::json::parse(JsonExtensions::ToText(judge)));
    return progress;
  }

  // From the player's save as it stands on the disk; throws for a save of the wrong shape.
  static Progress FromSave(const nlohmann::json& save) {
    Progress progress;
    for (const char* name : {"level", "roleLvl", "houseLvl", "fortuneGodLevel", "marryCnt"})
      progress.grown[name] = Number(save, name);
    for (const char* name : {"diamond", "tipCnt", "energy", "poemGameLeft"})
      progress.counts[name] = Number(save, name);
    for (const int wife : save.value("wives", nlohmann::json::array()))
      progress.owned.insert("wife/" + std::to_string(wife));
    const nlohmann::json dress = save.value("dress", nlohmann::json::object());
    if (dress.is_object()) {
      const nlohmann::json bought = dress.value("purchase", nlohmann::json::object());
      for (const auto& [kind, ids] : bought.items())
        for (const int id : ids) progress.owned.insert(kind + "/" + std::to_string(id));
      const nlohmann::json worn = dress.value("makeup", nlohmann::json::object());
      for (const auto& [kind, id] : worn.items()) progress.counts["worn " + kind] = id.get<int>();
    }
    return progress;
  }

  void AddJudge(const nlohmann::json& state) {
    counts["judge wins"] = state.value("LocalPassedCount", 0);
    counts["judge chances"] = state.value("RemainChances", 0);
    judgeLast = state.value("LastTime", int64_t{0});
  }

 private:
  // The save may hold a counter as text, as the server sends it.
  static int Number(const nlohmann::json& save, const char* name) {
    if (!save.contains(name) || save[name].is_null()) return 0;
    return save[name].is_string() ? std::stoi(save[name].get<std::string>()) : save[name].get<int>();
  }
};

inline std::string Show(const Progress& progress) { return progress.ToJson().dump(); }

// The counts that a start must find as the disk held them, where they differ, as " name: disk → start".
// Energy refills while the game is closed, and the judge's chances renew on a day after its last game.
inline std::string CountsLost(const Progress& disk, const Progress& start, bool judgeRenews) {
  std::string lost;
  for (const auto& [name, held] : disk.counts) {
    const int found = start.Count(name);
    if (found == held || (name == "energy" && found > held) || (name == "judge chances" && judgeRenews))
      continue;
    lost += fmt::format(" {}: {} → {}", name, held, found);
  }
  return lost;
}

// The progress as the files on the disk hold it, read as the game reads them but without writing a byte;
// none when a file that is there cannot be read. Files not yet written hold nothing.
inline std::optional<Progress> OnDisk(const std::filesystem::path& folder) {
  Progress progress;
  try {
    if (std::filesystem::exists(folder / "prefsData.txt")) {
      const auto bytes = engine::ReadFile(folder / "prefsData.txt");
      if (!bytes) return std::nullopt;
      const auto store = PrefsModel::FromJson(DataScrambler(*bytes, kPrefsScramblerKey));
      if (!store) return std::nullopt;
      const std::string save = store->GetValueFromKey<std::string>("player_data", "");
      if (!save.empty()) progress = Progress::FromSave(nlohmann::json::parse(save));
    }
    if (std::filesystem::exists(folder / "preferences.json")) {
      const auto bytes = engine::ReadFile(folder / "preferences.json");
      const auto json = nlohmann::json::parse(bytes.value_or(""));
      if (!json.is_object()) return std::nullopt;
      if (json.contains("idiom"))
        for (const auto& idiom :
             nlohmann::json::parse(json["idiom"].get<std::string>()).get<std::set<std::string>>())
          progress.owned.insert("idiom/" + idiom);
      if (json.contains(JudgeData::kStateKey))
        progress.AddJudge(nlohmann::json::parse(json[JudgeData::kStateKey].get<std::string>()));
    }
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
  return progress;
}

inline bool SomethingSetAside(const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.path().filename().string().find(".unreadable") != std::string::npos) return true;
  return false;
}

}  // namespace game
