/*
 * Runs the home screen's two rule functions over tables: which entries show for a player and a
 * tuning, and which badges light for the inputs given. Each row starts from fresh records, changes
 * them through its tune function and names one gate or badge to compare, so no row depends on
 * another. The festival badge needs more than these inputs, since its check also reads the shared
 * tuning, which the second test sets up and puts back.
 */
#include "home/home_rules.h"

#include <gtest/gtest.h>

#include <functional>

#include "config/config_mgr.h"
#include "config/online_conf.h"
#include "data/data_test.h"
#include "data/player_data.h"

namespace game {
namespace {

constexpr int64_t kNow = 1'772'416'800;
// A whole day back, so a stamp of this value falls on an earlier calendar day than kNow, whatever
// the hour.
constexpr int64_t kYesterday = kNow - 86'400;

// Player records need the game's event hub.
using HomeRules = ::test::DataTest;

// Which entry shows, one rule a row: the level and the tuning that open it, and those just short of it.
TEST_F(HomeRules, EachEntryOpensAboveItsStartLevel) {
  struct Case {
    const char* what;
    int level;
    std::function<void(OnlineConf&, PlayerData&)> tune;
    // A pointer to member lets one table test different flags of the same result; the check
    // applies it with .* to what For returns.
    bool HomeGates::* gate;
    bool shown;
  };
  const auto none = [](OnlineConf&, PlayerData&) {};
  const Case cases[] = {
      {"rank at the first level", 1, none, &HomeGates::rank, false},
      {"rank after it", 2, none, &HomeGates::rank, true},
      {"settings after it", 2, none, &HomeGates::option, true},
      {"stories at the preview level", 15, [](OnlineConf& c, PlayerData&) { c.previewLevel = 15; },
       &HomeGates::collect, false},
      {"stories above it", 16, [](OnlineConf& c, PlayerData&) { c.previewLevel = 15; }, &HomeGates::collect,
       true},
      {"modes above the preview level", 16, [](OnlineConf& c, PlayerData&) { c.previewLevel = 15; },
       &HomeGates::menu, true},
      {"no modes for a preview level below 8", 60, [](OnlineConf& c, PlayerData&) { c.previewLevel = 7; },
       &HomeGates::menu, false},
      {"dress at its start level", 20, [](OnlineConf& c, PlayerData&) { c.decorate.startLevel = 20; },
       &HomeGates::dress, false},
      {"dress above it", 21, [](OnlineConf& c, PlayerData&) { c.decorate.startLevel = 20; },
       &HomeGates::dress, true},
      {"dress shut by a start level of 0", 60, [](OnlineConf& c, PlayerData&) { c.decorate.startLevel = 0; },
       &HomeGates::dress, false},
      {"lottery shut by default", 60, none, &HomeGates::lottery, false},
      {"lottery above its start", 6, [](OnlineConf& c, PlayerData&) { c.lottery.startLevel = 5; },
       &HomeGates::lottery, true},
      {"gold pack with none left", 4,
       [](OnlineConf& c, PlayerData& p) {
         // Level 4 is past the start level of 3, so the number of packs left alone decides this
         // row and the next.
         c.onlinePack.startLevel = 3;
         p.onlinePackCount = 0;
       },
       &HomeGates::onlinePack, false},
      {"gold pack with one left", 4,
       [](OnlineConf& c, PlayerData& p) {
         c.onlinePack.startLevel = 3;
         p.onlinePackCount = 1;
       },
       &HomeGates::onlinePack, true},
      {"festival that has ended", 11,
       [](OnlineConf& c, PlayerData&) {
         c.festival.level = 10;
         c.festival.timeLeft = 0;
       },
       &HomeGates::festival, false},
      {"festival under way", 11,
       [](OnlineConf& c, PlayerData&) {
         c.festival.level = 10;
         c.festival.timeLeft = 100;
       },
       &HomeGates::festival, true},
  };
  for (const Case& c : cases) {
    // New for each row, so that tuning from one row cannot open an entry in the next; rows without
    // tuning see the defaults.
    OnlineConf conf;
    PlayerData player;
    player.level = c.level;
    c.tune(conf, player);
    EXPECT_EQ(HomeGates::For(player, conf).*c.gate, c.shown) << c.what;
  }
}

bool Lit(const std::vector<HomeBadge>& badges, RedDotType type) {
  for (const HomeBadge& badge : badges) {
    if (badge.type == type) return badge.on;
  }
  // A badge absent from the list fails the test here; returned as a plain false it would pass for
  // one that is rightly off.
  ADD_FAILURE() << "no such badge " << static_cast<int>(type);
  return false;
}

// The badges: most come back each new day until the feature's window stamps it; the challenge has no day
// rule, and a festival with coins enough for a draw calls on a day already stamped.
TEST_F(HomeRules, EachBadgeLightsOnItsOwnRule) {
  struct Case {
    const char* what;
    RedDotType badge;
    std::function<void(BadgeInputs&, PlayerData&)> tune;
    bool on;
  };
  // The untouched inputs light each of the six badges tested here; the other rows change them to
  // see what puts a badge out or keeps it lit.
  const auto none = [](BadgeInputs&, PlayerData&) {};
  const Case cases[] = {
      {"judge open on a new day", RedDotType::NewJudge, none, true},
      {"judge seen today", RedDotType::NewJudge, [](BadgeInputs& in, PlayerData&) { in.lastJudge = kNow; },
       false},
      {"judge without chances", RedDotType::NewJudge,
       [](BadgeInputs& in, PlayerData&) { in.judgeOpenWithChances = false; }, false},
      {"judge below its level", RedDotType::NewJudge, [](BadgeInputs&, PlayerData& p) { p.level = 3; },
       false},
      {"challenge waiting, seen or not", RedDotType::NewChallenge, none, true},
      {"challenge started", RedDotType::NewChallenge,
       [](BadgeInputs& in, PlayerData&) { in.challengeWaiting = false; }, false},
      {"idiom chain on a new server day", RedDotType::IdiomChain, none, true},
      {"idiom chain seen on the server's today", RedDotType::IdiomChain,
       [](BadgeInputs& in, PlayerData&) { in.lastIdiom = kNow; }, false},
      {"idiom chain below its level", RedDotType::IdiomChain,
       [](BadgeInputs&, PlayerData& p) { p.level = 45; }, false},
      {"poems on a new day", RedDotType::PoemGame, none, true},
      {"poems seen today", RedDotType::PoemGame, [](BadgeInputs& in, PlayerData&) { in.lastPoem = kNow; },
       false},
      {"spring under way", RedDotType::NewYear, none, true},
      {"spring seen today", RedDotType::NewYear, [](BadgeInputs& in, PlayerData&) { in.lastNewYear = kNow; },
       false},
      {"festival on a new day", RedDotType::Festival, none, true},
      {"festival seen today", RedDotType::Festival,
       [](BadgeInputs& in, PlayerData&) { in.lastFestival = kNow; }, false},
      {"festival seen today with coins for a draw", RedDotType::Festival,
       [](BadgeInputs& in, PlayerData& p) {
         // Today's stamp would put the badge out, but 3 coins cover a draw that costs 3, so
         // exactly enough counts as enough.
         in.lastFestival = kNow;
         p.festivalInfo = FestivalInfoData{.coin = 3, .cost = 3};
       },
       true},
      {"festival won out", RedDotType::Festival,
       [](BadgeInputs&, PlayerData& p) {
         // The one prize on the list is already gained, so a new day does not light the badge.
         p.festivalInfo = FestivalInfoData{.lotteryList = {"a"}, .gainList = {"a"}};
       },
       false},
  };
  // The festival's own check reads the game's tuning.
  OnlineConf& tuning = ConfigMgr::Instance().GetOnlineConf();
  // Kept to be put back at the end, since the tuning belongs to the whole game and not to this
  // test.
  const ConfFestival festival = tuning.festival;
  tuning.festival.level = 10;
  tuning.festival.timeLeft = 100;
  for (const Case& c : cases) {
    OnlineConf conf;
    conf.judge.startLevel = conf.puzzle.startLevel = 10;
    conf.theSpring.timeLeft = 100;
    // The row's own tuning gets the same festival, so both places it can be read from agree.
    conf.festival = tuning.festival;
    PlayerData player;
    // High enough for each level rule tested here; the rows about a level drop it to 3 for the
    // judge and 45 for the idiom chain.
    player.level = 61;
    // Both clocks read kNow, so a row's stamp of kNow is today by either, and the stamps from
    // yesterday leave each feature unseen today.
    BadgeInputs in{.judgeOpenWithChances = true,
                   .challengeWaiting = true,
                   .clientTime = kNow,
                   .serverTime = kNow,
                   .lastJudge = kYesterday,
                   .lastIdiom = kYesterday,
                   .lastPoem = kYesterday,
                   .lastNewYear = kYesterday,
                   .lastFestival = kYesterday};
    c.tune(in, player);
    EXPECT_EQ(Lit(HomeBadges(player, conf, in), c.badge), c.on) << c.what;
  }
  tuning.festival = festival;
}

}  // namespace
}  // namespace game
