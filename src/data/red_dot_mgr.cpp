/*
 * Keeps badge counts in two maps, plain counters and lists of strings, both stored in the
 * preferences as JSON. The constructor loads them; a change edits a map and then goes through
 * SaveRedDot or SaveRedInfo, which write that whole map and raise Changed. Where a kind has a
 * list, its length is the count and the counter is hidden. Menu is a sum of four other kinds,
 * worked out again after another kind's counter is saved.
 */
#include "data/red_dot_mgr.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "framework/json/json_extensions.h"
#include "framework/util/dictionary_ex.h"

namespace game {
namespace {

// Indexed by the type's number less 1, so the order must follow RedDotType. The names are also the
// keys in the stored JSON: renaming one loses touch with its saved badge.
constexpr std::array<std::string_view, 15> kNames = {
    "AddIdiom", "PlayerCanUpgrade", "GetStoryChip", "NewChallenge", "NewJudge", "PoemGame", "Shop",
    "VIP",      "IdiomChain",       "Lottery",      "OnlinePack",   "Dress",    "Menu",     "NewYear",
    "Festival"};

constexpr std::array kMenuParts = {RedDotType::IdiomChain, RedDotType::NewChallenge, RedDotType::NewJudge,
                                   RedDotType::PoemGame};

Preferences& Prefs() { return Engine::Instance().preferences(); }

// Keeps what was read before a fault.
template <class Map>
void Load(const char* key, Map& map) {
  try {
    // A key that was never stored reads as an empty object and adds nothing.
    JsonExtensions::Populate(*JsonExtensions::Parse(Prefs().GetString(key, "{}")), map);
  } catch (const JsonError& error) {
    LogError("The badges under {} cannot all be read: {}", key, error.what());
  }
}

}  // namespace

// A type of value 0 wraps round to a huge index, and at() throws instead of reading outside the
// table.
std::string_view NameOf(RedDotType type) { return kNames.at(static_cast<size_t>(type) - 1); }

RedDotMgr& RedDotMgr::Instance() { return Singleton<RedDotMgr>(); }

RedDotMgr::RedDotMgr() {
  Load(RED_DOT_KEY, redDots_);
  Load(RED_DOT_INFO_KEY, redDotInfos_);
}

int RedDotMgr::Get(RedDotType key) const {
  const std::string_view name = NameOf(key);
  // A list counts as soon as it exists, even an empty one, which gives 0 whatever the counter
  // holds.
  if (const auto list = redDotInfos_.find(name); list != redDotInfos_.end()) {
    return static_cast<int>(list->second.size());
  }
  const auto count = redDots_.find(name);
  return count == redDots_.end() ? 0 : count->second;
}

void RedDotMgr::Set(RedDotType key, int num) {
  const std::string name(NameOf(key));
  if (num == 0) {
    redDots_.erase(name);
  } else {
    redDots_[name] = num;
  }
  SaveRedDot(key);
}

void RedDotMgr::Add(RedDotType key, int num) {
  const std::string name(NameOf(key));
  // The counter alone, not a kind's list, and wide, since a stored counter may already be near the limit.
  const auto stored = redDots_.find(name);
  // A stored 3 with a num of -5 makes -2, which erases the entry, so Add never leaves a counter
  // below 1.
  const int64_t sum = int64_t{stored == redDots_.end() ? 0 : stored->second} + num;
  if (sum <= 0) {
    redDots_.erase(name);
  } else {
    redDots_[name] = static_cast<int>(std::min<int64_t>(sum, std::numeric_limits<int>::max()));
  }
  SaveRedDot(key);
}

void RedDotMgr::Clear(RedDotType key) {
  redDots_.erase(std::string(NameOf(key)));
  SaveRedDot(key);
}

void RedDotMgr::AddInfo(RedDotType key, const std::string& value) {
  DictionaryEx::AddList(redDotInfos_, std::string(NameOf(key)), value);
  SaveRedInfo(key);
}

void RedDotMgr::SetInfo(RedDotType key, std::optional<std::vector<std::string>> value) {
  const std::string name(NameOf(key));
  if (value) {
    redDotInfos_[name] = std::move(*value);
  } else {
    redDotInfos_.erase(name);
  }
  SaveRedInfo(key);
}

void RedDotMgr::UseInfo(RedDotType key, const std::string& value) {
  const auto list = redDotInfos_.find(NameOf(key));
  if (list == redDotInfos_.end()) return;
  const auto found = std::ranges::find(list->second, value);
  if (found == list->second.end()) return;
  list->second.erase(found);
  // Dropping the emptied list lets Get fall back to the counter.
  if (list->second.empty()) redDotInfos_.erase(list);
  SaveRedInfo(key);
}

void RedDotMgr::SaveRedDot(RedDotType key) {
  Prefs().SetString(RED_DOT_KEY, JsonExtensions::ToText(redDots_));
  Changed.Raise(key);
  // The Set below comes back here with Menu; without this return the two would call each other
  // without end.
  if (key == RedDotType::Menu) return;
  int64_t sum = 0;
  // Read through Get, so lists count too: 2 for IdiomChain and 1 for PoemGame make a Menu of 3.
  // Listeners hear of Menu after the part itself, even when the sum stays the same.
  for (const RedDotType part : kMenuParts) sum += Get(part);
  Set(RedDotType::Menu, static_cast<int>(std::min<int64_t>(sum, std::numeric_limits<int>::max())));
}

void RedDotMgr::SaveRedInfo(RedDotType key) {
  Prefs().SetString(RED_DOT_INFO_KEY, JsonExtensions::ToText(redDotInfos_));
  Changed.Raise(key);
}

}  // namespace game
