/*
 * Answers from its map first and asks ConfigMgr on a miss, so callers share one record.
 */
#include "config/word_manager.h"

#include "config/config_mgr.h"

namespace game {

std::shared_ptr<ConfFirst> WordManager::GetQuestionConfByLvl(int lvl) {
  if (const auto found = questionConf.find(lvl); found != questionConf.end()) return found->second;
  auto record = ConfigMgr::Instance().GetQuestionConfByLvl(lvl);
  // A level that was not found is not kept, so the next call asks again.
  if (record) questionConf[lvl] = record;
  return record;
}

}  // namespace game
