#pragma once

#include <string_view>
#include <vector>

namespace game::judge {

// One report of what the chest granted (BonusStaff).
struct ChestReport {
  std::string_view type;
  int num = 0;
  bool isVideo = false;
};

// What the reward chest of a won game shows, adds on the device and reports.
struct ChestGrant {
  int energy = 0;
  int diamonds = 0;
  int addedEnergy = 0;
  int addedDiamonds = 0;
  std::vector<ChestReport> reports;
};

// 1, 2 or 4: doubled by a video and again for a member.
int ChestMultiplier(bool isVideo, bool isVip);

// The player gets the base times the multiplier. The server pays the base itself for the won game (at its
// end, or from the push when it was won offline), so the chest adds and reports only the rest: the member's
// part plainly, and the video's part as a video, which for a member is reported at half and counted twice.
ChestGrant ChestReward(int baseEnergy, int baseDiamonds, bool isVideo, bool isVip);

}  // namespace game::judge
