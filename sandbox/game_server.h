#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sandbox/rules/event.h"

namespace sandbox {

// The developer's account that may reset a player's day counters (test/test_userinfo). With no user, nobody
// may.
struct TestAccount {
  std::string user;
  std::string password;
};

struct ServerOptions {
  // Where the server keeps its SQLite file.
  std::filesystem::path dataFolder;
  // The game's built tables (upgrade, wife, decorate and story), which the rank, wedding, dress and chip
  // rules read.
  std::filesystem::path tablesFolder;
  // The posters, one of which the announcement board shows. Without it the board shows nothing.
  std::filesystem::path picturesFolder;
  // The avatars that the leaderboards' sample rivals wear.
  std::filesystem::path avatarsFolder;
  // A content release to offer, as the release tool lays it out; served beside the game server when given.
  std::filesystem::path releaseFolder;
  // Bytes a second at which the release's files are sent; 0 for at once.
  uint64_t releasePace = 0;
  Event event = Event::None;
  // Whether level starts, rank-ups and recruits bring cash bags. Tests of other features turn it off, so that
  // no bag's popup stands in their way.
  bool cashBags = true;
  // Unix seconds, read from the server's threads. The system clock when empty.
  std::function<int64_t()> clock;
  uint64_t seed = 0;
  // Called from the server's threads.
  std::function<void(std::string_view)> log;
  TestAccount testAccount;
};

// What a test makes the next requests meet.
struct Outcome {
  enum class Kind {
    // HTTP 503 before anything is read; nothing changes.
    Outage,
    // HTTP 200 with this errcode and errmsg; nothing changes.
    Refusal,
    // The request is carried out, but its reply breaks off half way, as when the line drops.
    EarlyClose,
    // HTTP 500 with this errcode and errmsg in the envelope; nothing changes.
    ServerError,
    // No answer at all until the scripts are cleared or the server stops, long after the client has given
    // up; nothing changes.
    Silence,
    // The request is carried out, and its reply has text for numbers, objects for lists and null for text.
    WrongTypes,
    // The request is carried out, and its reply names ids that do not exist and negative counts.
    OutOfRange,
    // Held with no answer until the game's clock has run past any client's patience, then dropped; nothing
    // changes. Unlike a silence it lets go by itself, so that a long stretch of them holds no thread.
    TimeOut,
    // Nothing listens any more: every connection is refused until the scripts are cleared. It meets every
    // route, counts no requests and calls no `met`, as no request gets through.
    ConnectionRefused,
  };
  Kind kind = Kind::Outage;
  // A route such as "game/player/pass_earn"; empty for every route.
  std::string route;
  // How many requests it meets; 0 for all until cleared.
  int times = 1;
  int errcode = 49001;
  std::string errmsg = "服务器繁忙，请稍后再试";
  // Called from the server's thread as a request meets it, before it is answered (or held).
  std::function<void()> met;
};

// The game server that the game starts inside its own process when no other is named: real HTTP on a free
// loopback port, with the wire encodings, routes and rules that the client expects, and its state in SQLite.
// Each request is one transaction, so a refused or malformed one changes nothing.
class GameServer {
 public:
  GameServer();
  // Stops it.
  ~GameServer();
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;

  // Answers the server's root, "http://127.0.0.1:PORT/". Throws std::runtime_error, with a reason, when the
  // tables cannot be read, the data folder cannot hold the database or no port is free.
  std::string Start(const ServerOptions& options);
  // Waits for the requests being answered. Starting again later takes up the same data.
  void Stop();
  bool running() const;
  // Empty while stopped.
  const std::string& url() const { return url_; }
  // The root of the served release folder; empty without one.
  std::string releaseUrl() const;

  void Script(Outcome outcome);
  // Every request waits this long, in real time, before it is read.
  void SetDelay(std::chrono::milliseconds delay);
  // Also ends every silence.
  void ClearScripts();
  // How many scripted requests are still to come; a script for all counts as one.
  int ScriptsLeft() const;
  // The routes asked for so far, in order, pictures left out.
  std::vector<std::string> Routes() const;
  // Retunes the seconds between two diamond packs, for the rule and for the configuration the game reads.
  void SetOnlinePackCooldown(int seconds);
  // Retunes the first level that can be a gold level, in the configuration the game reads.
  void SetDiamondLevelStart(int level);
  // Sends the last level that the game takes from its table before it makes its own; unsent until then.
  void SetAutoLevelStart(int level);

  // Makes the account of `userId` a player at `level`: the ranks and weddings due by then, the next bride
  // drawn, and energy, hints and ingots to spare. The account is made when it does not exist.
  // Answers the account's user record as JSON text, for the client to start from.
  std::string SeedPlayer(const std::string& userId, int level);
  // The same player with no server behind it, for a game that plays offline.
  static std::string SeededRecord(const ServerOptions& options, int level);
  // Leaves something for the player to take with gift/take.
  void AddGift(const std::string& userId, int gtype, int gid, int count);
  // Binds the account to WeChat and opens bags for it until its balance covers the smallest withdrawal.
  void FillWallet(const std::string& userId);
  // Ends a daily challenge for the account: its announced story chip becomes the one to claim. Answers it.
  int AwardChallengeChip(const std::string& userId);
  // Gives the account what the shop's goods hold, as a paid purchase would; false for goods the shop lacks.
  bool CreditPurchase(const std::string& userId, const std::string& goodsId);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string url_;
};

}  // namespace sandbox
