#pragma once

#include "config/config_host.h"

namespace game {

// The tables' view of the player, read from the player's data, and of the game server.
class PlayerConfigHost : public ConfigHost {
 public:
  int level() const override;
  int64_t uid() const override;
  std::string uidText() const override;
  bool IsFestivalOpen() const override;
  bool IsBossOpen() const override;
  bool IsGoldOpen() const override;
  int nianProgress() const override;
  int fireProgress() const override;
  std::optional<bool> HasBoughtDress(std::string_view dtype, int did) const override;

  Task<std::shared_ptr<const Json>> OnlineSync(std::string uid, std::string ver) override;
  Task<std::shared_ptr<const Json>> FirstRange(int64_t playerId, int start, int end) override;
  void OpenDataChange() override;
};

}  // namespace game
