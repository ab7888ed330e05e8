/*
 * Loads and checks the tables of generated levels, subscribes the timing handlers to the game
 * events, and draws the parameters of a level. Init files the normal rows by class, and
 * RandomAutoLevelId picks among them or among the barrier recipes by the player's grade. The row
 * drawn is kept in PlayerData, so asking again for the same level gives the same row. The grade is
 * shared with the handlers, which move it as levels are passed.
 */
#include "puzzle/generator/auto_level_gennerator.h"

#include <nlohmann/json.hpp>

#include "config/config_mgr.h"
#include "data/player_data.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "framework/assets/assets_manager.h"
#include "framework/events/game_global.h"

namespace game {
namespace {

constexpr char kFolder[] = "Assets/Res/Configs/";

// A missing file or bad JSON gives an empty table and a message. The message is written only while
// `problem` is empty, so the first failure is the one logged.
template <class Row>
std::map<int, Row> ReadTable(const std::string& name, std::string& problem) {
  const std::string path = kFolder + name;
  const auto text = AssetsManager::Load<TextAsset>(path);
  if (!text) {
    if (problem.empty()) problem = path + ": the content has no such file";
    return {};
  }
  try {
    return JsonExtensions::FromText<std::map<int, Row>>(text->text);
  } catch (const JsonError& error) {
    if (problem.empty()) problem = fmt::format("{}: {}", path, error.what());
    return {};
  }
}

}  // namespace

void AutoLevelGennerator::Init() {
  if (_isInited) return;
  std::string problem;
  // Braces evaluate their items from left to right, so the tables are read, and their failures
  // ranked, in this order.
  AutoLevelTables tables{ReadTable<AutoLevelGradeConf>("autoLevelGrade.json", problem),
                         ReadTable<AutoLevelTimeConf>("autoLevelTime.json", problem),
                         ReadTable<AutoLevelConf>("autoLevelNormal.json", problem),
                         ReadTable<AutoLevelConf>("autoLevelBarrier.json", problem)};
  // The contents are checked only when every table was read, or an empty table would hide the
  // reason it is empty.
  if (problem.empty()) problem = AutoLevelTablesProblem(tables);
  if (!problem.empty()) {
    LogError("no level is generated: {}", problem);
    // _isInited stays false here, so no level is generated and Init may be tried again.
    return;
  }
  Init(std::move(tables));
}

void AutoLevelGennerator::Init(AutoLevelTables tables) {
  // This overload can be called directly, and a second run would subscribe the handlers twice.
  if (_isInited) return;
  tables_ = std::move(tables);
  _autoLevelNormalConf.clear();
  for (const auto& [key, row] : tables_.normal) _autoLevelNormalConf[row.diff].push_back(row);
  Subscribe();
  _isInited = true;
}

void AutoLevelGennerator::Dispose() {
  tables_ = {};
  _autoLevelNormalConf.clear();
  Unsubscribe();
  _isInited = false;
}

void AutoLevelGennerator::Subscribe() {
  GameEvents& events = Events();
  // Both events lead to one handler, which carries on with the record if it is already for the
  // current level.
  events.OnShowLevel.Add(this, &AutoLevelGennerator::OnLevelStart);
  events.OnLevelStart.Add(this, &AutoLevelGennerator::OnLevelStart);
  events.OnFinishOneGroup.Add(this, &AutoLevelGennerator::OnIdiomRight);
  events.OnGamePause.Add(this, &AutoLevelGennerator::PauseTime);
  events.OnGameResume.Add(this, &AutoLevelGennerator::ResumeTime);
  events.OnTipAdStart.Add(this, &AutoLevelGennerator::PauseTime);
  events.OnTipAdEnd.Add(this, &AutoLevelGennerator::ResumeTime);
  events.OnLevelQuit.Add(this, &AutoLevelGennerator::PauseTime);
  events.OnLevelChanged.Add(this, &AutoLevelGennerator::OnLevelEnd);
}

void AutoLevelGennerator::Unsubscribe() {
  // This list must match Subscribe, or an event would still reach the generator after Dispose.
  GameEvents& events = Events();
  events.OnShowLevel.RemoveAll(this);
  events.OnLevelStart.RemoveAll(this);
  events.OnFinishOneGroup.RemoveAll(this);
  events.OnGamePause.RemoveAll(this);
  events.OnGameResume.RemoveAll(this);
  events.OnTipAdStart.RemoveAll(this);
  events.OnTipAdEnd.RemoveAll(this);
  events.OnLevelQuit.RemoveAll(this);
  events.OnLevelChanged.RemoveAll(this);
}

std::optional<AutoLevelConf> AutoLevelGennerator::GetAutoLevelNormalConf(int level) {
  if (!_isInited) return std::nullopt;
  // With autoLevelStart at 100, level 101 is the first one generated.
  if (level <= ConfigMgr::Instance().GetOnlineConf().autoLevelStart) return std::nullopt;
  PlayerData& player = PlayerData::Instance();
  if (level == player.curAutoLevel) return player.curAutolevelConf;
  auto row = RandomAutoLevelId(level);
  // A failed draw is not stored, so the next call for this level draws again.
  if (!row) return std::nullopt;
  player.curAutoLevel = level;
  player.curAutolevelConf = row;
  return row;
}

std::optional<AutoLevelConf> AutoLevelGennerator::RandomAutoLevelId(int level) {
  PlayerData& player = PlayerData::Instance();
  const int grades = static_cast<int>(tables_.grades.size());
  // The clamped grade is written back to the player, so a grade beyond the table becomes the last
  // one. With no grades the upper end is held at 1, since clamp needs its bounds in order, and the
  // lookup below then finds nothing.
  player.autoLevelGrade = std::clamp(player.autoLevelGrade, 1, std::max(grades, 1));
  const auto grade = tables_.grades.find(player.autoLevelGrade);
  if (grade == tables_.grades.end()) return std::nullopt;
  // Level 127 reads segment[7]. Adding 10 keeps the index in range for a negative level too: -3
  // gives 7.
  const int diff = grade->second.segment.at(static_cast<size_t>(((level % 10) + 10) % 10));
  Random& random = engine::Engine::Instance().random();
  if (diff != 0) {
    const auto rows = _autoLevelNormalConf.find(diff);
    if (rows == _autoLevelNormalConf.end() || rows->second.empty()) return std::nullopt;
    return rows->second[random.Int(0, static_cast<int>(rows->second.size()))];
  }
  const std::vector<int>& barriers = grade->second.barriers;
  // Class 0 means a barrier level, drawn from the grade's own recipe ids, so an id listed twice
  // has two chances.
  const auto row = tables_.barrier.find(barriers.at(random.Int(0, static_cast<int>(barriers.size()))));
  if (row == tables_.barrier.end()) return std::nullopt;
  return row->second;
}

}  // namespace game
