#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "rewards/popup/item_receive_data.h"

namespace game {

// The reward popup's queue and the rules that need no screen. One for the run.
class RewardQueue {
 public:
  static RewardQueue& Instance() { return Singleton<RewardQueue>(); }

  void Add(ItemReceiveData entry) { entries_.push_back(std::move(entry)); }
  void Add(std::vector<ItemReceiveData> entries);
  bool Empty() const { return entries_.empty(); }
  std::size_t Size() const { return entries_.size(); }

  // The next entry worth showing: a counted kind (energy, tip, diamond) with nothing in it is dropped. Each
  // entry taken gets a serial of its own, so that a late answer can tell whether it is still on screen.
  struct Taken {
    ItemReceiveData entry;
    std::uint64_t serial = 0;
  };
  std::optional<Taken> Next();

  void Clear() { entries_.clear(); }

  // A wife or the fortune god is never doubled, whatever the caller asked.
  static bool MayDouble(const ItemReceiveData& entry);
  // What a double adds on top of the shown count: once more for a player, three times for a member.
  static int ExtraOfDouble(int count, bool isVip) { return (isVip ? 4 : 2) * count - count; }
  // The factor on the double button.
  static int DoubleFactor(bool isVip) { return isVip ? 4 : 2; }
  // The kinds whose doubled part the popup grants itself.
  static bool HasExtraGrant(ItemType type);

 private:
  static bool Counted(ItemType type);

  std::deque<ItemReceiveData> entries_;
  std::uint64_t lastSerial_ = 0;
};

}  // namespace game
