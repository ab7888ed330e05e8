/*
 * Sets up the common ground of the progress tests: a small server that records and answers
 * requests, and a fixture that points the game's own client at it. A request is recorded first,
 * then failed or answered from what the test has set. Handlers can run on another thread than the
 * test, so the recorded requests and the prepared replies are reached under one lock.
 */
#include "data/progress/progress_test.h"

#include "data/init_mark.h"
#include "data/progress/player_config_host.h"
#include "framework/prefs/prefs_manager.h"
#include "framework/time/time_util.h"
#include "net/gzip.h"
#include "net/http_client.h"

namespace test {
namespace {

constexpr char kScrambled[] = "application/octet-stream";

nlohmann::json FieldsOf(const httplib::Request& request) {
  if (request.get_header_value("Content-Type") == kScrambled) {
    const auto body = game::Gzip::XorDecode(request.body);
    // A body that can't be unscrambled becomes a plain string, so a test that compares fields
    // fails with something to read.
    return body ? nlohmann::json::parse(*body) : nlohmann::json("undecodable");
  }
  // Without what the client adds to every form and query.
  nlohmann::json fields = nlohmann::json::object();
  // These values stay texts, so a uid of 42 is "42" here but a number in a scrambled body.
  for (const auto& [name, value] : request.params) {
    if (name != "opTime" && name != "t" && name != "isWxGame") fields[name] = value;
  }
  return fields;
}

}  // namespace

FakeGameServer::FakeGameServer()
    : server_([this](httplib::Server& routes) {
        routes.Get(".*", [this](const auto& request, auto& response) { Handle(request, response); });
        routes.Post(".*", [this](const auto& request, auto& response) { Handle(request, response); });
      }) {}

void FakeGameServer::Answer(const std::string& route, std::string reply) {
  const std::scoped_lock lock(mutex_);
  failing_.erase(route);
  replies_[route] = std::move(reply);
}

void FakeGameServer::Fail(const std::string& route) {
  const std::scoped_lock lock(mutex_);
  failing_.insert(route);
}

std::vector<FakeGameServer::Request> FakeGameServer::requests() const {
  const std::scoped_lock lock(mutex_);
  return requests_;
}

std::vector<nlohmann::json> FakeGameServer::Sent(const std::string& route) const {
  std::vector<nlohmann::json> sent;
  // Goes through requests(), which locks and returns a copy; holding the lock here as well would
  // lock the same mutex twice.
  for (const Request& request : requests()) {
    if (request.route == route) sent.push_back(request.fields);
  }
  return sent;
}

void FakeGameServer::Handle(const httplib::Request& request, httplib::Response& response) {
  // The path starts with a slash that the routes lack: "/game/gift/take" becomes "game/gift/take".
  const std::string route = request.path.substr(1);
  const std::scoped_lock lock(mutex_);
  // Recorded before the failure check, so that tests can count failed attempts too.
  requests_.push_back({route, FieldsOf(request)});
  if (failing_.contains(route)) {
    response.status = 500;
    return;
  }
  const auto reply = replies_.find(route);
  const std::string body = reply == replies_.end() ? R"({"errcode":0})" : reply->second;
  if (request.get_header_value("Content-Type") == kScrambled) {
    response.set_content(game::Gzip::XorEncode(body, 0x33), kScrambled);
  } else {
    response.set_content(body, "application/json");
  }
}

ProgressTest::ProgressTest() {
  game::PrefsManager::Initialize(/*autoSave=*/true, "kv_prelm");
  EXPECT_EQ(Await(config().Init()), "");
  config().SetHost(std::make_shared<game::PlayerConfigHost>());
  player().Init();
  game::LinkProgressOperations();
  game::HttpClient::Instance().Url = server.Url();
  // The difference is client less server time, which makes the server clock begin at kServerTime
  // whatever the device shows.
  game::TimeUtil::SetTimeDiff(game::TimeUtil::ClientTime() - kServerTime);
  SetOnline(true);
}

void ProgressTest::SetOnline(bool online) { game::InitMark::Instance().hasNetwork = online; }

int64_t ProgressTest::ServerTime() { return game::TimeUtil::ServerTime(); }

void ProgressTest::Settle() {
  // A sender that pauses between attempts doesn't keep the client busy, so after Fail on a route
  // that is retried, a test has to wait for the last attempt first.
  EXPECT_TRUE(driver.WaitFor([] { return !game::HttpClient::Instance().IsBusy(); })) << "still sending";
  // The senders look for their answers every 33 ms.
  driver.Wait(0.2);
}

void ProgressTest::AddLevelRecords(int from, int to) {
  // Each row is dumped to text and the table once more, so a row is a JSON string inside JSON.
  // Both end levels are included.
  game::Json rows = game::Json::object();
  for (int level = from; level <= to; ++level) {
    // The smallest sound board: one idiom with one blank.
    rows[std::to_string(level)] = game::Json{{"word", {"一", "心", "一", "意"}},
                                             {"posx", {0, 1, 2, 3}},
                                             {"posy", {0, 0, 0, 0}},
                                             {"idiom", {"一心一意"}},
                                             {"answer", {1}},
                                             {"id", level},
                                             {"mod", 0}}
                                      .dump();
  }
  config().confFirst.Value->DecodeFromJson(rows.dump());
}

}  // namespace test
