#pragma once

#include <string>
#include <vector>

#include "framework/json/json_codecs.h"

namespace game {

// The kind of play a level record is set up for (ConfFirst::mod).
enum class SpecialLevelMod { Normal = 0, Barrier = 1, Loong = 2, Diamond = 3, Boss = 4, Festival = 5 };

// A level: the characters of the board, where they stand, and which of them the player places.
struct ConfFirst {
  // One character per board cell.
  std::vector<std::string> word;
  // Blocked cells.
  std::vector<int> barrier;
  std::vector<std::string> idiom;
  // The column and the row of the cell of each `word`.
  std::vector<int> posx;
  std::vector<int> posy;
  // Indices into `word` of the characters to place.
  std::vector<int> answer;
  int id = 0;
  // A SpecialLevelMod. The lookup of a level overwrites what the file says.
  int mod = 0;

  void DescribeJson(JsonFields& json) {
    JSON_FIELDS(json, word, barrier, idiom, posx, posy, answer, id, mod);
  }
};

// A board made by a player, or the daily challenge's, as the server sends it.
struct ConfFirstCustom : ConfFirst {
  std::string name;
  std::string headImg;

  void DescribeJson(JsonFields& json) {
    ConfFirst::DescribeJson(json);
    JSON_FIELDS(json, name, headImg);
  }
};

}  // namespace game
