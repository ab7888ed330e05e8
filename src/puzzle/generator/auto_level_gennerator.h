#pragma once

#include <map>
#include <optional>
#include <vector>

#include "framework/common.h"
#include "puzzle/generator/auto_level_tables.h"

namespace game {

class TileActorGroup;

// Chooses the parameters of each generated level from the player's grade and the level's last digit, and
// moves the grade by how evenly the player solved the idioms of the levels passed.
class AutoLevelGennerator : public Object {
 public:
  static constexpr char kRecordKey[] = "auto_level_record";

  static AutoLevelGennerator& Instance() { return Singleton<AutoLevelGennerator>(); }

  // Loads the tables and starts timing; once. Tables that cannot be read are logged and no level is
  // generated.
  void Init();
  // Takes tables that are already read, in place of the content's.
  void Init(AutoLevelTables tables);
  void Dispose();
  bool isInited() const { return _isInited; }

  // None for a level that is not generated.
  std::optional<AutoLevelConf> GetAutoLevelNormalConf(int level);
  std::optional<AutoLevelConf> RandomAutoLevelId(int level);

  void OnLevelStart();
  void OnIdiomRight();
  void PauseTime();
  void ResumeTime();
  void OnLevelEnd();
  void SaveRecord();
  void UpdateUserAutoLevelGrade();
  float GetVariance() const;

  const AutoLevelTables& tables() const { return tables_; }
  const std::map<int, std::vector<AutoLevelConf>>& normalByClass() const { return _autoLevelNormalConf; }

 private:
  void Subscribe();
  void Unsubscribe();
  int Rating(float variance, const AutoLevelTimeConf& time) const;
  void Streak(int rating);

  AutoLevelTables tables_;
  std::map<int, std::vector<AutoLevelConf>> _autoLevelNormalConf;
  bool _isInited = false;
  std::optional<LevelRecord> _record;
  bool _isRunning = false;
};

}  // namespace game
