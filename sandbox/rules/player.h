#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace sandbox {

// Something waiting for the player, taken with gift/take. A negative `gid` means `count` is the amount.
struct Gift {
  int gtype = 0;
  int gid = -1;
  int count = 0;
};

// The judge quiz as the server keeps it (rules in judge.h).
struct JudgeRecord {
  // The day (DayOf) that `remainCount` belongs to.
  int64_t day = 0;
  int remainCount = 0;
  int64_t typoLastAt = 0;
  // Extra games bought with a video (game mode 1) that a start has taken.
  int extrasUsed = 0;
  // The running game's questions; empty when no game waits for its end.
  std::vector<int> questions;
  // The wins paid so far, at their end or from a push, counted as the device counts them. The login record
  // tells the device to count on from here, so whatever it pushes beyond this is unpaid, whichever record it
  // read last.
  int credited = 0;
};

// The counters that a device's push of its progress replaces.
struct CounterPay {
  int energy = 0;
  int diamond = 0;
  int tipCnt = 0;
  int festivalCoin = 0;
};

// The day's diamond packs (rules in online_time.h).
struct OnlinePackRecord {
  // The day (DayOf) that `used` belongs to.
  int64_t day = 0;
  int used = 0;
  int64_t lastAt = 0;
};

// The day's online-time cash bags (rules in online_time.h).
struct OnlineBagRecord {
  int64_t day = 0;
  int given = 0;
  int64_t dueAt = 0;
  // The bag handed out and not yet opened; empty for none.
  std::string earnID;
};

// One account as the server keeps it. The fields the client reads carry the client's names.
struct Player {
  int64_t uid = 0;
  std::string userId;
  std::string name;
  int gender = 0;
  std::string headImg;
  int64_t loginAt = 0;
  int64_t createAt = 0;
  bool isAuth = false;
  bool isRealName = false;
  int level = 1;
  int round = 0;
  int energy = 10;
  int diamond = 0;
  int64_t lastUEnergyT = 0;
  int tipCnt = 0;
  int roleLvl = 1;
  int houseLvl = 1;
  int fortuneGodLevel = 0;
  std::vector<int> wives;
  int nextWife = 0;
  int marryCnt = 0;
  int dayStartLvl = 1;
  int flower = 0;
  std::map<std::string, int> makeup;
  std::map<std::string, std::vector<int>> purchase;
  bool hasGift = false;
  int64_t membership = 0;
  bool isForeverMember = false;
  int nianProgress = 0;
  int fireProgress = 0;
  int lastHasResultBossLevel = 0;
  int festivalCoin = 0;
  std::vector<std::string> festivalGains;

  // The server's own.
  int unlockedLevel = 0;
  std::string secret;
  bool realNameRewarded = false;
  bool springDressGiven = false;
  std::map<std::string, int> modePlays;
  // For the leaderboards: levels passed in the week `weekOf`, and the best combo of the day `comboDay`.
  int weekPassed = 0;
  int64_t weekOf = 0;
  int dayCombo = 0;
  int64_t comboDay = 0;
  std::vector<Gift> gifts;
  JudgeRecord judge;
  // Granted by the server itself and not yet read by the device (rules in unread_pay.h).
  CounterPay unread;
  OnlinePackRecord onlinePack;
  OnlineBagRecord onlineBags;
};

nlohmann::json StoredForm(const Player& player);
// Throws std::runtime_error when the stored text is not a record.
Player FromStoredForm(const std::string& text);

// The user record of the login and key-info replies: what the client lays over its own player data.
nlohmann::json UserRecord(const Player& player);

}  // namespace sandbox
