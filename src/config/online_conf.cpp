#include "config/online_conf.h"

#include <nlohmann/json.hpp>

#include <charconv>

#include "config/config_mgr.h"
#include "engine/core/log.h"

namespace game {
namespace {

// A whole decimal number and nothing else, as the server writes its counts.
std::optional<int> ParseDecimal(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

bool OnlineConf::Sync(const Json& json) {
  // Tried on a copy first, so that a reply that does not fit leaves every value as it was.
  OnlineConf trial = *this;
  trial.iap = std::make_shared<ConfShop>(*iap);
  try {
    trial.Apply(json);
  } catch (const JsonError& error) {
    LogError("eConf is ignored: {}", error.what());
    return false;
  }
  *iap = std::move(*trial.iap);
  trial.iap = iap;
  *this = std::move(trial);
  return true;
}

void OnlineConf::Apply(const Json& json) {
  JsonExtensions::Populate(json, *this);
  if (json.is_object()) {
    if (const auto shop = json.find("iap"); shop != json.end()) JsonExtensions::Populate(*shop, *iap);
  }
  // A step below 1 would have an ad after every level or none at all, and divides by nothing.
  const auto step = ParseDecimal(fullAdvertisementStep);
  if (step && *step >= 1) {
    fullAdStep = *step;
  } else {
    LogError("eConf fullAdvertisementStep is no count of levels: {}", fullAdvertisementStep);
  }
}

bool OnlineConf::hasCombo() const { return ConfigMgr::Instance().host().level() >= comboStart; }

int OnlineConf::GetRewardAdLimit() const { return ParseDecimal(adLimit).value_or(20); }

void OnlineConf::DescribeJson(JsonFields& json) {
  JSON_FIELDS(json, topLvl, maxE, playFullScreenAdRate, challOpen, flowLevel, challStart, challEnd,
              interstitialLevel, fullAdReward, openEnergyBox, openTipBox, openChallengeTip, openMemberIAP,
              openItemIAP, fullAdvertisementStep, adLimit, poemFight, loong, puzzle, board, onlinePack,
              theSpring, festival, cashBag, assets, decorate, comboStart, comboCD, lottery, judge,
              previewLevel, strangeMax, forceFullAdStep, maxActivityTimesByAd, diamondLevelStart,
              autoLevelStart, fortuneGodOpenLevel);
}

}  // namespace game
