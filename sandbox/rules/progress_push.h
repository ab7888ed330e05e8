#pragma once

#include <cstdint>
#include <vector>

#include "sandbox/rules/player.h"

namespace sandbox {

class Tables;

// The judge quiz's counters on the device.
struct JudgePush {
  int remainCount = 0;
  int64_t typoLastAt = 0;
  // Every game won, online or offline, counted on from the count of the last login record the device read.
  int localPassedCount = 0;
};

// The progress that a login pushes (game/sync/user), under the server's names.
struct ProgressPush {
  int level = 1;
  int round = 0;
  int roleLvl = 1;
  int houseLvl = 1;
  std::vector<int> wives;
  int energy = 0;
  int64_t lastUEnergyT = 0;
  int nextWife = 0;
  int marryCnt = 0;
  int tipCnt = 0;
  int diamond = 0;
  int festivalCoin = 0;
  int fortuneGodLevel = 0;
  JudgePush judge;
};

// Lays a push over the stored player without ever taking progress back: levels, ranks, draws and wives only
// grow. The counters that go up and down (energy, hints, ingots, coins) are the device's word only when its
// level is not behind the server's; a fresh install, which pushes level 1 before it has pulled, changes none
// of them. A device's own draw of the next bride counts only when it has made more draws than the server
// knows of. What the server paid of its own accord (the judge quiz's too) and the device has not read yet
// stays on top of counters taken from it, and the judge games it won offline are paid once.
void MergePush(Player& stored, const ProgressPush& push, const Tables& tables, int64_t now);

}  // namespace sandbox
