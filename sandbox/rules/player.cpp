/*
 * Turns a player into two kinds of JSON. The stored form carries the fields listed in the macros
 * and is read back by FromStoredForm, while UserRecord builds the client's reply by hand and never
 * reads it back.
 */
#include "sandbox/rules/player.h"

#include <nlohmann/json.hpp>

#include "sandbox/rules/online_time.h"

namespace sandbox {

using nlohmann::json;

// The field names become the JSON keys. A key that a stored record lacks takes the struct's
// default, so a new field needs no migration, but it must be listed here or it is never saved.
// Renaming a field makes older records fall back to the default for it.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Gift, gtype, gid, count)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(JudgeRecord, day, remainCount, typoLastAt, extrasUsed,
                                                questions, credited)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CounterPay, energy, diamond, tipCnt, festivalCoin)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OnlinePackRecord, day, used, lastAt)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OnlineBagRecord, day, given, dueAt, earnID)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Player, uid, userId, name, gender, headImg, loginAt, createAt,
                                                isAuth, isRealName, level, round, energy, diamond,
                                                lastUEnergyT, tipCnt, roleLvl, houseLvl, fortuneGodLevel,
                                                wives, nextWife, marryCnt, dayStartLvl, flower, makeup,
                                                purchase, hasGift, membership, isForeverMember, nianProgress,
                                                fireProgress, lastHasResultBossLevel, festivalCoin,
                                                festivalGains, unlockedLevel, secret, realNameRewarded,
                                                springDressGiven, modePlays, gifts, judge, unread, weekPassed,
                                                weekOf, dayCombo, comboDay, onlinePack, onlineBags)

json StoredForm(const Player& player) { return player; }

// Text that does not parse and a value of the wrong type both end up here as std::runtime_error,
// because json::exception is not derived from it. A missing key is no error.
Player FromStoredForm(const std::string& text) {
  try {
    return json::parse(text).get<Player>();
  } catch (const json::exception& error) {
    throw std::runtime_error(std::string("a stored player that cannot be read: ") + error.what());
  }
}

namespace {

json TextOrNull(const std::string& text) { return text.empty() ? json(nullptr) : json(text); }

}  // namespace

// A field added to Player reaches the client only when it is added here too; `secret` and
// `unread`, for instance, stay on the server. The pack count is worked out from `used` without a
// look at its day, and the player is const here, so RenewOnlinePacks has to run beforehand for the
// count to be today's.
json UserRecord(const Player& p) {
  // The library makes an object of this list only because each entry is a pair that starts with a
  // string; one entry of another shape would turn the whole reply into an array.
  return {
      {"uid", p.uid},
      {"name", TextOrNull(p.name)},
      {"gender", p.gender},
      {"headImg", TextOrNull(p.headImg)},
      {"loginAt", p.loginAt},
      {"createAt", p.createAt},
      {"isAuth", p.isAuth},
      {"level", p.level},
      {"round", p.round},
      {"energy", p.energy},
      {"diamond", p.diamond},
      {"lastUEnergyT", p.lastUEnergyT},
      {"tipCnt", p.tipCnt},
      {"roleLvl", p.roleLvl},
      {"houseLvl", p.houseLvl},
      {"fortuneGodLevel", p.fortuneGodLevel},
      {"wives", p.wives},
      {"nextWife", p.nextWife},
      {"marryCnt", p.marryCnt},
      {"dayStartLvl", p.dayStartLvl},
      {"flower", p.flower},
      {"dress", {{"makeup", json(p.makeup)}, {"purchase", json(p.purchase)}}},
      {"hasGift", p.hasGift},
      {"membership", p.membership},
      {"isForeverMember", p.isForeverMember},
      {"nianProgress", p.nianProgress},
      {"fireProgress", p.fireProgress},
      {"onlinePackCount", OnlinePacksLeft(p)},
      // Not "lastHasResultBossLevel": no request tells it, so the game's own record is the only one, and a
      // record sent from here would undo the boss results that the game made since.
  };
}

}  // namespace sandbox
