/*
 * Assembles the JSON configuration that tunes the game. Econf lays down the fixed switches and
 * both event sections, merges in the features that open by level, and adds the shop and the
 * optional level limit last. Both event sections are sent whichever event runs; only the running
 * one has a timeLeft above 0.
 */
#include "sandbox/rules/econf.h"

#include <nlohmann/json.hpp>

#include "sandbox/rules/energy.h"
#include "sandbox/rules/judge.h"
#include "sandbox/rules/online_time.h"

namespace sandbox {
namespace {

using nlohmann::json;

constexpr int kWeek = 7 * 24 * 3600;
// Hits that drive the beast off: an ordinary board of four to eight idioms can bring them, if not always.
constexpr int kBossHp = 3;
constexpr int kFestivalWife = 52;

json Spring(Event event) {
  // The time left is a full week in each answer, not a countdown from a stored start.
  return {{"startLevel", 50},     {"bossHp", kBossHp},
          {"nianMax", kNianGoal}, {"fireworksMax", kFireworksGoal},
          {"fireworkStep", 10},   {"timeLeft", event == Event::Spring ? kWeek : 0}};
}

json Festival(Event event) {
  return {{"fid", 51},
          {"timeLeft", event == Event::Festival ? kWeek : 0},
          {"level", 10},
          {"name", "抽 奖"},
          {"title", "灯会闯关，集灯笼换好礼"},
          {"desc", "过节日关卡可得灯笼，抽一次"},
          {"duration", "活动为期七天"},
          {"lottery", FestivalPrizes()}};
}

// One level after another: combos, the feed ad, the online pack, the board, gold levels, dress-up, the judge
// quiz, the challenge, the lottery, the idiom chain, the spring event and the poem duel.
json Openings(const std::string& origin, int onlinePackCooldown, int diamondLevelStart) {
  // The JSON library makes an object of a braced list only if each entry is a pair that begins
  // with a string. One entry of another shape would turn the whole list into an array, and the
  // update in Econf would throw. The rewards 2 and 20 under "loong" repeat kChainEnergy and
  // kChainDiamonds, so they must change together.
  return {
      {"comboStart", 4},
      {"comboCD", 10},
      {"flowLevel", 5},
      {"onlinePack", {{"startLevel", 9}, {"cd", onlinePackCooldown}, {"diamondReward", kOnlinePackDiamonds}}},
      {"board",
       {{"bid", 1},
        {"img", origin + "board/notice_shop.png"},
        {"action", 1},
        {"level", 12},
        {"showType", 2},
        {"timeLeft", 4 * kWeek}}},
      {"diamondLevelStart", diamondLevelStart},
      {"decorate", {{"startLevel", 20}}},
      {"judge", {{"startLevel", 24}, {"energyReward", kJudgeEnergy}, {"diamondReward", kJudgeDiamonds}}},
      {"puzzle", {{"startLevel", 30}}},
      {"lottery", {{"startLevel", 38}, {"cd", 1800}, {"wifes", LotteryWives()}}},
      {"loong",
       {{"startLevel", 45}, {"duration", 240}, {"baseReward", 2}, {"diamondReward", 20}, {"pass", 8}}},
      {"poemFight",
       {{"startLevel", 60}, {"duration", 60}, {"baseReward", 2}, {"diamondReward", 20}, {"pass", 5}}},
  };
}

}  // namespace

json Econf(Event event, const std::string& origin, const json& shop, int onlinePackCooldown,
           int diamondLevelStart, int autoLevelStart) {
  json conf = {{"topLvl", kTopLevel},     {"maxE", kEnergyCap},         {"openEnergyBox", "true"},
               {"openTipBox", "true"},    {"openChallengeTip", "true"}, {"openItemIAP", "true"},
               {"openMemberIAP", "true"}, {"theSpring", Spring(event)}, {"festival", Festival(event)}};
  // Update overwrites keys that are already there, so a key used in both lists would take its
  // value from Openings.
  conf.update(Openings(origin, onlinePackCooldown, diamondLevelStart));
  conf["iap"] = shop;
  // At 0 or below the key is left out altogether rather than sent as 0.
  if (autoLevelStart > 0) conf["autoLevelStart"] = autoLevelStart;
  return conf;
}

// Mythical companions, whom no sedan brings.
const std::vector<int>& LotteryWives() {
  // Built on the first call and kept until the program ends, which keeps the returned reference
  // valid.
  static const std::vector<int> wives = {45, 50, 51};
  return wives;
}

json FestivalPrizes() {
  // The prizes share the same chance, time and unclaimed state; `ext` stays text even where it
  // carries a companion's number.
  const auto prize = [](const char* id, int type, int count, const std::string& ext, const char* info) {
    return json{{"lid", id},         {"ltype", type}, {"count", count}, {"chance", 1},
                {"timeLeft", kWeek}, {"ext", ext},    {"claim", 0},     {"info", info}};
  };
  // The pairs become an object, whose keys the library sorts as text. The order 1 to 7 holds for
  // single digits, but a key "10" would come before "2".
  return {
      {"1", prize("1", 1, 5, "", "已领取")},
      {"2", prize("2", 2, 3, "", "已领取")},
      {"3", prize("3", 31, 50, "", "已领取")},
      {"4", prize("4", 22, 1, "", "已领取")},
      {"5", prize("5", 2, 6, "", "已领取")},
      {"6", prize("6", 31, 120, "", "已领取")},
      {"7", prize("7", 11, 1, std::to_string(kFestivalWife), "已结缘")},
  };
}

}  // namespace sandbox
