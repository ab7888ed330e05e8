#include <algorithm>

#include "config/online_conf.h"
#include "data/const_val.h"
#include "data/init_mark.h"
#include "data/player_data.h"
#include "data/progress/progress_support.h"
#include "data/sync_local.h"
#include "framework/events/game_global.h"
#include "framework/time/time_util.h"
#include "net/requests/progress.h"

namespace game {
namespace {

constexpr int kMemberRecoverSeconds = 600;

}  // namespace

void PlayerData::AddEnergy(int count, bool fireChnaged) {
  energy = progress::SaturatingAdd(energy, count);
  SyncLocal::SetDataChanged(true);
  if (fireChnaged) FireEnergyChangedForUI(count);
}

void PlayerData::FireEnergyChangedForUI(int add) { Events().OnEnergyChanged.Raise(add); }

bool PlayerData::UseEnergy(int cnt) {
  if (energy < cnt) return false;
  // From the cap down, the refill clock starts with this spend.
  if (energy >= progress::Conf().maxE) lastUEnergyT = std::max(lastUEnergyT, TimeUtil::ServerTime());
  AddEnergy(-cnt, true);
  return true;
}

int PlayerData::GetEnergyRecoverT() const {
  return IsVIP() ? kMemberRecoverSeconds : ConstVal::EnergyRecoverT;
}

// A clock that went back never moves the refill mark back with it: time that only the device's clock skipped
// would otherwise refill energy once the clock is set right again.
void PlayerData::UpdateEnergy() {
  const int cap = progress::Conf().maxE;
  const int64_t now = TimeUtil::ServerTime();
  if (energy >= cap) {
    lastUEnergyT = std::max(lastUEnergyT, now);
    return;
  }
  const int64_t period = GetEnergyRecoverT();
  const int64_t elapsed = now - lastUEnergyT;
  if (elapsed < period) return;
  const int refilled = static_cast<int>(std::min<int64_t>(elapsed / period, int64_t{cap} - energy));
  AddEnergy(refilled, true);
  if (energy < cap) {
    lastUEnergyT += refilled * period;  // The unfinished part of the period carries over.
  } else {
    energy = cap;
    lastUEnergyT = now;
  }
}

int PlayerData::GetFreeEnergy(int add) {
  AddEnergy(add, false);
  SendGetEnergy();
  return add;
}

Task<> PlayerData::SendGetEnergy() {
  if (!progress::Online()) co_return;
  Requets::GetEnergy request;
  request.uid = InitMark::Instance().userId;
  request.method = std::string(GameDefines::ServerDefines::AdvertisementFreeEnergy);
  if (const auto context = co_await progress::Exchange(request)) progress::LogReport("free energy", *context);
}

bool PlayerData::IsVIP() const { return isForeverMember || membership > TimeUtil::ServerTime(); }

int64_t PlayerData::GetFakeUid() const { return uid == 0 ? 0 : int64_t{uid} * 2 + 10005; }

}  // namespace game
