#include "config/config_mgr.h"

#include <nlohmann/json.hpp>

#include "data/init_mark.h"
#include "engine/core/log.h"
#include "framework/events/game_global.h"

namespace game {

ConfigMgr::ConfigMgr(const std::string& folder)
    : confFortuneGod(folder + "fortuneGod.json"),
      confWordBank(folder + "WordTable.json"),
      confLvl(folder + "upgrade.json"),
      // The level records are made by the level generator; until it has run there are none.
      confFirst(folder + "first.json", /*optional=*/true),
      confWordInfo(folder + "wordInfo.json"),
      confWordInfoLong(folder + "wordInfoLong.json"),
      confNameInfo(folder + "stage.json"),
      confHandBook(folder + "handBookInfo.json"),
      confWifeInfo(folder + "wife.json"),
      confJudge(folder + "judge.json"),
      confStory(folder + "story.json"),
      confDress(folder + "decorate.json"),
      confIap(folder + "shop.json"),
      backupFirst(folder + "firstBackup.json", /*optional=*/true),
      confRedBagUpgrade(folder + "redBagUpgrade.json") {
  onlineConf->iap = confIap.Value;
}

Task<std::string> ConfigMgr::Init() {
  const std::string error = co_await LoadTables();
  upgradeKeyLevels.clear();
  for (const auto& entry : *confLvl.Value) upgradeKeyLevels.push_back(entry.first);
  // The same object throughout, so that nobody is left holding an old one.
  *onlineConf = OnlineConf();
  onlineConf->iap = confIap.Value;
  std::ranges::sort(upgradeKeyLevels);
  DeriveKeyLevels();
  co_return error;
}

Task<std::string> ConfigMgr::LoadTables() {
  std::string first;
  const auto note = [&first](const std::string& error) {
    if (error.empty()) return;
    LogError("{}", error);
    if (first.empty()) first = error;
  };
  note(co_await confLvl.Load());
  note(co_await confFirst.LoadLazyDictionary());
  note(co_await confWordInfo.LoadLazyDictionary());
  note(co_await confWordInfoLong.LoadLazyDictionary());
  note(co_await confNameInfo.Load());
  note(co_await confHandBook.Load());
  note(co_await confWifeInfo.Load());
  note(co_await confJudge.Load());
  note(co_await confStory.Load());
  note(co_await confIap.Load());
  note(co_await confWordBank.Load());
  note(co_await confDress.Load());
  note(co_await backupFirst.LoadLazyDictionary());
  note(co_await confFortuneGod.Load());
  note(co_await confRedBagUpgrade.Load());
  co_return first;
}

void ConfigMgr::DeriveKeyLevels() {
  heroUpgradeKeyLevels.clear();
  houseUpgradeKeyLevels.clear();
  int hero = 1;
  int house = 1;
  for (const int key : upgradeKeyLevels) {
    const ConfLvl& row = confLvl.Value->at(key);
    if (row.hero > hero) {
      heroUpgradeKeyLevels.push_back(key);
      hero = row.hero;
    }
    if (row.house > house) {
      houseUpgradeKeyLevels.push_back(key);
      house = row.house;
    }
  }
}

void ConfigMgr::SetHost(std::shared_ptr<ConfigHost> host) {
  host_ = host ? std::move(host) : std::make_shared<ConfigHost>();
}

bool ConfigMgr::SyncOnline(const Json& json) { return onlineConf->Sync(json); }

Task<> ConfigMgr::SyncOnline() {
  const auto host = host_;
  const auto data = co_await host->OnlineSync(host->uidText(), InitMark::Instance().version);
  if (!data || !data->is_object()) co_return;
  const auto conf = data->find("eConf");
  if (conf == data->end()) co_return;
  if (!SyncOnline(*conf)) co_return;
  Events().OnResyncFromServer.Raise();
  host->OpenDataChange();
}

}  // namespace game
