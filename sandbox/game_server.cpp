#include "sandbox/game_server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <thread>

#include "sandbox/release/release_server.h"
#include "sandbox/rules/player.h"
#include "sandbox/rules/random.h"
#include "sandbox/rules/seed.h"
#include "sandbox/rules/tables.h"
#include "sandbox/service.h"

namespace sandbox {
namespace {

// The server answers one request at a time anyway; more threads let delayed and silent ones wait aside.
constexpr size_t kThreads = 4;
constexpr size_t kLargestBody = 1 << 20;
constexpr char kHost[] = "127.0.0.1";

std::string QueryOf(const std::string& target) {
  const size_t mark = target.find('?');
  return mark == std::string::npos ? std::string() : target.substr(mark + 1);
}

void Answer(const HttpAnswer& answer, httplib::Response& response) {
  response.status = answer.status;
  if (!answer.cut) return response.set_content(answer.body, answer.contentType);
  response.set_content_provider(answer.body.size(), answer.contentType,
                                [body = answer.body](size_t, size_t, httplib::DataSink& sink) {
                                  sink.write(body.data(), body.size() / 2);
                                  return false;
                                });
}

}  // namespace

struct GameServer::Impl {
  std::unique_ptr<httplib::Server> http;
  std::thread thread;
  int port = 0;
  std::unique_ptr<Service> service;
  std::string url;
  ReleaseServer release;

  void Handle(const httplib::Request& request, httplib::Response& response) {
    const std::string path = request.path.empty() ? std::string() : request.path.substr(1);
    Answer(service->Handle({request.method == "POST", path, QueryOf(request.target), request.body}),
           response);
  }

  // On `port`, or on a free one while it is 0. False when the port cannot be had.
  bool Listen() {
    auto server = std::make_unique<httplib::Server>();
    server->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    // An idle connection would hold up the stop for seconds.
    server->set_keep_alive_max_count(1);
    server->set_payload_max_length(kLargestBody);
    if (port != 0) {
      if (!server->bind_to_port(kHost, port)) return false;
    } else if (const int bound = server->bind_to_any_port(kHost); bound >= 0) {
      port = bound;
    } else {
      return false;
    }
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
      Handle(request, response);
    };
    server->Get(".*", handle);
    server->Post(".*", handle);
    thread = std::thread([raw = server.get()] { raw->listen_after_bind(); });
    // A stop that came before the server ran would be lost.
    while (!server->is_running()) std::this_thread::yield();
    http = std::move(server);
    return true;
  }
  // Closes the port, so that connections to it are refused; the data stay.
  void StopListening() {
    if (!http) return;
    http->stop();
    thread.join();
    http.reset();
  }
  // The same port again: the game keeps the address it was given. The old socket lets go of it at once,
  // but another program could take it in the meantime, so it is tried for a while.
  void ListenAgain() {
    for (int attempt = 0; !http && attempt < 50; ++attempt) {
      if (!Listen()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!http)
      throw std::runtime_error(fmt::format("the local server could not listen on port {} again", port));
  }
};

GameServer::GameServer() = default;

GameServer::~GameServer() { Stop(); }

std::string GameServer::Start(const ServerOptions& options) {
  Stop();
  auto impl = std::make_unique<Impl>();
  if (!impl->Listen()) throw std::runtime_error("the local server found no free loopback port");
  impl->url = fmt::format("http://{}:{}/", kHost, impl->port);
  if (!options.releaseFolder.empty()) impl->release.Start(options.releaseFolder, options.releasePace);
  impl->service = std::make_unique<Service>(options, impl->url, impl->release.url());
  impl_ = std::move(impl);
  url_ = impl_->url;
  return url_;
}

void GameServer::Stop() {
  if (!impl_) return;
  impl_->service->ClearScripts();
  impl_->StopListening();
  impl_.reset();
  url_.clear();
}

bool GameServer::running() const { return impl_ != nullptr; }

std::string GameServer::releaseUrl() const { return impl_ ? impl_->release.url() : std::string(); }

void GameServer::Script(Outcome outcome) {
  if (outcome.kind == Outcome::Kind::ConnectionRefused) return impl_->StopListening();
  impl_->service->Script(std::move(outcome));
}
void GameServer::SetDelay(std::chrono::milliseconds delay) { impl_->service->SetDelay(delay); }
void GameServer::ClearScripts() {
  impl_->service->ClearScripts();
  impl_->ListenAgain();
}
int GameServer::ScriptsLeft() const { return impl_->service->ScriptsLeft() + (impl_->http ? 0 : 1); }
std::vector<std::string> GameServer::Routes() const { return impl_->service->Routes(); }
void GameServer::SetOnlinePackCooldown(int seconds) { impl_->service->SetOnlinePackCooldown(seconds); }
void GameServer::SetDiamondLevelStart(int level) { impl_->service->SetDiamondLevelStart(level); }
void GameServer::SetAutoLevelStart(int level) { impl_->service->SetAutoLevelStart(level); }

std::string GameServer::SeedPlayer(const std::string& userId, int level) {
  return impl_->service->SeedPlayer(userId, level);
}

std::string GameServer::SeededRecord(const ServerOptions& options, int level) {
  const Tables tables(options.tablesFolder);
  Random random(options.seed);
  Player player;
  SeedAtLevel(player, tables, level, random);
  return UserRecord(player).dump();
}

void GameServer::AddGift(const std::string& userId, int gtype, int gid, int count) {
  impl_->service->AddGift(userId, gtype, gid, count);
}

void GameServer::FillWallet(const std::string& userId) { impl_->service->FillWallet(userId); }

int GameServer::AwardChallengeChip(const std::string& userId) {
  return impl_->service->AwardChallengeChip(userId);
}

bool GameServer::CreditPurchase(const std::string& userId, const std::string& goodsId) {
  return impl_->service->CreditPurchase(userId, goodsId);
}

}  // namespace sandbox
