#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/common.h"
#include "framework/json/json_codecs.h"
#include "modes/poem/model/poem_level_data.h"
#include "rewards/popup/item_node.h"

namespace game {

enum class DifficultyPoem { Easy = 0, Normal = 1, Hard = 2 };

struct PoemConstVal {
  // Candidates of a level.
  static int AnswerCount(DifficultyPoem diff);
  // Fractions of the time left below which the countdown turns orange, then red.
  static constexpr float ORANGE_TIME = 0.5f;
  static constexpr float RED_TIME = 0.25f;
  // Of a level counted from 1.
  static DifficultyPoem GetDifficulty(int level);
};

// The local poem table; no level is built from it.
struct ConfPoem {
  std::vector<std::string> easy;
  std::vector<std::string> normal;
  std::vector<std::string> hard;

  void DescribeJson(JsonFields& json) { JSON_FIELDS(json, easy, normal, hard); }
};

// The mode's state within the process: the run's level, the live level, the local table.
class PoemData : public Object {
 public:
  static constexpr char kTablePath[] = "Assets/Res/Configs/poem.json";
  // The daily count of the extra plays bought with a video, spelt as the saved counters have it.
  static constexpr char kLeftAdTimesKey[] = "peomLeftAdTimes";

  static PoemData& Instance();

  std::shared_ptr<const ConfPoem> poemBank;
  std::unique_ptr<PoemLevelData> levelData;
  bool inited = false;

  // The level of the run counted from 0, -1 outside one. Every write is announced, also one that changes
  // nothing.
  int level() const { return level_; }
  void set_level(int level);

  // Sets the level to 0 and loads the table unless it is there; may run more than once. A table that cannot
  // be read leaves `inited` false.
  Task<> Init();
  void StartNextLevel(const PoemLevelConf& levelConf);
  void EndCurLevel();
  void ClearCurData() { set_level(-1); }
  int LeftTime() const;

 private:
  int level_ = -1;
};

// The run's poems as the server sent them, the countdown, the plays left, and the level generator.
class PoemAutoGenerator : public Object {
 public:
  static PoemAutoGenerator& Instance();

  // One poem per level, its lines joined by ",".
  std::vector<std::string> bank;
  // Seconds of every level and of every continue.
  int64_t Cooldown = 0;
  // Plays left today by the server's count.
  int GameLeft = 0;

  // Takes the start reply's "data"; an absent key leaves its member as it was. Throws JsonError when a key
  // has the wrong type, and then changes nothing.
  void SyncBank(const Json& record);
  // Level `level` of the bank. Empty pieces are dropped; the question line is one of two characters or more,
  // and the wrong candidates are as many as the bank has to give, up to the difficulty's count.
  PoemLevelConf GenPoemLevelConfig(int level, DifficultyPoem diff);

  // Empty when every poem gives a level and the countdown is above 0; otherwise what is wrong.
  static std::string BankProblem(const std::vector<std::string>& bank, int64_t cooldown);
  // The lines of one poem, without empty pieces.
  static std::vector<std::string> SplitLines(const std::string& poem);
};

// The mode's server calls (the lottery has calls of the same names).
namespace poem {

struct StartReply {
  bool ok = false;
  // Why not, for the player.
  std::string error;
};

struct C2S {
  // A play is spent and the run's poems arrive; a bank that gives no game fails the start.
  static Task<StartReply> ReqStart();
  // On success GameLeft holds the count, and the answer is empty; else it is what to tell the player.
  static Task<std::string> ReqCount();
  // The run's rewards to show, or none when the request failed and was given up.
  static Task<std::optional<std::vector<ItemNode>>> ReqFinish();
};

}  // namespace poem
}  // namespace game
