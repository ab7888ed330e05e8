#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/config_host.h"
#include "config/lazy_conf.h"
#include "config/lazy_rows.h"
#include "config/online_conf.h"
#include "config/tables/conf_dress.h"
#include "config/tables/conf_first.h"
#include "config/tables/conf_first_check.h"
#include "config/tables/conf_ranks.h"
#include "config/tables/conf_shop.h"
#include "config/tables/conf_wives.h"
#include "config/tables/conf_words.h"
#include "framework/common.h"

namespace game {

// The game's read-only tables, and the server-tuned configuration. Init loads them once at start-up; level
// records and dictionary entries stay text until first asked for. Lookups of what is not there answer null, 0
// or "".
class ConfigMgr : public Object {
 public:
  static constexpr char kConfigFolder[] = "Assets/Res/Configs/";

  static ConfigMgr& Instance() { return Singleton<ConfigMgr>(); }

  // Registers the tables below `folder`; loads nothing.
  explicit ConfigMgr(const std::string& folder = kConfigFolder);

  // Loads every table, side by side and decoded off the game's thread, so it ends some frames later. A table
  // that is missing or does not parse is logged and left empty, and the others still load; answers "" or the
  // first error. Starts by making the server-tuned configuration afresh.
  Task<std::string> Init();
  // Whether the tables are in: false before the first Init ends and while another runs.
  bool loaded() const { return loaded_; }
  // Ends once the tables are in; at once when they are. Whatever may read a table before the start has
  // loaded them awaits this first.
  Task<> Loaded() const;

  // Who answers for the player and the server; the default stands for a new player offline.
  void SetHost(std::shared_ptr<ConfigHost> host);
  const ConfigHost& host() const { return *host_; }

  // Level records. The answer's `mod` is set afresh from the events now open, on the one object kept per
  // level.
  std::shared_ptr<ConfFirst> GetQuestionConfByLvl(int lvl);
  std::shared_ptr<ConfFirst> GetQuestionConfByLvlOnline(int lvl) const;
  Task<> CheckQuestionConfOnline();
  bool HasLevel(int lvl) const;

  // The one object for the whole run, on its defaults until the server says otherwise. Init resets it.
  OnlineConf& GetOnlineConf() const { return *onlineConf; }
  // Lays an "eConf" over the configuration; one that does not fit is logged and changes nothing. Answers
  // whether it was applied.
  bool SyncOnline(const Json& json);
  // Fetches "eConf" from the server; a failure changes nothing, silently.
  Task<> SyncOnline();

  // The upgrade table: what passing a level requires.
  const std::map<int, ConfLvl>& GetLvlConf() const { return *confLvl.Value; }
  const ConfLvl* GetRelatedLvlConfByLevel(int lvl) const;
  // The first level from startLvl to endLvl whose row asks for more than the player has; 0 when none.
  int FindNextLvlUp(int startLvl, int endLvl, int roleLvl, int houseLvl, int wifeCnt) const;
  const std::vector<int>& GeUpgradeKeyLevels() const { return upgradeKeyLevels; }
  const std::vector<int>& GetHeroUpgradeKeyLevels() const { return heroUpgradeKeyLevels; }
  const std::vector<int>& GetHouseUpgradeKeyLevels() const { return houseUpgradeKeyLevels; }
  // Adds the rows past level 10000 that the player's level has come to.
  void UpdateLvlConfLevel();

  const ConfFortuneGod* GetFortuneGodConf(int level) const;
  const std::vector<std::string>& GetRoleNames() const;
  const std::vector<std::string>& GetHouseNames() const;
  // Rank 1 is the first title; "" outside the list.
  std::string GetRoleNameByLvl(int lvl) const;
  std::shared_ptr<ConfWordInfo> GetWordDetail(const std::string& word);

  const ConfWifeInfo* GetConfWife(int id) const;
  const ConfWifeInfo* GetWifeConf(int id) const { return GetConfWife(id); }
  std::string GetWifeNameById(int id) const;
  int GetWifeGroupById(int id) const;
  int GetWifeRankById(int id) const;
  // The weighted draw of the next recruit; -101 or -102 (a consolation) when she is already among `wives`.
  int GetNextWifeId(const std::vector<int>& wives);

  // Derived at Init: every key of the upgrade table, and those at which the hero or the house rank rises.
  std::vector<int> upgradeKeyLevels;
  std::vector<int> heroUpgradeKeyLevels;
  std::vector<int> houseUpgradeKeyLevels;
  const std::shared_ptr<OnlineConf> onlineConf = std::make_shared<OnlineConf>();

  LazyConf<std::map<int, ConfFortuneGod>> confFortuneGod;
  LazyConf<ConfWordBank> confWordBank;
  // Level records fetched from the server.
  std::map<int, std::shared_ptr<ConfFirst>> confFirstOnline;
  LazyConf<std::map<int, ConfLvl>> confLvl;
  // Level records that break a rule of the board are logged and never played.
  LazyConf<LazyDictionary<int, ConfFirst, LevelRecordCheck>> confFirst;
  LazyConf<LazyDictionary<std::string, ConfWordInfo>> confWordInfo;
  LazyConf<LazyDictionary<std::string, ConfWordInfo>> confWordInfoLong;
  LazyConf<std::map<std::string, ConfNameInfo>> confNameInfo;
  LazyConf<std::map<int, ConfHandBook>> confHandBook;
  LazyConf<std::map<int, ConfWifeInfo>> confWifeInfo;
  LazyConf<std::map<std::string, ConfJudge>> confJudge;
  LazyConf<std::map<int, ConfStory>> confStory;
  LazyConf<std::map<std::string, std::vector<ConfDressInfo>>> confDress;
  LazyConf<ConfShop> confIap;
  LazyConf<LazyList<ConfFirst, LevelRecordCheck>> backupFirst;
  LazyConf<ConfRedBagUpgrade> confRedBagUpgrade;
  // The sum of every companion's weight, once it is first needed.
  int64_t wifeTotalWeight = 0;

 private:
  Task<std::string> LoadTables();
  void DeriveKeyLevels();
  const std::vector<std::string>& NamesOf(const std::string& kind) const;

  std::shared_ptr<ConfigHost> host_ = std::make_shared<ConfigHost>();
  bool loaded_ = false;
};

}  // namespace game
