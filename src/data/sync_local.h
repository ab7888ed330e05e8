#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace game {

class PlayerData;

// What lets the game work offline and catch up later: the local-change flag, the word-book changes not yet
// sent, and the one-time imports of an earlier client's save. Kept in the engine's preferences.
class SyncLocal {
 public:
  // The gate of the local-change flag. While it is closed, setting DataChanged does nothing at all.
  static bool dataChangeOpen();
  static void SetDataChangeOpen(bool open);

  // Closes the gate while a record from the server is applied, and opens it again however that ends.
  class ClosedGate {
   public:
    ClosedGate() { SetDataChangeOpen(false); }
    ~ClosedGate() { SetDataChangeOpen(true); }
    ClosedGate(const ClosedGate&) = delete;
    ClosedGate& operator=(const ClosedGate&) = delete;
  };

  // Whether local progress waits to be pushed to the server. Setting true raises OnLocalDataChanged.
  static bool DataChanged();
  static void SetDataChanged(bool changed);
  // Counts the local changes of this run, so that a reply asked for before one can be known as older.
  static uint64_t Changes();

  // How far the device's clock is ahead of the server's, in seconds.
  static int64_t TimeDiff();
  static void SetTimeDiff(int64_t seconds);

  // Word-book changes made offline. The book's sync sends them and empties both.
  static std::set<std::string>& Record();
  static std::set<std::string>& Del();
  static std::set<std::string>& ReportIdioms();
  // An addition and a removal of the same idiom cancel out.
  static void RecordIdiom(const std::string& idiom);
  static void DelIdiom(const std::string& idiom);
  // False, and nothing stored, when the idiom was reported before.
  static bool AddReportIdioms(const std::string& idiom);

  static bool HasLocalData();

  // Once per installation, on iOS only, right after the local save is loaded.
  static void LoadLegacyNativeSave(PlayerData& player);
  static void LoadLegacyWebSave(PlayerData& player);
};

}  // namespace game
