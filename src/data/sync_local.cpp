/*
 * Keeps the local-change flag and three sets of idioms in preferences, with the sets also held in
 * memory. Each set is read on its first use, and the functions here store it whole when they
 * change it. Record(), Del() and ReportIdioms() hand out the set in memory itself, so an edit made
 * through them is not on disk until that set is stored again.
 */
#include "data/sync_local.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "framework/events/game_global.h"
#include "framework/json/json_extensions.h"
#include "framework/time/time_util.h"

namespace game {
namespace {

using Idioms = std::set<std::string>;

constexpr char kRecordKey[] = "recordIdiom";
constexpr char kDelKey[] = "delIdiom";
constexpr char kReportKey[] = "reportIdioms";

Preferences& Prefs() { return Engine::Instance().preferences(); }

// A stored text that cannot be read gives an empty set.
Idioms LoadIdioms(const char* key) {
  try {
    return JsonExtensions::FromText<Idioms>(Prefs().GetString(key, "[]"));
  } catch (const JsonError& error) {
    // The unreadable text stays in preferences until this set is next stored.
    LogError("{} cannot be read, so it starts empty: {}", key, error.what());
    return {};
  }
}

void StoreIdioms(const char* key, const Idioms& idioms) {
  Prefs().SetString(key, JsonExtensions::ToText(idioms));
  Prefs().Save();
}

// Lives with the running engine, so that a restarted game starts with an open gate.
struct SyncState {
  bool dataChangeOpen = true;
  uint64_t changes = 0;
  std::optional<Idioms> record;
  std::optional<Idioms> del;
  std::optional<Idioms> reportIdioms;
};

SyncState& State() { return Singleton<SyncState>(); }

// The optional is filled once and not reset here, so later calls return the same set and skip the
// parsing.
Idioms& Loaded(std::optional<Idioms>& idioms, const char* key) {
  if (!idioms) idioms = LoadIdioms(key);
  return *idioms;
}

// Adds the idiom to `to`, unless taking it out of `undo` cancels an earlier change.
void Note(const std::string& idiom, Idioms& undo, const char* undoKey, Idioms& to, const char* toKey) {
  // With an idiom waiting in Del(), RecordIdiom() takes it out there and leaves Record() as it
  // was, so neither set mentions it afterwards.
  if (undo.erase(idiom)) return StoreIdioms(undoKey, undo);
  if (to.insert(idiom).second) StoreIdioms(toKey, to);
}

}  // namespace

void MarkLocalDataChanged() { SyncLocal::SetDataChanged(true); }

bool SyncLocal::dataChangeOpen() { return State().dataChangeOpen; }
void SyncLocal::SetDataChangeOpen(bool open) { State().dataChangeOpen = open; }

uint64_t SyncLocal::Changes() { return State().changes; }

bool SyncLocal::DataChanged() { return Prefs().GetInt("data_changed") != 0; }

void SyncLocal::SetDataChanged(bool changed) {
  // A closed gate ignores false as well, so the flag cannot be cleared during that time either.
  if (!dataChangeOpen()) return;
  Prefs().SetInt("data_changed", changed ? 1 : 0);
  if (!changed) return;
  // Counted before the event, so that a handler reading Changes() sees the new number. Both happen
  // on each call with true, even if the flag was already set.
  ++State().changes;
  LogInfo("data changed fire");
  Events().OnLocalDataChanged.Raise();
}

int64_t SyncLocal::TimeDiff() { return TimeUtil::TimeDiff(); }
void SyncLocal::SetTimeDiff(int64_t seconds) { TimeUtil::SetTimeDiff(seconds); }

Idioms& SyncLocal::Record() { return Loaded(State().record, kRecordKey); }
Idioms& SyncLocal::Del() { return Loaded(State().del, kDelKey); }
Idioms& SyncLocal::ReportIdioms() { return Loaded(State().reportIdioms, kReportKey); }

void SyncLocal::RecordIdiom(const std::string& idiom) { Note(idiom, Del(), kDelKey, Record(), kRecordKey); }
void SyncLocal::DelIdiom(const std::string& idiom) { Note(idiom, Record(), kRecordKey, Del(), kDelKey); }

bool SyncLocal::AddReportIdioms(const std::string& idiom) {
  if (!ReportIdioms().insert(idiom).second) return false;
  StoreIdioms(kReportKey, ReportIdioms());
  return true;
}

bool SyncLocal::HasLocalData() { return Prefs().GetString("hasLocalData") == "true"; }

}  // namespace game
