#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/json/json_fields.h"

namespace game {

// What the player must have reached to pass level `id`.
struct ConfLvl {
  int Wife_number = 0;
  int house = 0;
  int hero = 0;
  int id = 0;
  int levelup = 0;

  void DescribeJson(JsonFields& json) { JSON_FIELDS(json, Wife_number, house, hero, id, levelup); }
};

// The titles of one ladder ("role" or "house"); name[0] is rank 1.
struct ConfNameInfo {
  std::string item;
  std::vector<std::string> name;

  void DescribeJson(JsonFields& json) { JSON_FIELDS(json, item, name); }
};

struct ConfFortuneGod {
  int level = 0;
  std::string name;
  // The cash to collect for this rank.
  float need = 0;
  std::string res;

  void DescribeJson(JsonFields& json) { JSON_FIELDS(json, level, name, need, res); }
};

// The cash bag that reaching a house or hero rank hands out: rank -> kind of bag.
struct ConfRedBagUpgrade {
  std::map<int, int> house;
  std::map<int, int> role;

  void DescribeJson(JsonFields& json) { JSON_FIELDS(json, house, role); }
};

}  // namespace game
