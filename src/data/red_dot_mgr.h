#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/common.h"

namespace game {

// The kinds of badge. Menu is derived: the sum of the four mode badges.
enum class RedDotType {
  AddIdiom = 1,
  PlayerCanUpgrade = 2,
  GetStoryChip = 3,
  NewChallenge = 4,
  NewJudge = 5,
  PoemGame = 6,
  Shop = 7,
  VIP = 8,
  IdiomChain = 9,
  Lottery = 10,
  OnlinePack = 11,
  Dress = 12,
  Menu = 13,
  NewYear = 14,
  Festival = 15,
};

std::string_view NameOf(RedDotType type);

// A counter for each kind of badge, and for kinds that track single items a list of their ids. Features say
// when a kind rises or clears; this only stores, sums and tells. Every change is stored at once.
class RedDotMgr {
 public:
  static constexpr char RED_DOT_KEY[] = "redDot";
  static constexpr char RED_DOT_INFO_KEY[] = "redDotInof";

  // Made on first use, from what is stored.
  static RedDotMgr& Instance();
  RedDotMgr();

  void Init() {}

  // The length of the kind's item list when it has one, else its counter; 0 for neither.
  int Get(RedDotType key) const;
  // 0 removes the counter. A negative one is kept, and no badge shows it.
  void Set(RedDotType key, int num);
  void Set(RedDotType key, bool on) { Set(key, on ? 1 : 0); }
  // A result of 0 or less removes the counter.
  void Add(RedDotType key, int num);
  void Use(RedDotType key, int num) { Add(key, -num); }
  void Clear(RedDotType key);

  // An id may be added twice.
  void AddInfo(RedDotType key, const std::string& value);
  // None removes the list.
  void SetInfo(RedDotType key, std::optional<std::vector<std::string>> value);
  // Takes out the first of that id; changes nothing, and tells nobody, when there is none.
  void UseInfo(RedDotType key, const std::string& value);

  // After every stored change, with the kind that changed. A change of another kind also tells of Menu.
  Signal<RedDotType> Changed;

  const std::map<std::string, int, std::less<>>& redDots() const { return redDots_; }
  const std::map<std::string, std::vector<std::string>, std::less<>>& redDotInfos() const {
    return redDotInfos_;
  }

 private:
  void SaveRedDot(RedDotType key);
  void SaveRedInfo(RedDotType key);

  std::map<std::string, int, std::less<>> redDots_;
  std::map<std::string, std::vector<std::string>, std::less<>> redDotInfos_;
};

}  // namespace game
