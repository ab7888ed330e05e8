/*
 * Credits the extra part of a doubled tip, energy or diamond reward to the player, then sends the
 * same amount to the server as a bonus report.
 */
#include "rewards/popup/double_grant.h"

#include <string>

#include "data/player_data.h"
#include "net/requests/pastimes.h"

namespace game {
namespace {

void Report(std::string_view type, int extra) {
  Requets::BonusStaff report;
  report.uid = PlayerData::Instance().GetUidStr();
  report.type = std::string(type);
  report.num = extra;
  report.isVideo = false;
  report.Send();
}

}  // namespace

// `extra` excludes the count already shown: for 5 tips a member's call passes 4 * 5 - 5 = 15.
bool GrantDoubleExtra(ItemType type, int extra) {
  auto& player = PlayerData::Instance();
  switch (type) {
    case ItemType::Tip:
      player.AddTipCnt(extra, true);
      Report(Requets::Const::BonusStaffType::TIP_CNT, extra);
      return true;
    case ItemType::Energy:
      player.AddEnergy(extra, true);
      Report(Requets::Const::BonusStaffType::ENERGY, extra);
      return true;
    case ItemType::Diamond:
      player.AddDiamond(extra);
      Report(Requets::Const::BonusStaffType::Diamond, extra);
      return true;
    default: return false;
  }
}

}  // namespace game
