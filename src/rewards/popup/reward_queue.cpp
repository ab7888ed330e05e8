/*
 * Hands out reward entries in the order they were added. One queue serves the run, so entries
 * added while the popup is open are reached by its later calls to Next.
 */
#include "rewards/popup/reward_queue.h"

namespace game {

void RewardQueue::Add(std::vector<ItemReceiveData> entries) {
  for (auto& entry : entries) entries_.push_back(std::move(entry));
}

std::optional<RewardQueue::Taken> RewardQueue::Next() {
  while (!entries_.empty()) {
    // Counting up before use makes the first serial 1, leaving 0 to mean none; a dropped entry
    // uses up a number too.
    Taken taken{std::move(entries_.front()), ++lastSerial_};
    entries_.pop_front();
    if (Counted(taken.entry.node.type) && taken.entry.node.count == 0) continue;
    if (!MayDouble(taken.entry)) taken.entry.showDouble = false;
    return taken;
  }
  return std::nullopt;
}

bool RewardQueue::MayDouble(const ItemReceiveData& entry) {
  const auto type = entry.node.type;
  return entry.showDouble && type != ItemType::Wife && type != ItemType::FortuneGod;
}

bool RewardQueue::HasExtraGrant(ItemType type) { return Counted(type); }

bool RewardQueue::Counted(ItemType type) {
  return type == ItemType::Energy || type == ItemType::Tip || type == ItemType::Diamond;
}

}  // namespace game
