#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "framework/common.h"

namespace game {

// Developers' checks of the dictionary and the server, reached from a developer tool and never from the game.
class TestGame : public Object {
 public:
  enum class BonusType { Tip = 1, Energy = 2 };

  // The readings of every character of the dictionary, and of a few that it lacks.
  void InitWordInfo();
  // The idiom's syllables joined by spaces; "xxx" for a character without one, which is remembered.
  std::string GetPron(const std::string& idiom);
  std::string GetPron_0(const std::string& idiom);
  // Writes wrongidiom.json, noPron.json and noPron0.json into `folder`: the dictionary entry of every idiom
  // of the level table, one made up from the readings for those it lacks, and the idioms with unknown
  // readings.
  void TestWrongIdiom(const std::filesystem::path& folder);
  void TestMakeLevel() {}
  // A trial rate of advertising for `level`.
  void TestAdvertisementRate();
  Task<> TestGetKeyInfo();
  Task<> TestSafePos();

  BonusType bonusType = BonusType::Tip;
  std::map<std::string, std::string> listPron;
  std::map<std::string, std::string> listPron_0;
  std::map<std::string, std::string> wordToPron;
  std::map<std::string, std::string> wordToPron0;
  float adRate = 0;
  int level = 1;
};

}  // namespace game
