/*
 * Holds the picks and checks them against the dress table and PlayerData to tell what has changed
 * and what may be saved.
 */
#include "home/dress/dress_choice.h"

#include <nlohmann/json.hpp>

#include "config/tables/conf_dress.h"
#include "data/player_data.h"

namespace game {

void DressChoice::Reset(const Set& worn) {
  picks_ = worn;
  started_ = true;
}

const ConfDressInfo* DressChoice::Row(const std::string& type, int id) {
  return PlayerData::Instance().GetDressConfig(type, id);
}

bool DressChoice::IsChanged() const {
  const PlayerData& player = PlayerData::Instance();
  // A locked pick is skipped, so trying one on never counts as a change by itself.
  for (const auto& [type, id] : picks_) {
    const ConfDressInfo* row = Row(type, id);
    if (row && row->isUnlock() && id != player.GetDressedId(type)) return true;
  }
  return false;
}

DressChoice::Set DressChoice::Savable() const {
  Set savable;
  for (const auto& [type, id] : picks_) {
    if (const ConfDressInfo* row = Row(type, id); row && row->isUnlock()) savable[type] = id;
  }
  return savable;
}

// Sky 1 and Level 3 give {"Level":3,"Sky":1}; an empty set gives {}.
std::string DressChoice::Encode(const Set& set) {
  Json object = Json::object();
  for (const auto& [type, id] : set) object[type] = id;
  return object.dump();
}

}  // namespace game
