#pragma once

#include <map>
#include <memory>

#include "config/tables/conf_first.h"
#include "framework/common.h"

namespace game {

// A cache in front of ConfigMgr::GetQuestionConfByLvl, which keeps what it answers.
class WordManager {
 public:
  static WordManager& Instance() { return Singleton<WordManager>(); }

  std::shared_ptr<ConfFirst> GetQuestionConfByLvl(int lvl);

  std::map<int, std::shared_ptr<ConfFirst>> questionConf;
};

}  // namespace game
