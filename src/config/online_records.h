#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/json/json_fields.h"

// The per-activity records of the server-tuned configuration. Unlisted defaults are 0 or empty.
namespace game {

// A timed mode: its rewards, its length, the levels a run must clear, and where it opens.
struct TimedModeConf {
  int baseReward = 0;  // Energy.
  int diamondReward = 0;
  int duration = 0;
  int pass = 0;
  int startLevel = 0;

  void DescribeJson(JsonFields& json) {
    JSON_FIELDS(json, baseReward, diamondReward, duration, pass, startLevel);
  }
};

// The poem duel.
struct ConfPoemFight : TimedModeConf {
  ConfPoemFight() { startLevel = 60; }
};

// The idiom chain.
struct ConfLong : TimedModeConf {
  ConfLong() { startLevel = 45; }
};

// The daily challenge.
struct ConfChallenge {
  int startLevel = 30;

  void DescribeJson(JsonFields& json) { JSON_FIELDS(json, startLevel); }
};

// The announcement board.
class ConfNotify {
 public:
  int bid = 0;
  std::string img;
  // A NotifyJumpType.
  int action = 0;
  int level = 0;
  int showType = 0;

  // Seconds, counting down by the server's clock from the moment it was set.
  int64_t timeLeft() const;
  void setTimeLeft(int64_t seconds);

  void DescribeJson(JsonFields& json);

 private:
  int64_t _timeLeft = 0;
  int64_t _setTime = 0;
};

// The online-time bag; closed while startLevel is not positive.
struct ConfOnlinePack {
  int startLevel = -1;
  int cd = 0;
  int diamondReward = 0;

  void DescribeJson(JsonFields& json) { JSON_FIELDS(json, startLevel, cd, diamondReward); }
};

enum class SpringState { StateOne = 0, StateTwo = 1, End = 10, Close = 11 };

// The spring boss event: first the nian phase, then the fireworks.
struct ConfTheSpring {
  int startLevel = 50;
  int bossHp = 25;
  int fireworksMax = 0;
  int nianMax = 0;
  int timeLeft = 0;  // Seconds.
  int fireworkStep = 0;

  // By the player's level and progress.
  SpringState state() const;

  void DescribeJson(JsonFields& json) {
    JSON_FIELDS(json, startLevel, bossHp, fireworksMax, nianMax, timeLeft, fireworkStep);
  }
};

// One prize of the festival draw.
struct ConfFestivalRewardItem {
  std::string lid;
  // An ItemType.
  int ltype = 0;
  int count = 0;
  int chance = 0;
  int timeLeft = 0;
  std::string ext;
  int claim = 0;
  std::string info;

  void DescribeJson(JsonFields& json) {
    JSON_FIELDS(json, lid, ltype, count, chance, timeLeft, ext, claim, info);
  }
};

// Open while the player is above `level` and timeLeft is positive.
struct ConfFestival {
  int fid = 50;
  int timeLeft = 0;  // Seconds.
  int level = 0;
  std::string name;
  std::string title;
  std::string desc;
  std::string duration;
  std::map<std::string, ConfFestivalRewardItem> lottery;

  void DescribeJson(JsonFields& json) {
    JSON_FIELDS(json, fid, timeLeft, level, name, title, desc, duration, lottery);
  }
};

struct ConfCashBag {
  int startLevel = 1;

  void DescribeJson(JsonFields& json) { JSON_FIELDS(json, startLevel); }
};

// Where a content and code update comes from; the server sends it only when there is one.
struct ConfAsset {
  // The version to update to, in dotted digits.
  std::string asset;
  // The address below which the update's files are.
  std::string root;
  // The SHA-256 of that version's code patch, in hex; the patch is refused without it.
  std::string sha256;

  void DescribeJson(JsonFields& json) { JSON_FIELDS(json, asset, root, sha256); }
};

struct ConfDecorate {
  int startLevel = 20;

  void DescribeJson(JsonFields& json) { JSON_FIELDS(json, startLevel); }
};

// Closed while startLevel is not positive.
struct ConfLottery {
  int startLevel = -1;
  int cd = 0;
  // The companions on offer.
  std::vector<int> wifes;

  void DescribeJson(JsonFields& json) { JSON_FIELDS(json, startLevel, cd, wifes); }
};

struct ConfJudgeOnline {
  int startLevel = 20;
  int energyReward = 0;
  int diamondReward = 0;

  void DescribeJson(JsonFields& json) { JSON_FIELDS(json, startLevel, energyReward, diamondReward); }
};

// The native feed ad's frame, title line, button and picture, in design pixels. Built in: the server cannot
// move it.
struct FlowWindow {
  int width = 600;
  int height = 720;
  int x = 0;
  int y = 360;
  int titleWidth = 568;
  int titleHeight = 24;
  int titleX = 0;
  int titleY = 6;
  int ctaWidth = 200;
  int ctaHeight = 24;
  int ctaX = 425;
  int ctaY = 6;
  int imgWidth = 568;
  int imgHeight = 322;
  int imgX = 16;
  int imgY = 36;
  int fontSize = 10;
};

}  // namespace game
