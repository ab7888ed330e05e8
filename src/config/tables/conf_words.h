#pragma once

#include <string>
#include <vector>

#include "framework/json/json_fields.h"

namespace game {

// A dictionary entry.
struct ConfWordInfo {
  std::string pron;
  // Without tone marks.
  std::string pron_0;
  std::string word;
  std::string source;
  std::string expl;

  void DescribeJson(JsonFields& json) { JSON_FIELDS(json, pron, pron_0, word, source, expl); }
};

// Idioms by difficulty, for the generated boards and the idiom chain.
struct ConfWordBank {
  std::vector<std::string> easy;
  std::vector<std::string> hard;
  std::vector<std::string> normal;

  void DescribeJson(JsonFields& json) { JSON_FIELDS(json, easy, hard, normal); }
};

struct ConfWordDiff {
  std::vector<std::string> hard;
  std::vector<std::string> normal;
  std::vector<std::string> easy;
  std::vector<std::string> loong;

  void DescribeJson(JsonFields& json) {
    JSON_FIELDS(json, hard, normal, easy);
    json.Field("long", loong);
  }
};

// A question of the judge quiz: `idiom` with its character `idx` (from 1) written as `typo`.
struct ConfJudge {
  int id = 0;
  std::string idiom;
  int idx = 0;
  int rank = 0;
  int score = 0;
  std::string typo;

  void DescribeJson(JsonFields& json) { JSON_FIELDS(json, id, idiom, idx, rank, score, typo); }
};

struct ConfStory {
  int sid = 0;
  std::string name;
  std::vector<std::string> word;
  std::string text;

  void DescribeJson(JsonFields& json) { JSON_FIELDS(json, sid, name, word, text); }
};

}  // namespace game
