#include <nlohmann/json.hpp>

#include <algorithm>

#include "config/config_mgr.h"
#include "data/player_data.h"
#include "data/progress/progress_links.h"
#include "data/progress/progress_support.h"
#include "data/sync_local.h"
#include "framework/events/game_global.h"
#include "net/requests/progress.h"

namespace game {
namespace {

// A draw of -199 to -100 gives (-draw) - 100 energy; any other draw of 0 or less gives hints.
constexpr int kLeastEnergyDraw = -199;
constexpr int kEnergyDrawBase = 100;
constexpr int kConsolationTips = 5;

}  // namespace

int PlayerData::GetSafeNextWife() {
  if (std::ranges::find(wives, nextWife) != wives.end())
    nextWife = ConfigMgr::Instance().GetNextWifeId(wives);
  return nextWife;
}

int PlayerData::MarryWife() {
  const int drawn = nextWife;
  int position = -1;
  if (drawn >= 1) {
    position = AddWife(drawn);
  } else if (drawn >= kLeastEnergyDraw && drawn <= -kEnergyDrawBase) {
    AddEnergy(-drawn - kEnergyDrawBase, false);
  } else {
    AddTipCnt(kConsolationTips, false);
  }
  marryCnt += 1;
  SyncLocal::SetDataChanged(true);
  if (progress::Online()) {
    SendMarryWife();
  } else {
    nextWife = ConfigMgr::Instance().GetNextWifeId(wives);
  }
  return position;
}

int PlayerData::AddWife(int newWife) {
  const ConfigMgr& config = ConfigMgr::Instance();
  const int rank = config.GetWifeRankById(newWife);
  const auto after =
      std::ranges::find_if(wives, [&](int wife) { return config.GetWifeRankById(wife) > rank; });
  const auto position = static_cast<int>(wives.insert(after, newWife) - wives.begin());
  Events().OnUserDataChange.Raise();
  SyncLocal::SetDataChanged(true);
  return position;
}

// On failure the next wife stays as she was; the marriage screen draws again only if she is owned already.
Task<> PlayerData::SendMarryWife() {
  Requets::MarryWife request;
  request.uid = uid;
  const auto context = co_await progress::Exchange(request);
  if (!context || !progress::LogReport("wedding", *context)) co_return;
  if (const Json* data = progress::DataObject(*context)) {
    const bool drawn = data->contains("success") && progress::IntMember(*data, "success", -1) == 0;
    if (drawn && data->contains("cnt")) nextWife = progress::IntMember(*data, "cnt", nextWife);
  }
  // The cash bag of the wedding, if any, waits with the next draw attached.
  if (const auto& check = progress::Links().checkRedInfo) check(*context, Json(nextWife));
}

}  // namespace game
