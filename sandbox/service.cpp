/*
 * Answers the game's HTTP calls and can play out scripted failures on the way. Handle delays the
 * call, takes a matching script, serves pages and pictures, and sends the rest through Read, Run
 * and Encode. Run holds one lock and one database transaction around the handler, so handlers run
 * one at a time. Scripts, the delay and the list of routes share scriptMutex_. Encode takes
 * keyMutex_ while Run holds dataMutex_, so nothing may take those two in the opposite order.
 */
#include "sandbox/service.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <thread>

#include "sandbox/faults/mangle.h"
#include "sandbox/routes/context.h"
#include "sandbox/routes/route_table.h"
#include "sandbox/web/policy_page.h"
#include "sandbox/wire/envelope.h"
#include "sandbox/wire/errors.h"
#include "sandbox/wire/fields.h"
#include "sandbox/wire/scramble.h"

namespace sandbox {
namespace {

using nlohmann::json;

constexpr size_t kLargestBody = 1 << 20;
constexpr std::string_view kBoardPictures = "board/";
constexpr std::string_view kAvatars = "avatar/";
// Game seconds that a timed-out request is held: longer than the client waits for a reply to begin.
constexpr int64_t kPastPatience = 30;

HttpAnswer JsonAnswer(int status, const json& envelope) { return {status, envelope.dump()}; }

Fields Read(const Route& route, const HttpCall& call) {
  if (call.post != (route.method != Method::Get))
    throw Malformed(route.method == Method::Get ? "the route takes GET" : "the route takes POST");
  switch (route.method) {
    case Method::Get: return Fields::FromForm(DecodeForm(call.query));
    case Method::Post: return Fields::FromForm(DecodeForm(call.body));
    case Method::SafePost: return Fields::FromJson(Unscramble(call.body, kLargestBody));
  }
  throw Malformed("an unknown method");
}

}  // namespace

// The scramble keys have a generator of their own, so the number of scrambled replies does not
// shift the draws from random_.
Service::Service(const ServerOptions& options, std::string origin, std::string releaseRoot)
    : options_(options),
      origin_(std::move(origin)),
      releaseRoot_(std::move(releaseRoot)),
      tables_(options.tablesFolder),
      store_(options.dataFolder, options.log),
      random_(options.seed),
      keys_(options.seed + 1) {}

int64_t Service::Now() const {
  if (options_.clock) return options_.clock();
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

HttpAnswer Service::Handle(const HttpCall& call) {
  if (const auto pause = delay(); pause.count() > 0) std::this_thread::sleep_for(pause);
  if (FindRoute(call.path)) {
    const std::lock_guard lock(scriptMutex_);
    routes_.push_back(call.path);
  }
  const std::optional<Outcome> script = TakeScript(call.path);
  // Called with no lock held, so the callback may itself add or clear scripts.
  if (script && script->met) script->met();
  using enum Outcome::Kind;
  if (script && script->kind == Outage) return {503, "", "text/plain"};
  if (script && script->kind == Silence) {
    HoldSilence();
    return {503, "", "text/plain"};
  }
  if (!call.post && call.path == kPolicyPath)
    return {200, std::string(PolicyPage()), "text/html; charset=utf-8"};
  if (script && script->kind == TimeOut) {
    HoldUntil(Now() + kPastPatience);
    return {503, "", "text/plain"};
  }
  if (call.path.starts_with(kBoardPictures))
    return Picture(call.path.substr(kBoardPictures.size()), options_.picturesFolder);
  if (call.path.starts_with(kAvatars))
    return Picture(call.path.substr(kAvatars.size()), options_.avatarsFolder);
  const Route* route = FindRoute(call.path);
  if (!route) return JsonAnswer(404, Refused(errcode::kUnknownRoute, "no such route: " + call.path));
  try {
    // Read ahead of the scripted refusals below, so a malformed request still gets its 400;
    // neither refusal runs the handler.
    const Fields fields = Read(*route, call);
    if (script && script->kind == Refusal)
      return Encode(*route, Refused(script->errcode, script->errmsg).dump());
    if (script && script->kind == ServerError)
      return JsonAnswer(500, Refused(script->errcode, script->errmsg));
    HttpAnswer answer = Run(*route, call, fields, route->once && route->method != Method::SafePost, script);
    // A handler that succeeded has committed by now, so the client loses the reply but not the
    // effect.
    answer.cut = script && script->kind == EarlyClose;
    return answer;
  } catch (const Malformed& error) {
    return JsonAnswer(400, Refused(errcode::kMalformed, error.what()));
  } catch (const std::exception& error) {
    if (options_.log) options_.log(fmt::format("The local server failed on {}: {}", call.path, error.what()));
    return JsonAnswer(500, Refused(errcode::kOutage, "服务器出错"));
  }
}

// A replayable request whose text comes again is answered from the store. A refusal returns before
// RememberAnswer and Commit, so the same request is then tried afresh.
HttpAnswer Service::Run(const Route& route, const HttpCall& call, const Fields& fields, bool replayable,
                        const std::optional<Outcome>& script) {
  // Faults are applied to the outgoing copy alone; the stored reply stays as the handler made it,
  // so a later replay can go out unaltered.
  const auto encode = [&](const std::string& reply) {
    if (!script) return Encode(route, reply);
    switch (script->kind) {
      case Outcome::Kind::WrongTypes: return Encode(route, WithWrongTypes(json::parse(reply)).dump());
      case Outcome::Kind::OutOfRange: return Encode(route, WithIdsOutOfRange(json::parse(reply)).dump());
      default: return Encode(route, reply);
    }
  };
  if (!route.handler) return Encode(route, Refused(errcode::kNotYet, "本地服务器还没有这项功能").dump());
  // Held from the lookup to the commit, so two copies of a request that arrive together cannot
  // both run the handler.
  const std::lock_guard lock(dataMutex_);
  const int64_t now = Now();
  const std::string request = fmt::format("{}?{}", route.path, call.post ? call.body : call.query);
  Transaction transaction(store_.db());
  if (replayable) {
    if (std::optional<std::string> reply = store_.Answered(request, now)) return encode(*reply);
  }
  try {
    const Context context = ContextFor(fields, now, &options_.testAccount);
    const std::string reply = route.handler(context).dump();
    // Comes before Commit, so that the remembered reply goes into the same transaction as the
    // handler's changes.
    if (replayable) store_.RememberAnswer(request, reply, now);
    transaction.Commit();
    return encode(reply);
  } catch (const Refusal& refusal) {
    return Encode(route, Refused(refusal.code, refusal.what()).dump());
  }
}

// SafePost replies alone are scrambled, each under a freshly drawn key. The lock is needed because
// Handle also calls this without dataMutex_.
HttpAnswer Service::Encode(const Route& route, const std::string& json) {
  if (route.method != Method::SafePost) return {200, json};
  const std::lock_guard lock(keyMutex_);
  return {200, Scramble(json, keys_.Between(2, 249)), "application/octet-stream"};
}

// Only plain names, so that no path from outside can leave the folder.
HttpAnswer Service::Picture(const std::string& name, const std::filesystem::path& folder) const {
  // The name ../x.png fails on its dots and slash, and .png alone is too short. A refused name
  // leaves the file unopened and so ends in the same 404 as an absent one.
  const bool plain = name.ends_with(".png") && name.size() > 4 &&
                     std::ranges::all_of(name.substr(0, name.size() - 4), [](char c) {
                       return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
                     });
  std::ifstream file;
  if (plain && !folder.empty()) file.open(folder / name, std::ios::binary);
  if (!file.is_open() || !file) return JsonAnswer(404, Refused(errcode::kUnknownRoute, "no such picture"));
  std::stringstream bytes;
  bytes << file.rdbuf();
  return {200, bytes.str(), "image/png"};
}

// The first match in the order added wins, and an empty route matches every path. With times 2 a
// script serves two calls and goes; with 0 it stays until cleared and hides later scripts for its
// route.
std::optional<Outcome> Service::TakeScript(const std::string& path) {
  const std::lock_guard lock(scriptMutex_);
  for (auto it = scripts_.begin(); it != scripts_.end(); ++it) {
    if (!it->route.empty() && it->route != path) continue;
    Outcome outcome = *it;
    if (it->times > 0) {
      --it->times;
      if (it->times == 0) scripts_.erase(it);
    }
    return outcome;
  }
  return std::nullopt;
}

std::chrono::milliseconds Service::delay() {
  const std::lock_guard lock(scriptMutex_);
  return delay_;
}

void Service::Script(Outcome outcome) {
  const std::lock_guard lock(scriptMutex_);
  scripts_.push_back(std::move(outcome));
}

void Service::SetDelay(std::chrono::milliseconds delay) {
  const std::lock_guard lock(scriptMutex_);
  delay_ = delay;
}

// Also ends the holds in progress, since the new count differs from the one each waiter noted. The
// count only grows, so nothing has to be reset and a hold begun afterwards is not cut short.
void Service::ClearScripts() {
  {
    const std::lock_guard lock(scriptMutex_);
    scripts_.clear();
    delay_ = {};
    ++clears_;
  }
  silenceEnded_.notify_all();
}

int Service::ScriptsLeft() {
  const std::lock_guard lock(scriptMutex_);
  int left = 0;
  for (const Outcome& script : scripts_) left += std::max(script.times, 1);
  return left;
}

std::vector<std::string> Service::Routes() {
  const std::lock_guard lock(scriptMutex_);
  return routes_;
}

// Returns at the due time, on ClearScripts, or after one real minute, so that a stopped virtual
// clock cannot hold the call for good. Now runs under scriptMutex_ here, so the clock must not
// call methods that take it.
void Service::HoldUntil(int64_t due) {
  std::unique_lock lock(scriptMutex_);
  const uint64_t clears = clears_;
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  // The game's clock may be virtual, so it is looked at now and then rather than waited for.
  while (clears_ == clears && Now() < due && std::chrono::steady_clock::now() < giveUp)
    silenceEnded_.wait_for(lock, std::chrono::milliseconds(5));
}

// Has no due time in game seconds: ClearScripts or one real minute ends it.
void Service::HoldSilence() {
  std::unique_lock lock(scriptMutex_);
  const uint64_t clears = clears_;
  silenceEnded_.wait_for(lock, std::chrono::minutes(1), [&] { return clears_ != clears; });
}

}  // namespace sandbox
