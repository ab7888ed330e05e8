#pragma once

#include <filesystem>
#include <string>

namespace engine {
class Storage;
}

namespace game {

class JsonFields;

// The game server's test account, which may reset a player's day counters.
struct TestAccountSetting {
  std::string user;
  std::string password;

  bool empty() const { return user.empty() || password.empty(); }
  void DescribeJson(JsonFields& json);
};

// A developer's own settings, kept beside the save as "developer.json" and written by hand. A player's
// folder has none, so a player's game has no debug panel and no test account; nothing of this is built in.
//
//   {"debugPanel": true, "testAccount": {"user": "...", "password": "..."}}
struct DeveloperSettings {
  static constexpr char kFile[] = "developer.json";

  // Whether the settings offer the debug panel.
  bool debugPanel = false;
  // Left empty unless both are printable ASCII.
  TestAccountSetting testAccount;

  void DescribeJson(JsonFields& json);
};

// A missing file is no developer; one that cannot be read or understood is logged and counts as none. The
// password is never logged.
DeveloperSettings ReadDeveloperSettings(engine::Storage& storage, const std::filesystem::path& dataFolder);

}  // namespace game
