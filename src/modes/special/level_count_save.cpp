/*
 * Keeps one count per key as JSON text in the preferences, stored with its level so that another
 * level cannot pick it up.
 */
#include "modes/special/level_count_save.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "framework/common.h"
#include "framework/json/json_extensions.h"

namespace game {

int LoadLevelCount(const std::string& key, int level) {
  const std::string text = Engine::Instance().preferences().GetString(key);
  if (text.empty()) return 0;
  try {
    const auto saved = JsonExtensions::FromText<LevelCountSave>(text);
    // A count of 5 saved for level 12 reads as 5 on level 12 and as 0 on level 13; a negative
    // count becomes 0.
    return saved.level == level ? std::max(0, saved.curSpecialCount) : 0;
  } catch (const JsonError& error) {
    LogWarning("the count kept under {} is unreadable, so it starts at 0: {}", key, error.what());
    return 0;
  }
}

void SaveLevelCount(const std::string& key, int count, int level) {
  Engine::Instance().preferences().SetString(key, JsonExtensions::ToText(LevelCountSave{count, level}));
}

}  // namespace game
