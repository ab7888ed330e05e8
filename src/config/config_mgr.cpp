#include "config/config_mgr.h"

#include <nlohmann/json.hpp>

#include "data/init_mark.h"
#include "engine/core/log.h"
#include "engine/task/wait.h"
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
  loaded_ = false;
  // The same object throughout, so that nobody is left holding an old one; made afresh before the loads so
  // that a tuning laid over it meanwhile stays, except the shop's, which the shop table replaces.
  *onlineConf = OnlineConf();
  const std::string error = co_await LoadTables();
  upgradeKeyLevels.clear();
  for (const auto& entry : *confLvl.Value) upgradeKeyLevels.push_back(entry.first);
  std::ranges::sort(upgradeKeyLevels);
  DeriveKeyLevels();
  loaded_ = true;
  co_return error;
}

Task<> ConfigMgr::Loaded() const {
  co_await Until([this] { return loaded_; });
}

Task<std::string> ConfigMgr::LoadTables() {
  // One file after another, since each is unpacked on the game's thread, while the decodings go on side by
  // side off it; the errors still come in this order.
  std::vector<Task<std::string>> decodings;
  decodings.reserve(15);
  decodings.push_back(co_await confLvl.StartLoad());
  decodings.push_back(co_await confFirst.StartLoad());
  decodings.push_back(co_await confWordInfo.StartLoad());
  decodings.push_back(co_await confWordInfoLong.StartLoad());
  decodings.push_back(co_await confNameInfo.StartLoad());
  decodings.push_back(co_await confHandBook.StartLoad());
  decodings.push_back(co_await confWifeInfo.StartLoad());
  decodings.push_back(co_await confJudge.StartLoad());
  decodings.push_back(co_await confStory.StartLoad());
  decodings.push_back(co_await confIap.StartLoad());
  decodings.push_back(co_await confWordBank.StartLoad());
  decodings.push_back(co_await confDress.StartLoad());
  decodings.push_back(co_await backupFirst.StartLoad());
  decodings.push_back(co_await confFortuneGod.StartLoad());
  decodings.push_back(co_await confRedBagUpgrade.StartLoad());
  onlineConf->iap = confIap.Value;
  std::string first;
  for (const Task<std::string>& decoding : decodings) {
    const std::string error = co_await decoding;
    if (error.empty()) continue;
    LogError("{}", error);
    if (first.empty()) first = error;
  }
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
