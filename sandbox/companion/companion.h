#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace sandbox {

struct CompanionOptions {
  // The account id is kept here, so that it outlasts a restart.
  std::filesystem::path dataFolder;
  // Hands a message to the game on a later frame.
  std::function<void(std::string method, std::string payload)> post;
  // Credits the bought goods to the account on the game's server; false when that failed.
  std::function<bool(const std::string& userId, const std::string& goodsId)> credit;
  // What the purchase sheet calls the goods, such as "终身会员 ¥68"; the id when empty.
  std::function<std::string(const std::string& goodsId)> describe;
  // Takes the app's newest version, where the phone would go to the app market or fetch the package. The
  // desktop has neither: it starts again, and the start takes the release that the game server offers.
  // Empty: no market is found, and no package is fetched.
  std::function<void()> install;
  // Makes the account id of a device that has none.
  uint64_t seed = 0;
  // The channel the app says it was published under.
  std::string channel = "pubtest";
};

// The phone's companion layer as the game meets it: string calls in, messages back on a later frame. It
// answers every call the game waits on (permission, network, login, WeChat, real name, share, purchase,
// restore). A purchase shows a sheet that moves no money, and reports success only after the server holds
// the goods.
class Companion {
 public:
  explicit Companion(CompanionOptions options);
  ~Companion();
  Companion(const Companion&) = delete;
  Companion& operator=(const Companion&) = delete;

  std::string Call(std::string_view method, std::optional<std::string> argument);
  // The stable id of this device's account.
  const std::string& accountId() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace sandbox
