#pragma once

#include <map>
#include <string>

namespace game {

struct ConfDressInfo;

// The set of items the player has picked in the panel, type to id, against what is worn. No screen.
class DressChoice {
 public:
  using Set = std::map<std::string, int>;

  static constexpr const char* kTypes[] = {"Ground", "Sky", "Scenery", "Adorn", "Level"};

  const Set& picks() const { return picks_; }
  bool started() const { return started_; }
  void Pick(const std::string& type, int id) { picks_[type] = id; }
  // Forgets every pick: the set becomes what is worn, and nothing else.
  void Reset(const Set& worn);

  // Some pick has a table row, is unlocked and differs from what is worn of its type.
  bool IsChanged() const;
  // The picks that may be worn: those with a table row that the player owns.
  Set Savable() const;
  // The worn set as the server takes it: a compact JSON object of type to id.
  static std::string Encode(const Set& set);

 private:
  static const ConfDressInfo* Row(const std::string& type, int id);

  Set picks_;
  bool started_ = false;
};

}  // namespace game
