/*
 * Finds the record a level is played from, and fetches further ones from the server. Fetched
 * records land in confFirstOnline once they decode and pass the board's check. Lookups search that
 * map before the shipped table, so a server record wins over a shipped one with the same number.
 */
#include <nlohmann/json.hpp>

#include "config/config_mgr.h"
#include "data/init_mark.h"
#include "engine/core/log.h"

// The level records.
namespace game {

std::shared_ptr<ConfFirst> ConfigMgr::GetQuestionConfByLvl(int lvl) {
  std::shared_ptr<ConfFirst> record = GetQuestionConfByLvlOnline(lvl);
  if (record) {
    LogWarning("question from online:{}", lvl);
  } else {
    auto& shipped = *confFirst.Value;
    // Past the last level, the last but one is played again. A row that is there but broken is not replaced.
    const int key = shipped.raw.contains(lvl) ? lvl : static_cast<int>(shipped.Count()) - 1;
    // An empty table makes the key -1, which finds nothing and so ends in null.
    record = shipped.TryGetValue(key);
  }
  if (!record) return nullptr;
  // With several events open, festival wins over boss, and boss over gold.
  const SpecialLevelMod mod = host_->IsFestivalOpen() ? SpecialLevelMod::Festival
                              : host_->IsBossOpen()   ? SpecialLevelMod::Boss
                              : host_->IsGoldOpen()   ? SpecialLevelMod::Diamond
                                                      : SpecialLevelMod::Normal;
  record->mod = static_cast<int>(mod);
  return record;
}

std::shared_ptr<ConfFirst> ConfigMgr::GetQuestionConfByLvlOnline(int lvl) const {
  const auto found = confFirstOnline.find(lvl);
  return found == confFirstOnline.end() ? nullptr : found->second;
}

// The bound is exclusive: with topLvl at 500, level 499 exists and 500 does not.
bool ConfigMgr::HasLevel(int lvl) const { return lvl < onlineConf->topLvl; }

Task<> ConfigMgr::CheckQuestionConfOnline() {
  if (!InitMark::Instance().hasNetwork) co_return;
  // This copy of the pointer keeps the host alive through the await, even if SetHost puts in
  // another.
  const auto host = host_;
  const int level = host->level();
  const auto known = GetQuestionConfByLvlOnline(level + 1);
  LogWarning("CheckQuestionConfOnline:{} {}", level + 1, known ? "found" : "null");
  if (known) co_return;
  const auto data = co_await host->FirstRange(host->uid(), level, level + 5);
  if (!data || !data->is_object() || !data->contains("confs")) co_return;
  std::vector<ConfFirst> records;
  // Decoded as one vector, so a single record that does not decode drops the whole batch, while
  // one that breaks a board rule is skipped alone below.
  try {
    records = JsonExtensions::FromJson<std::vector<ConfFirst>>(data->at("confs"));
  } catch (const JsonError& error) {
    LogError("level records from the server are ignored: {}", error.what());
    co_return;
  }
  LogWarning("question from online count:{}", records.size());
  for (ConfFirst& record : records) {
    if (const auto problem = ConfFirstProblem(record)) {
      LogError("level {} from the server is refused: {}", record.id, *problem);
      continue;
    }
    const int id = record.id;  // the right side of the assignment is built first, from the moved record
    confFirstOnline[id] = std::make_shared<ConfFirst>(std::move(record));
  }
}

}  // namespace game
