/*
 * Maps the server's short keys to members through DescribeJson, each member's initializer being
 * the value it has before a reply is read.
 */
#pragma once

#include <cstdint>

#include "framework/json/json_fields.h"

namespace game {

// Switches the server has sent under short keys. The game keeps to OnlineConf; these only describe the keys.
struct EConf {
  // This default and the next differ from those of OnlineConf for the same keys, 11400 and 8, so
  // the two types do not stand in for each other.
  int TopLvl = 6200;
  int MaxEnergy = 5;
  int DayLimitLvl = 70;
  int ShareGetEnergy = 1;
  int VideoGetEnergy = 2;
  int ClickGetEnergy = 3;
  int EnergySharePeriod = 7200;
  int EnergyShareLimitT = 5;
  int GetTipCnt = 1;
  int ShareTimeHigh = 99;
  bool isChallengeOpen = true;
  int DayStartTime = 6;
  int DayEndTime = 24;
  int AppBannerLvl = 100;
  bool rollingTip = false;

  void DescribeJson(JsonFields& json) {
    // Keys are spelled out because they differ from the member names: "maxE": 8 sets MaxEnergy. A
    // member can be renamed freely, a key cannot.
    json.Field("topLvl", TopLvl).Field("maxE", MaxEnergy).Field("dLimitL", DayLimitLvl);
    json.Field("shareE", ShareGetEnergy).Field("videoE", VideoGetEnergy).Field("clickE", ClickGetEnergy);
    json.Field("sharePeriod", EnergySharePeriod).Field("energyShareLimit", EnergyShareLimitT);
    json.Field("getTip", GetTipCnt).Field("shareTHigh", ShareTimeHigh).Field("challOpen", isChallengeOpen);
    json.Field("challStart", DayStartTime).Field("challEnd", DayEndTime).Field("appBanner", AppBannerLvl);
    json.Field("rollTip", rollingTip);
  }
};

struct ERecoverConf {
  int64_t eActStartT = 0;
  int64_t eActEndT = 0;
  int eRecoverT = 0;

  void DescribeJson(JsonFields& json) {
    // Here too the key is what the server's text must match, not the member.
    json.Field("tmpStartT", eActStartT).Field("tmpEndT", eActEndT).Field("tmpRecoverT", eRecoverT);
  }
};

}  // namespace game
