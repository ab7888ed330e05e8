#pragma once

#include "config/config_host.h"

namespace game {

// The tables' view of the player, read from the player's data. The server's side stays that of ConfigHost, so
// the app derives from this one to add it.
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
};

}  // namespace game
