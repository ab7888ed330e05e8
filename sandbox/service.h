#pragma once

#include <nlohmann/json_fwd.hpp>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sandbox/game_server.h"
#include "sandbox/rules/econf.h"
#include "sandbox/rules/online_time.h"
#include "sandbox/rules/random.h"
#include "sandbox/rules/tables.h"
#include "sandbox/store/store.h"

namespace sandbox {

struct Player;

struct Context;
struct Route;
class Fields;

struct HttpCall {
  bool post = false;
  // Without the leading "/".
  std::string path;
  // The raw query, after the "?".
  std::string query;
  std::string body;
};

struct HttpAnswer {
  int status = 200;
  std::string body;
  std::string contentType = "application/json; charset=utf-8";
  // Send only the first half of the body, then close.
  bool cut = false;
};

// The server without its HTTP: routes a call, runs it in one transaction and encodes the reply. Safe to call
// from several threads; the data are behind one lock.
class Service {
 public:
  // `releaseRoot` is where the release folder of the options is served; empty when it is not.
  Service(const ServerOptions& options, std::string origin, std::string releaseRoot = {});

  HttpAnswer Handle(const HttpCall& call);

  void Script(Outcome outcome);
  void SetDelay(std::chrono::milliseconds delay);
  void ClearScripts();
  int ScriptsLeft();
  std::vector<std::string> Routes();
  void SetOnlinePackCooldown(int seconds) { onlinePackCooldown_ = seconds; }
  void SetDiamondLevelStart(int level) { diamondLevelStart_ = level; }
  void SetAutoLevelStart(int level) { autoLevelStart_ = level; }
  std::string SeedPlayer(const std::string& userId, int level);
  void AddGift(const std::string& userId, int gtype, int gid, int count);
  void FillWallet(const std::string& userId);
  bool CreditPurchase(const std::string& userId, const std::string& goodsId);
  int AwardChallengeChip(const std::string& userId);

 private:
  std::optional<Outcome> TakeScript(const std::string& path);
  std::chrono::milliseconds delay();
  HttpAnswer Picture(const std::string& name, const std::filesystem::path& folder) const;
  HttpAnswer Run(const Route& route, const HttpCall& call, const Fields& fields, bool replayable,
                 const std::optional<Outcome>& script);
  HttpAnswer Encode(const Route& route, const std::string& json);
  // Holds a silent request until the scripts are cleared, or for a minute at most.
  void HoldSilence();
  // Holds a timed-out request until the game's clock reaches `due`, the scripts are cleared or a minute
  // has passed.
  void HoldUntil(int64_t due);
  int64_t Now() const;
  // What a handler is given for one request; the test account only to the routes that may use it.
  Context ContextFor(const Fields& fields, int64_t now, const TestAccount* testAccount);
  // Changes the account of `userId`, made when missing, in one transaction; `change` answers whether to keep
  // it.
  bool ChangeAccount(const std::string& userId, const std::function<bool(Player&)>& change);

  ServerOptions options_;
  std::string origin_;
  std::string releaseRoot_;
  Tables tables_;
  std::mutex dataMutex_;
  Store store_;
  Random random_;
  // The scramble keys of replies, which need not wait for the data.
  std::mutex keyMutex_;
  Random keys_;
  std::mutex scriptMutex_;
  std::vector<Outcome> scripts_;
  std::condition_variable silenceEnded_;
  uint64_t clears_ = 0;
  std::vector<std::string> routes_;
  std::chrono::milliseconds delay_{0};
  std::atomic<int> onlinePackCooldown_{kOnlinePackCooldown};
  std::atomic<int> diamondLevelStart_{kDiamondLevelStart};
  // Unsent until set: the game keeps its own.
  std::atomic<int> autoLevelStart_{0};
};

}  // namespace sandbox
