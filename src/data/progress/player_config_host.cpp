/*
 * Answers the config tables' questions about the player from PlayerData and carries their two
 * server requests. The getters read the live player at each call, so nothing is cached here.
 * OnlineSync and FirstRange fill a request and hand it to Ask, which sends it, waits and reduces
 * the reply to its "data". Null stands alike for a request that was not sent, a reply other than
 * OK and one without "data".
 */
#include "data/progress/player_config_host.h"

#include <algorithm>

#include "data/player_data.h"
#include "data/sync_local.h"
#include "net/requests.h"

namespace game {
namespace {

const PlayerData& Player() { return PlayerData::Instance(); }

// The reply's "data" when the server said yes.
std::shared_ptr<const Json> DataOf(const HttpContext& reply) {
  if (reply.code != ResponseCode::OK) return nullptr;
  const auto data = reply.response->find("data");
  // Copied out, so the data outlives the reply that carried it.
  return data == reply.response->end() ? nullptr : std::make_shared<const Json>(*data);
}

}  // namespace

int PlayerConfigHost::level() const { return Player().level; }
int64_t PlayerConfigHost::uid() const { return Player().uid; }
std::string PlayerConfigHost::uidText() const { return Player().GetUidStr(); }
bool PlayerConfigHost::IsFestivalOpen() const { return Player().IsFestivalOpen(); }
bool PlayerConfigHost::IsBossOpen() const { return Player().IsBossOpen(); }
bool PlayerConfigHost::IsGoldOpen() const { return Player().IsGoldOpen(); }
int PlayerConfigHost::nianProgress() const { return Player().nianProgress; }
int PlayerConfigHost::fireProgress() const { return Player().fireProgress; }

// A player with no dress record has no purchase map either.
std::optional<bool> PlayerConfigHost::HasBoughtDress(std::string_view dtype, int did) const {
  const auto& dress = Player().dress;
  if (!dress) return std::nullopt;
  const auto bought = dress->purchase.find(std::string(dtype));
  // A dtype with no purchases answers false, not nullopt: if only {"hat": [3]} was bought, ("hat",
  // 3) is true, while ("hat", 4) and ("shoe", 3) are false.
  return bought != dress->purchase.end() && std::ranges::find(bought->second, did) != bought->second.end();
}

namespace {

// The host is no scene object, so the exchanges belong to the app.
Task<std::shared_ptr<const Json>> Ask(std::shared_ptr<const Requets::Base> request) {
  // The request comes in by value, so the coroutine's frame keeps it alive through the wait.
  const auto sent = request->Send();
  if (!sent) co_return nullptr;
  co_return DataOf(*co_await sent->WaitForResponseAsync());
}

}  // namespace

Task<std::shared_ptr<const Json>> PlayerConfigHost::OnlineSync(std::string uid, std::string ver) {
  auto request = std::make_shared<Requets::OnlineSync>();
  request->uid = std::move(uid);
  request->ver = std::move(ver);
  return Ask(std::move(request));
}

Task<std::shared_ptr<const Json>> PlayerConfigHost::FirstRange(int64_t playerId, int start, int end) {
  auto request = std::make_shared<Requets::FirstRange>();
  request->playerId = static_cast<int>(playerId);
  request->start = start;
  request->end = end;
  return Ask(std::move(request));
}

void PlayerConfigHost::OpenDataChange() { SyncLocal::SetDataChangeOpen(true); }

}  // namespace game
