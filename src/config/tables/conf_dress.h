#pragma once

#include <string>

#include "framework/json/json_fields.h"

namespace game {

// A dress-up item; the table groups them by kind.
struct ConfDressInfo {
  int did = 0;
  std::string dtype;
  // Reaching it unlocks the item; 0 when only buying does.
  int level = 0;
  int cost = 0;
  std::string name;
  int priority = 0;

  // Bought, or earned by level.
  bool isUnlock() const;

  void DescribeJson(JsonFields& json) { JSON_FIELDS(json, did, dtype, level, cost, name, priority); }
};

}  // namespace game
