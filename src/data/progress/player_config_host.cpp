#include "data/progress/player_config_host.h"

#include <algorithm>

#include "data/player_data.h"

namespace game {
namespace {

const PlayerData& Player() { return PlayerData::Instance(); }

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
  return bought != dress->purchase.end() && std::ranges::find(bought->second, did) != bought->second.end();
}

}  // namespace game
