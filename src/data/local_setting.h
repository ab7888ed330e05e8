/*
 * Holds small per-device values in memory and writes them through to the preferences. Getters only
 * read a field, while setters pass through Store, which assigns and then saves, so callers have no
 * save call to remember. DescribeJson ties the fields to their stored names.
 */
#pragma once

#include <cstdint>

#include "framework/json/json_fields.h"

namespace game {

// Settings and "last shown" times of this device, never sent to the server. Each setter saves them all.
class LocalSetting {
 public:
  // The preferences key of the whole JSON text. Under another name, settings already stored would
  // no longer be found.
  static constexpr char SAVE_KEY[] = "local_setting";

  // Loaded on first use; a stored text that cannot be read gives the defaults.
  static LocalSetting& Instance();

  int chall_title_idx() const { return chall_title_idx_; }
  bool wrongTileGuideDone() const { return wrongTileGuideDone_; }
  bool idleGuideDone() const { return idleGuideDone_; }
  int64_t lastNotifyTime() const { return lastNotifyTime_; }
  int64_t lastJudgeNotifyTime() const { return lastJudgeNotifyTime_; }
  int64_t lastIdiomNotifyTime() const { return lastIdiomNotifyTime_; }
  int64_t lastPoemNotifyTime() const { return lastPoemNotifyTime_; }
  int64_t lastNewYearTime() const { return lastNewYearTime_; }
  int64_t lastFestivalTime() const { return lastFestivalTime_; }
  int64_t fakeID() const { return fakeID_; }  // The player's display id.

  void set_chall_title_idx(int value) { Store(chall_title_idx_, value); }
  void set_wrongTileGuideDone(bool value) { Store(wrongTileGuideDone_, value); }
  void set_idleGuideDone(bool value) { Store(idleGuideDone_, value); }
  void set_lastNotifyTime(int64_t value) { Store(lastNotifyTime_, value); }
  void set_lastJudgeNotifyTime(int64_t value) { Store(lastJudgeNotifyTime_, value); }
  void set_lastIdiomNotifyTime(int64_t value) { Store(lastIdiomNotifyTime_, value); }
  void set_lastPoemNotifyTime(int64_t value) { Store(lastPoemNotifyTime_, value); }
  void set_lastNewYearTime(int64_t value) { Store(lastNewYearTime_, value); }
  void set_lastFestivalTime(int64_t value) { Store(lastFestivalTime_, value); }
  void set_fakeID(int64_t value) { Store(fakeID_, value); }

  // Used for reading as well as writing, so it is not const.
  void DescribeJson(JsonFields& json);

 private:
  // T is deduced from both arguments, so a setter's parameter must have exactly its field's type;
  // an int passed for an int64_t field does not compile.
  template <class T>
  void Store(T& field, T value) {
    // The old value is not compared, so setting the same value again also writes the preferences.
    field = value;
    Save();
  }
  void Save();

  // These defaults serve a first run and a store that cannot be read. A new setting needs a field
  // here, a line in DescribeJson and a setter that uses Store.
  int chall_title_idx_ = 0;
  bool wrongTileGuideDone_ = false;
  bool idleGuideDone_ = false;
  int64_t lastNotifyTime_ = 0;
  int64_t lastJudgeNotifyTime_ = 0;
  int64_t lastIdiomNotifyTime_ = 0;
  int64_t lastPoemNotifyTime_ = 0;
  int64_t lastNewYearTime_ = 0;
  int64_t lastFestivalTime_ = 0;
  int64_t fakeID_ = 0;
  int64_t fakeIDCopy_ = 0;  // Stored again under "_fakeID".
};

}  // namespace game
