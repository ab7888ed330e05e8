/*
 * Decides which home entries show and which badges are lit, from the player, the server's tuning
 * and the inputs handed in. Both functions only read their arguments and return a new value;
 * showing an entry or lighting a badge is left to the caller.
 */
#include "home/home_rules.h"

#include "config/online_conf.h"
#include "data/player_data.h"
#include "framework/time/time_util.h"

namespace game {
namespace {

// A start level of 0 or less keeps a feature shut.
bool OpenFrom(int startLevel, int level) { return startLevel > 0 && startLevel < level; }

// A stamp still at its default 0 lies on another day than the present, so a feature never seen
// counts as new.
bool NewDay(int64_t now, int64_t stamp) { return !TimeUtil::IsSameDay(now, stamp); }

}  // namespace

HomeGates HomeGates::For(const PlayerData& player, const OnlineConf& conf) {
  const int level = player.level;
  const SpringState spring = conf.theSpring.state();
  // The level comparisons are strict: a start level of 5 keeps a feature shut at level 5 and opens
  // it at 6. The menu also needs a preview level of at least 8, so with 7 the collection opens at
  // level 8 while the menu stays shut.
  return {
      .rank = level > 1,
      .option = level > 1,
      .collect = conf.previewLevel < level,
      .spring = spring != SpringState::End && spring != SpringState::Close,
      .festival = OpenFrom(conf.festival.level, level) && conf.festival.timeLeft > 0,
      .lottery = OpenFrom(conf.lottery.startLevel, level),
      .onlinePack = OpenFrom(conf.onlinePack.startLevel, level) && player.onlinePackCount > 0,
      .shop = conf.isShopOpen(),
      .dress = OpenFrom(conf.decorate.startLevel, level),
      .menu = conf.previewLevel >= 8 && conf.previewLevel < level,
  };
}

std::vector<HomeBadge> HomeBadges(const PlayerData& player, const OnlineConf& conf, const BadgeInputs& in) {
  const int level = player.level;
  // Enough coins for a draw keep the festival due even after its window was seen today; without
  // festival info only the new day counts.
  const bool festivalDue = NewDay(in.clientTime, in.lastFestival) ||
                           (player.festivalInfo && player.festivalInfo->coin >= player.festivalInfo->cost);
  return {
      {RedDotType::NewJudge,
       in.judgeOpenWithChances && conf.judge.startLevel < level && NewDay(in.clientTime, in.lastJudge)},
      {RedDotType::NewChallenge, conf.puzzle.startLevel < level && in.challengeWaiting},
      {RedDotType::IdiomChain, NewDay(in.serverTime, in.lastIdiom) && conf.loong.startLevel < level},
      {RedDotType::PoemGame, conf.poemFight.startLevel < level && NewDay(in.serverTime, in.lastPoem)},
      {RedDotType::NewYear, conf.theSpring.startLevel < level && conf.theSpring.timeLeft > 0 &&
                                NewDay(in.clientTime, in.lastNewYear)},
      {RedDotType::Festival, player.IsFestivalOpen() && !player.IsFestivalComplete() && festivalDue},
  };
}

}  // namespace game
