/*
 * Works out what each box item is worth and, when asked to sync, reports it to the server and
 * credits the player. The reported and the credited count differ for a member's doubled item, so
 * both travel together in a BoxCount.
 */
#include "rewards/box/box_grant.h"

#include <string>

#include "data/player_data.h"
#include "net/requests/pastimes.h"

namespace game {
namespace {

std::string_view ReportType(ItemType type) {
  using Requets::Const::BonusStaffType;
  switch (type) {
    case ItemType::Tip: return BonusStaffType::TIP_CNT;
    case ItemType::Energy: return BonusStaffType::ENERGY;
    default: return "";
  }
}

void Report(ItemType type, int count, bool isVideo) {
  Requets::BonusStaff report;
  report.uid = PlayerData::Instance().GetUidStr();
  report.type = std::string(ReportType(type));
  report.num = count;
  report.isVideo = isVideo;
  report.Send();
}

void Grant(ItemType type, int count) {
  auto& player = PlayerData::Instance();
  if (type == ItemType::Tip) player.AddTipCnt(count, true);
  // The energy bar learns of it when the popup's pull of key data comes back.
  if (type == ItemType::Energy) player.AddEnergy(count, false);
}

}  // namespace

BoxCount CountOfBoxItem(const ItemNode& item, bool isDouble, bool isVip) {
  // For a count of 3, no doubling gives 3 and 3. Doubled, it is 6 reported and 6 shown, and for a
  // member 6 reported and 12 shown.
  if (item.type == ItemType::Wife || !isDouble) return {item.count, item.count};
  const int doubled = item.count * 2;
  return {doubled, isVip ? doubled * 2 : doubled};
}

std::vector<ItemNode> GrantBoxItems(const std::vector<ItemNode>& items, bool needSync, bool isDouble) {
  // Read once, so that all items of one box are counted by the same membership.
  const bool isVip = PlayerData::Instance().IsVIP();
  std::vector<ItemNode> shown;
  for (const ItemNode& item : items) {
    const BoxCount count = CountOfBoxItem(item, isDouble, isVip);
    // Without the sync the returned items still carry the doubled counts; only the report and the
    // credit are left out.
    if (needSync) {
      Report(item.type, count.reported, isDouble);
      Grant(item.type, count.shown);
    }
    ItemNode got = ItemNode::ParseOneItem(item.type, count.shown);
    // Copied by hand because ParseOneItem is given just the type and the count.
    got.extra = item.extra;
    shown.push_back(std::move(got));
  }
  return shown;
}

}  // namespace game
