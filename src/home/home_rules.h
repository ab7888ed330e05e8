#pragma once

#include <cstdint>
#include <vector>

#include "data/red_dot_mgr.h"

namespace game {

class OnlineConf;
class PlayerData;

// Which entries of the home screen show. Each opens from a start level that the server tunes.
struct HomeGates {
  bool rank = false;
  bool option = false;
  bool collect = false;
  bool spring = false;
  bool festival = false;
  bool lottery = false;
  bool onlinePack = false;
  bool shop = false;
  bool dress = false;
  bool menu = false;

  static HomeGates For(const PlayerData& player, const OnlineConf& conf);
};

// The badges that the home screen keeps, each lit or cleared on every refresh.
struct HomeBadge {
  RedDotType type;
  bool on;
};

// What the badges read besides the player and the tuning: the modes' own state, the two clocks and the days
// on which each feature's window was last seen.
struct BadgeInputs {
  bool judgeOpenWithChances = false;
  bool challengeWaiting = false;
  int64_t clientTime = 0;
  int64_t serverTime = 0;
  int64_t lastJudge = 0;
  int64_t lastIdiom = 0;
  int64_t lastPoem = 0;
  int64_t lastNewYear = 0;
  int64_t lastFestival = 0;
};

std::vector<HomeBadge> HomeBadges(const PlayerData& player, const OnlineConf& conf, const BadgeInputs& in);

}  // namespace game
