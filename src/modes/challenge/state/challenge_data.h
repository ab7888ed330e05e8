#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/conf_first.h"
#include "framework/common.h"
#include "framework/json/json_fields.h"

namespace game {

// Today's daily challenge on this device: the board the server handed out, when the player started and
// solved it, whether a reward waits, and the server-tuned opening hours. The record lives in the
// preference "challenge"; the hours only in memory.
class ChallengeData : public Object {
 public:
  static constexpr char kPrefKey[] = "challenge";
  // The in-level save of a challenge board is kept under this prefix and the board's id.
  static constexpr char kBoardSavePrefix[] = "challenge_";

  // Saved and received under the server's short keys.
  struct ChallengeInfo {
    std::shared_ptr<ConfFirstCustom> config;  // Null before the first start.
    int64_t startTime = 0;                    // Unix seconds, as the server recorded the start.
    int64_t finishTime = 0;
    int rewardId = 0;  // The task id that earned a reward still to be taken; 0 for none.
    int id = 0;        // The server's task id.

    void Init() { *this = ChallengeInfo(); }
    void DescribeJson(JsonFields& json);
  };

  struct ChallengeConfig {
    bool isOpen = true;
    int startHour = 6;
    int endHour = 24;
    int64_t rewardDuration = 60;
  };

  static ChallengeData& Instance();
  ChallengeData();

  ChallengeInfo info;
  ChallengeConfig config;

  void ReadFromLocal();
  void SaveToLocal() const;

  bool HasStarted() const;
  bool HasFinished() const;
  bool IsOpenTime() const;
  int64_t GetDuration() const { return info.finishTime - info.startTime; }
  int getRewardID() const { return info.rewardId; }
  int GetTid() const { return info.id; }
  int64_t StartTime() const { return info.startTime; }
  std::shared_ptr<ConfFirstCustom> GetConfig() const { return info.config; }
  std::vector<std::string> GetIdioms() const;

  bool IsOpen() const { return config.isOpen; }
  int StartHour() const { return config.startHour; }
  int EndHour() const { return config.endHour; }
  void ConfigOpen(bool isOpen) { config.isOpen = isOpen; }
  void ConfigOpenHour(int start, int end);

  // The player starts or continues today's challenge; true when the server handed out a playable record.
  Task<bool> Start();
  Task<bool> SyncFromRemote();
  // The board was solved: records the time, decides the reward, saves and reports.
  void Complete();
  // The player takes the waiting reward; the server decides and grants what it is.
  void TakeReward();
  void SendComplete() const;
  void SendTakeReward() const;

  // The board save key of a challenge board.
  static std::string BoardSaveKey(int id) { return kBoardSavePrefix + std::to_string(id); }
};

}  // namespace game
