/*
 * Reads two older JSON saves and lays their values over the player's data. Each entry point checks
 * its own mark, asks a DataLinks hook for the text, parses it and fills the model through a small
 * adapter that maps the old member names to the present fields. The web import then hands the
 * clock, the quiz state and the chips to their owners. A JsonError ends in the log and does not
 * reach the caller.
 */
#include <nlohmann/json.hpp>

#include <charconv>

#include "config/config_mgr.h"
#include "data/data_links.h"
#include "data/init_mark.h"
#include "data/player_data.h"
#include "data/sync_local.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "framework/json/json_extensions.h"

// The saves that earlier clients of the game left on iOS devices, taken over once per installation.
namespace game {
namespace {

constexpr char kNativeDoneKey[] = "legacy_native_save_imported";
constexpr char kWebDoneKey[] = "legacy_web_save_imported";

// Marks the import as done before anything is read, so that one that fails is not tried again.
bool FirstTimeOnIos(const char* doneKey) {
  Preferences& prefs = Engine::Instance().preferences();
  // Other platforms leave before the mark is written, so they never set it.
  if (InitMark::Instance().platform != "iOS" || prefs.GetInt(doneKey) == 1) return false;
  prefs.SetInt(doneKey, 1);
  prefs.Save();
  return true;
}

// A hook that was not filled in reads as empty text, which both imports take as no save.
std::string Ask(const std::function<std::string()>& bridge) { return bridge ? bridge() : std::string(); }

// A member that holds a record, or the JSON text of one. Absent, empty and "undefined" give none.
std::optional<Json> Nested(const Json& save, const char* key) {
  const auto found = save.find(key);
  // Only an empty object counts as absent here; an empty list is passed on to the reader.
  if (found == save.end() || found->is_null() || (found->is_object() && found->empty())) return std::nullopt;
  if (!found->is_string()) return *found;
  const auto& text = found->get_ref<const std::string&>();
  if (text.empty() || text == "undefined") return std::nullopt;
  return *JsonExtensions::Parse(text);
}

// Reads ids parted by commas: "3,12" gives 3 and 12, and empty text gives no ids. Spaces are not
// skipped, so "3, 12" throws, as does the empty part in "3,,12"; one comma at the very end is
// accepted.
std::vector<int> WivesOfText(std::string_view text) {
  std::vector<int> wives;
  while (!text.empty()) {
    const std::string_view part = text.substr(0, text.find(','));
    // Drops the part and its comma. The last part has no comma, so for "12" the count of 3 is
    // capped at 2 to stay within the text.
    text.remove_prefix(std::min(part.size() + 1, text.size()));
    int id = 0;
    const auto [end, error] = std::from_chars(part.begin(), part.end(), id);
    if (error != std::errc() || end != part.end()) throw JsonError("a wife's id is no whole number");
    wives.push_back(id);
  }
  return wives;
}

// The native client's names for the player's progress.
struct NativeSave {
  // A reference, so reading the save writes the player's fields directly.
  PlayerData& player;
  // Held back as text because the ids must be split and checked before they reach the player.
  std::optional<std::string> wives;

  void DescribeJson(JsonFields& json) {
    json.Field("level", player.level).Field("roleLvl", player.roleLvl).Field("houseLvl", player.houseLvl);
    json.Field("wives", wives);
  }
};

void ImportNative(PlayerData& player, const Json& save) {
  NativeSave native{player};
  JsonExtensions::Populate(save, native);
  // The whole list is parsed before the loop starts, so a malformed id throws before any wife is
  // added. The levels read above stay applied.
  for (const int id : WivesOfText(native.wives.value_or(""))) {
    // An id without a row in the wife config is dropped; the others are appended in the order of
    // the text.
    if (ConfigMgr::Instance().GetConfWife(id)) player.wives.push_back(id);
  }
}

// The web client's names for the player's progress.
struct WebUser {
  // Also written through directly; here the wives are a JSON list and need no splitting.
  PlayerData& player;

  void DescribeJson(JsonFields& json) {
    json.Field("m_nLevel", player.level)
        .Field("m_nRound", player.round)
        .Field("m_nRoleLvl", player.roleLvl)
        .Field("m_nHouseLvl", player.houseLvl)
        .Field("m_nEnergy", player.energy)
        .Field("m_nLastRecoverT", player.lastUEnergyT)
        .Field("m_nNextWifeId", player.nextWife)
        .Field("m_nMarryCnt", player.marryCnt)
        .Field("m_nServerTipCnt", player.tipCnt)
        .Field("usedServerTipCnt", player.usedServerTipCnt)
        .Field("isAuth", player.isAuth)
        .Field("m_arrWives", player.wives);
  }
};

// Gives the plain LegacyJudgeState the JSON names it lacks. A member missing from the save stays
// none.
struct WebJudge {
  LegacyJudgeState state;

