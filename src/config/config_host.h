#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/common.h"
#include "framework/json/json_fields.h"

namespace game {

// What the tables' rules need of the player's data and of the game server, which sit beside this service. The
// app wires the real ones (ConfigMgr::SetHost). Until then the player reads as new (level 1, nothing open,
// nothing bought) and the server as out of reach.
class ConfigHost {
 public:
  virtual ~ConfigHost() = default;

  // The player.
  virtual int level() const { return 1; }
  virtual int64_t uid() const { return 0; }
  virtual std::string uidText() const { return "0"; }
  virtual bool IsFestivalOpen() const { return false; }
  virtual bool IsBossOpen() const { return false; }
  virtual bool IsGoldOpen() const { return false; }
  virtual int nianProgress() const { return 0; }
  virtual int fireProgress() const { return 0; }
  // Whether the item of that kind was bought; none when the save has no purchase map at all.
  virtual std::optional<bool> HasBoughtDress(std::string_view /*dtype*/, int /*did*/) const {
    return std::nullopt;
  }

  // The server. Each sends its request and answers the reply's "data" when the code is 0, else null.
  virtual Task<std::shared_ptr<const Json>> OnlineSync(std::string uid, std::string ver);
  virtual Task<std::shared_ptr<const Json>> FirstRange(int64_t playerId, int start, int end);
  // After a fetched "eConf" was applied: lets the local sync send changes again.
  virtual void OpenDataChange() {}
};

}  // namespace game
