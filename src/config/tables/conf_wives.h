#pragma once

#include <string>
#include <vector>

#include "framework/json/json_fields.h"

namespace game {

// A companion the player can recruit.
struct ConfWifeInfo {
  int id = 0;
  // The level from which the draw may pick her.
  int openlevel = 0;
  int group = 0;
  std::string name;
  // Weight in the draw; 0 is never drawn.
  int pro = 0;
  int rank = 0;
  int sex = 0;
  std::string text1;
  std::string text2;
  std::string desc;
  std::string talk;

  void DescribeJson(JsonFields& json) {
    JSON_FIELDS(json, id, openlevel, group, name, pro, rank, sex, text1, text2, desc, talk);
  }
};

// A chapter of the companions' album.
struct ConfHandBook {
  std::string Name;
  std::vector<int> Wifeid;
  int OpenLevel = 0;
  int id = 0;

  void DescribeJson(JsonFields& json) { JSON_FIELDS(json, Name, Wifeid, OpenLevel, id); }
};

}  // namespace game
