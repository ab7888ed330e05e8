#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "config/config_mgr.h"
#include "data/player_data.h"
#include "data/progress/progress_links.h"
#include "support/loopback_server.h"
#include "support/window_test.h"

namespace test {

// The game server on a loopback port. It records the fields of every request, in no particular order, and
// answers each route as told: {"errcode":0} unless set otherwise, scrambled when the request was.
class FakeGameServer {
 public:
  struct Request {
    std::string route;  // "game/player/useTip"
    // Texts for a form or a query, less the time stamps that every one carries; JSON for a scrambled body.
    nlohmann::json fields;
  };

  FakeGameServer();

  std::string Url() const { return server_.Url("/"); }
  void Answer(const std::string& route, std::string reply);
  // The route fails as a broken network does, until it is answered again.
  void Fail(const std::string& route);

  std::vector<Request> requests() const;
  std::vector<nlohmann::json> Sent(const std::string& route) const;

 private:
  void Handle(const httplib::Request& request, httplib::Response& response);

  mutable std::mutex mutex_;
  std::map<std::string, std::string> replies_;
  std::set<std::string> failing_;
  std::vector<Request> requests_;
  // Last, so that it stops before the rest goes.
  LoopbackServer server_;
};

// The player's data over the built tables, online with that server, on a server clock of kServerTime.
class ProgressTest : public WindowTest {
 protected:
  static constexpr int64_t kServerTime = 1'772'416'800;

  ProgressTest();

  static game::PlayerData& player() { return game::PlayerData::Instance(); }
  static game::ConfigMgr& config() { return game::ConfigMgr::Instance(); }
  static game::OnlineConf& conf() { return config().GetOnlineConf(); }
  static game::ProgressLinks& links() { return game::ProgressLinks::Instance(); }
  static void SetOnline(bool online);
  static int64_t ServerTime();

  // Plays frames until every request has been answered and its sender has gone on.
  void Settle();
  // The level records of the given levels, so that the events open decide their modes.
  static void AddLevelRecords(int from, int to);

  FakeGameServer server;
};

}  // namespace test