  void DescribeJson(JsonFields& json) {
    json.Field("chance", state.chance)
        .Field("last", state.last)
        .Field("localPassedCount", state.localPassedCount)
        .Field("error", state.error);
  }
};

// The two lists are read into members of their own, because the state keeps chips as a count per
// id and rewarded idioms as a set.
struct WebChips {
  LegacyChipState state;
  std::optional<std::vector<int>> got;
  std::optional<std::vector<int>> rewardIdiom;

  void DescribeJson(JsonFields& json) {
    json.Field("remainingChip", state.remainingChip).Field("nextChip", state.nextChip);
    JSON_FIELDS(json, got, rewardIdiom);
  }
};

// The rest of the web save is not worth stopping for.
template <class Step>
void Tolerating(const char* what, Step step) {
  // Catches JsonError alone; anything else a step throws passes through.
  try {
    step();
  } catch (const JsonError& error) {
    LogError("The web client's {} cannot be taken over: {}", what, error.what());
  }
}

void ImportWebExtras(const Json& save) {
  const DataLinks& links = DataLinks::Instance();
  if (const auto timeDiff = Nested(save, "timeDiff")) {
    Tolerating("clock", [&] { SyncLocal::SetTimeDiff(JsonExtensions::FromJson<int64_t>(*timeDiff)); });
  }
  Tolerating("judge state", [&] {
    const auto judge = Nested(save, "judgeState");
    if (judge && links.importJudgeState)
      links.importJudgeState(JsonExtensions::FromJson<WebJudge>(*judge).state);
  });
  Tolerating("chips", [&] {
    const auto chips = Nested(save, "chipInfo");
    if (!chips || !links.importChipState) return;
    auto read = JsonExtensions::FromJson<WebChips>(*chips);
    // A missing list stays none in the state, which differs from an empty list: that one becomes
    // an empty map.
    if (read.got) {
      read.state.got.emplace();
      // One entry per chip owned, so [2, 5, 2] becomes two of chip 2 and one of chip 5.
      for (const int chip : *read.got) ++(*read.state.got)[chip];
    }
    if (read.rewardIdiom) read.state.rewardIdiom.emplace(read.rewardIdiom->begin(), read.rewardIdiom->end());
    links.importChipState(read.state);
  });
}

}  // namespace

void SyncLocal::LoadLegacyNativeSave(PlayerData& player) {
  if (!FirstTimeOnIos(kNativeDoneKey)) return;
  LogInfo("Looking for the native client's save");
  const std::string text = Ask(DataLinks::Instance().reqLocalData);
  if (text.empty()) return;
  try {
    const auto save = JsonExtensions::Parse(text);
    if (!save->is_object()) throw JsonError("the native save is no object");
    ImportNative(player, *save);
    // Reached only when the whole import went through; after an error the flag keeps its earlier
    // value.
    player.hasHandled = true;
    LogInfo("The native client's save is taken over");
  } catch (const JsonError& error) {
    LogError("The native client's save cannot be taken over: {}", error.what());
  }
}

void SyncLocal::LoadLegacyWebSave(PlayerData& player) {
  if (!FirstTimeOnIos(kWebDoneKey)) return;
  LogInfo("Looking for the web client's save");
  const std::string text = Ask(DataLinks::Instance().getLegacyWebSave);
  if (text.empty()) return;
  try {
    const auto save = JsonExtensions::Parse(text);
    if (!save->is_object()) throw JsonError("the web save is no object");
    const auto user = Nested(*save, "userData");
    // Without user data the clock, quiz state and chips are left out too.
    if (!user) return;
    WebUser web{player};
    JsonExtensions::Populate(*user, web);
    player.hasHandled = true;
    // Comes before the extras, so trouble with them cannot skip it.
    SetDataChanged(true);
    ImportWebExtras(*save);
    LogInfo("The web client's save is taken over");
  } catch (const JsonError& error) {
    LogError("The web client's save cannot be taken over: {}", error.what());
  }
}

}  // namespace game
