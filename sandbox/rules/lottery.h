#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace sandbox {

class Database;
class Random;
class Tables;
struct ChipState;
struct Player;

// The game's item kinds that the lottery and the festival's draw hand out.
namespace item {
inline constexpr int kEnergy = 1;
inline constexpr int kTip = 2;
inline constexpr int kWife = 11;
// A story chip, by its index.
inline constexpr int kChip = 21;
// So many chips the player lacks.
inline constexpr int kRandomChip = 22;
inline constexpr int kIngot = 31;
// A dress item, named "kind_id".
inline constexpr int kDress = 41;
}  // namespace item

// The daily lottery's draws: free ones first, then those paid for with a video.
inline constexpr int kLotteryFreeDraws = 1;
inline constexpr int kLotteryPaidDraws = 3;

struct LotteryCounts {
  int freeLeft = 0;
  int costLeft = 0;
};

// One prize as the game's item kinds name it. `id` is the wife or the chip; `count` the amount of the rest.
struct LotteryPrize {
  int type = 0;
  int count = 0;
  int id = 0;
};

// What the server keeps of the lottery and of the festival's lantern double, apart from the player record.
class LotteryLedger {
 public:
  // Makes its tables when the data file has none yet.
  explicit LotteryLedger(Database& db);

  LotteryCounts Counts(int64_t uid, int64_t day);
  // Spends a free draw while there is one, else a paid one; false when the day's draws are spent.
  bool Spend(int64_t uid, int64_t day);
  // Gives the day's draws back.
  void ResetDay(int64_t uid);

  // The lanterns of the festival level just passed, which one double may add to; replaces the last ones.
  void OweDouble(int64_t uid, int lanterns);
  // Pays what a double asks up to what the last pass allows (three times its lanterns for a member), once.
  int PayDouble(int64_t uid, int asked, bool member);

 private:
  Database& db_;
};

// A prize of the lottery: a companion of `pool` whom the player lacks, a story chip, energy, hints or ingots.
LotteryPrize DrawLotteryPrize(const Tables& tables, const std::vector<int>& pool, const Player& player,
                              const ChipState& chips, Random& random);

// The id of a festival prize of `prizes` (the draw's list by id) not yet in `gains`; empty when all are won.
std::string DrawFestivalPrize(const nlohmann::json& prizes, const std::vector<std::string>& gains,
                              Random& random);

}  // namespace sandbox
