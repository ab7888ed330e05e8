/*
 * Sets up the player's model and converts it to and from JSON. Serialize and Deserialize share the
 * field list in DescribeJson, and Apply fills the live object rather than a fresh one. The
 * constructor also ties level changes to the dress check.
 */
#include "data/player_data.h"

#include <nlohmann/json.hpp>

#include "data/data_links.h"
#include "framework/events/game_global.h"
#include "framework/json/json_extensions.h"

namespace game {

PlayerData& PlayerData::Instance() { return Singleton<PlayerData>(); }

// The word book starts as an empty set, not as none.
PlayerData::PlayerData() : collectIdiom(std::set<std::string>()) {
  Events().BeforeLevelChange.Add(this, [](int newLevel) {
    // Looked up at each event, so a hook filled in after the player was made still runs.
    if (const auto& check = DataLinks::Instance().checkDressNew) check(newLevel);
  });
}

// Fields not named here, such as diamond, name and dress, keep their values.
void PlayerData::Init() {
  uid = 0;
  level = 1;
  houseLvl = 1;
  roleLvl = 1;
  fortuneGodLevel = 0;
  wives = {};
  energy = 10;
  tipCnt = 0;
  usedServerTipCnt = 0;
  membership = 0;
  isForeverMember = false;
  allowNotify = false;
  dayStartLvl = 1;
  finishScore = 0;
  curLevelMaxCombo = 0;
  hasHandled = false;
  temp = TempInfo();
}

void PlayerData::DescribeJson(JsonFields& json) {
  JSON_FIELDS(json, uid, name, gender, headImg, loginAt, createAt, isAuth);
  JSON_FIELDS(json, level, round, energy, diamond).AcceptNumericText();
  JSON_FIELDS(json, lastUEnergyT);
  JSON_FIELDS(json, tipCnt, roleLvl, houseLvl, fortuneGodLevel).AcceptNumericText();
  JSON_FIELDS(json, wives, nextWife, marryCnt, dayStartLvl);
  JSON_FIELDS(json, flower).AcceptNumericText();
  JSON_FIELDS(json, questionId, quesAnsCnt, lastQuesT, dress, poemGameLeft, onlinePackCount, allowNotify,
              hasGift, usedServerTipCnt, newDress, membership, isForeverMember, nianProgress, fireProgress,
              lastHasResultBossLevel, festivalInfo, autoLevelGrade, autoLevelState, autoLevelCurStateCnt,
              curAutoLevel, curAutolevelConf);
}

std::string PlayerData::Serialize() const { return JsonExtensions::ToText(*this); }

void PlayerData::Deserialize(std::string_view dataStr) {
  const auto json = JsonExtensions::Parse(dataStr);
  // Checked before Apply, so a JSON list or number is refused with the model untouched.
  if (!json->is_object()) throw JsonError(std::string("expected an object, found ") + json->type_name());
  Apply(*json);
}

void PlayerData::Apply(const Json& data) { JsonExtensions::Populate(data, *this); }

}  // namespace game
