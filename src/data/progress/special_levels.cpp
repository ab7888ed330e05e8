#include <algorithm>

#include "config/config_mgr.h"
#include "data/player_data.h"
#include "data/progress/progress_support.h"

namespace game {
namespace {

constexpr auto kGold = static_cast<int>(SpecialLevelMod::Diamond);
constexpr auto kBoss = static_cast<int>(SpecialLevelMod::Boss);
// How far ahead the next gold level is looked for.
constexpr int kGoldLookAhead = 10;

}  // namespace

bool PlayerData::IsGoldOpen() const { return level >= progress::Conf().diamondLevelStart; }

// Every record takes the mode of the event that is open, so this is 0 while only gold levels are open and -1
// while the festival or the boss event is.
int PlayerData::GoldLevelCD() {
  if (!IsGoldOpen()) return -1;
  for (int ahead = 0; ahead <= kGoldLookAhead; ++ahead) {
    const auto conf = ConfigMgr::Instance().GetQuestionConfByLvl(level + ahead);
    if (conf && conf->mod == kGold) return ahead;
  }
  return -1;
}

bool PlayerData::IsGoldLevel() { return IsGoldOpen() && GoldLevelCD() == 0; }

bool PlayerData::IsBossOpen() const {
  const SpringState state = progress::Conf().theSpring.state();
  return state != SpringState::End && state != SpringState::Close;
}

bool PlayerData::IsBossLevel() { return lastHasResultBossLevel < level && GetCurSpecialLevelMod() == kBoss; }

bool PlayerData::IsFestivalOpen() const {
  const ConfFestival& festival = progress::Conf().festival;
  return festival.level < level && festival.timeLeft > 0;
}

// A draw without prizes (none sent) is not one that was won out.
bool PlayerData::IsFestivalComplete() const {
  return festivalInfo && !festivalInfo->lotteryList.empty() &&
         festivalInfo->lotteryList.size() == festivalInfo->gainList.size();
}

bool PlayerData::IsGetFestival(const std::string& id) const {
  return festivalInfo && std::ranges::find(festivalInfo->gainList, id) != festivalInfo->gainList.end();
}

}  // namespace game
