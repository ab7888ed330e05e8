/*
 * Tests the two rules that decide on guides, MayCome and OpensNow, with tables of players. Which
 * runs a rule over kGuides and joins the letters of the guides that pass, so one string comparison
 * covers the whole set and its order.
 */
#include "tutorial/guides/guide_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

// The gold cases are placed around this level: 99, 100, 101 and 105.
constexpr int kGoldStart = 100;

// The guides that pass the test, as one letter each in the monitor's order: P(lay), F(inish to home),
// E(rror), R(ole up), L(ist of roles), I(dle), D(etail), G(old).
template <class Test>
std::string Which(const GuidePlayer& player, Test test) {
  std::string which;
  for (const Guide guide : kGuides) {
    // The enum's value picks the letter, while kGuides sets the order of the result. A new or
    // moved enum value therefore needs its letter at the same index here.
    if (test(guide, player)) which += "PFERLIDG"[static_cast<int>(guide)];
  }
  return which;
}

// Fields not named here keep their defaults, so a case sets only what it is about.
GuidePlayer At(int level) { return {.level = level, .goldStart = kGoldStart}; }

TEST(GuideRules, AStartTakesOnTheGuidesThatThePlayerCanStillMeet) {
  struct Case {
    const char* who;
    GuidePlayer player;
    const char* expected;
  };
  GuidePlayer ranked = At(2);
  ranked.roleLvl = 2;
  GuidePlayer housed = At(5);
  housed.houseLvl = 2;
  GuidePlayer flagged = At(4);
  flagged.wrongTileGuideDone = flagged.idleGuideDone = true;
  // This player and notYetGold share level 100 and differ only in round: G is still expected at
  // the default round and drops out at 1.
  GuidePlayer startedGold = At(kGoldStart);
  startedGold.round = 1;
  GuidePlayer notYetGold = At(kGoldStart);
  // At level 2 a start no longer takes on P and F, although OpensNow lets both open at that level
  // in the next test. The two rules answer different questions and their tables are not meant to
  // agree.
  const Case cases[] = {
      {"a new player", At(1), "PFERLIDG"},
      {"level 2", At(2), "ERLIDG"},
      {"level 2, ranked up", ranked, "ELIDG"},
      {"level 3", At(3), "ELIDG"},
      {"level 7", At(7), "ELIG"},
      {"level 8", At(8), "EIG"},
      {"a house raised", housed, "EIG"},
      {"both flags stored", flagged, "LG"},
      {"at the first gold level, not started", notYetGold, "EIG"},
      {"at the first gold level, started", startedGold, "EI"},
      {"past it", At(kGoldStart + 1), "EI"},
  };
  for (const auto& [who, player, expected] : cases) EXPECT_EQ(Which(player, MayCome), expected) << who;
}

TEST(GuideRules, AGuideOpensOnlyAtItsOwnMoment) {
  struct Case {
    const char* when;
    GuidePlayer player;
    const char* expected;
  };
  GuidePlayer ranked = At(2);
  ranked.roleLvl = 2;
  GuidePlayer idleSeen = At(2);
  idleSeen.idleGuideDone = true;
  GuidePlayer gold = At(kGoldStart + 5);
  gold.isGoldLevel = true;
  GuidePlayer goldSeen = gold;
  goldSeen.goldGuideDone = true;
  // The flag alone does not open G: at level 99 it stays out, while at 105 the same flag opens it
  // until goldGuideDone is set.
  GuidePlayer goldTooEarly = At(kGoldStart - 1);
  goldTooEarly.isGoldLevel = true;
  GuidePlayer housed = At(7);
  housed.houseLvl = 2;
  GuidePlayer wrongOnLevel = At(4);
  wrongOnLevel.wrongCellOnLevel = true;
  GuidePlayer wrongOnLevelOne = At(1);
  wrongOnLevelOne.wrongCellOnLevel = true;
  const Case cases[] = {
      // The first level's guide opens at any of its events; the wrong cell's at any on the level screen.
      {"level 1", At(1), "P"},
      {"level 1, a wrong cell on the level screen", wrongOnLevelOne, "PE"},
      {"level 4, a wrong cell on the level screen", wrongOnLevel, "PEI"},
      {"level 2", At(2), "PFRI"},
      {"level 2, ranked up", ranked, "PFI"},
      {"level 2, idle tip seen", idleSeen, "PFR"},
      {"level 3", At(3), "PID"},
      {"level 7", At(7), "PLI"},
      {"level 7, a house raised", housed, "PI"},
      {"a gold level", gold, "PIG"},
      {"a gold level, its guide seen", goldSeen, "PI"},
      {"a gold level below the start", goldTooEarly, "PI"},
  };
  for (const auto& [when, player, expected] : cases) EXPECT_EQ(Which(player, OpensNow), expected) << when;
}

}  // namespace
}  // namespace game
