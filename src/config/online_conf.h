#pragma once

#include <memory>
#include <optional>
#include <string>

#include "config/online_records.h"
#include "config/tables/conf_shop.h"

namespace game {

// What the game server can retune without an update. Every value has a default, so offline play runs on
// those. Read it afresh at each use (ConfigMgr::GetOnlineConf): a later "eConf" changes it in place.
class OnlineConf {
 public:
  // The number of playable levels.
  int topLvl = 11400;
  // The cap of the energy that time refills.
  int maxE = 8;
  float playFullScreenAdRate = 0.3f;
  bool challOpen = true;
  // The feed ad on the level's end shows from this level; not while it is 0 or less.
  int flowLevel = -1;
  int challStart = 6;
  int challEnd = 24;
  // Full-screen ads count only above this level.
  int interstitialLevel = 3;
  bool fullAdReward = true;
  // Switches: on only when exactly "true".
  std::string openEnergyBox = "false";
  std::string openTipBox = "false";
  std::string openChallengeTip = "false";
  std::string openMemberIAP = "false";
  std::string openItemIAP = "false";
  // Decimal texts.
  std::string fullAdvertisementStep = "2";
  std::string adLimit = "20";
  // The shop table's own object, retuned in place. Never null.
  std::shared_ptr<ConfShop> iap = std::make_shared<ConfShop>();
  FlowWindow flowWindow;
  ConfPoemFight poemFight;
  ConfLong loong;
  ConfChallenge puzzle;
  ConfNotify board;
  ConfOnlinePack onlinePack;
  ConfTheSpring theSpring;
  ConfFestival festival;
  ConfCashBag cashBag;
  // None until the server names an update.
  std::optional<ConfAsset> assets;
  ConfDecorate decorate;
  int comboStart = 100000;
  // Seconds; 0 or less hides the combo timer.
  int comboCD = -1;
  // From fullAdvertisementStep, by Sync; never read from the server directly.
  int fullAdStep = 2;
  ConfLottery lottery;
  ConfJudgeOnline judge;
  int previewLevel = 15;
  // The word book's capacity.
  int strangeMax = 1000;
  int forceFullAdStep = 100000;
  int maxActivityTimesByAd = 3;
  int diamondLevelStart = 100000;
  int autoLevelStart = 60;
  int fortuneGodOpenLevel = 0;

  // Lays a received "eConf" over this object: present keys replace, absent ones keep, records fill in place,
  // maps gain entries and lists are replaced. One with a member of the wrong kind is logged and changes
  // nothing; answers whether it was applied.
  bool Sync(const Json& json);

  bool hasCombo() const;
  bool isShopOpen() const { return openItemIAP == "true"; }
  bool isVIPOpen() const { return openMemberIAP == "true"; }
  bool IsEnergyBoxOpen() const { return openEnergyBox == "true"; }
  bool IsTipBoxOpen() const { return openTipBox == "true"; }
  bool IsChallengeTipOpen() const { return openChallengeTip == "true"; }
  int GetFullAdvertisementStep() const { return fullAdStep; }
  // adLimit read afresh; the built-in 20 when it is no decimal number.
  int GetRewardAdLimit() const;

  // Every member the server may send; not flowWindow, fullAdStep or iap (which Sync fills by hand).
  void DescribeJson(JsonFields& json);

 private:
  void Apply(const Json& json);
};

}  // namespace game
