/*
 * Works out what a won game's chest shows, adds and reports from the base amounts and the two
 * doublings.
 */
#include "modes/judge/chest/judge_chest_rules.h"

#include "net/requests/pastimes.h"

namespace game::judge {
namespace {

using Requets::Const::BonusStaffType;

// With a base of 5, a member with a video gets a plain report of 5 and a video report of 5; the
// latter counts twice, so with the base already paid the total is 20. A base of 0 reports nothing.
void AddReports(std::vector<ChestReport>& reports, std::string_view type, int base, bool isVideo,
                bool isVip) {
  const int plain = base * (isVip ? 2 : 1);
  if (plain > base) reports.push_back({type, plain - base, false});
  if (isVideo && plain > 0) reports.push_back({type, isVip ? plain / 2 : plain, true});
}

}  // namespace

int ChestMultiplier(bool isVideo, bool isVip) { return (isVideo ? 2 : 1) * (isVip ? 2 : 1); }

ChestGrant ChestReward(int baseEnergy, int baseDiamonds, bool isVideo, bool isVip) {
  const int m = ChestMultiplier(isVideo, isVip);
  ChestGrant grant{.energy = baseEnergy * m,
                   .diamonds = baseDiamonds * m,
                   .addedEnergy = baseEnergy * (m - 1),
                   .addedDiamonds = baseDiamonds * (m - 1)};
  AddReports(grant.reports, BonusStaffType::ENERGY, baseEnergy, isVideo, isVip);
  AddReports(grant.reports, BonusStaffType::Diamond, baseDiamonds, isVideo, isVip);
  return grant;
}

}  // namespace game::judge
