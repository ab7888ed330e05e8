#include "net/http_context.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

constexpr double kPollSeconds = 0.033;

}  // namespace

HttpContext::HttpContext() : response(std::make_shared<const Json>(Json::object())) {}

Task<std::shared_ptr<HttpContext>> HttpContext::WaitForResponseAsync() { return Wait(shared_from_this()); }

Task<std::shared_ptr<HttpContext>> HttpContext::Wait(std::shared_ptr<HttpContext> context) {
  co_await Until([context] { return context->done; }, kPollSeconds);
  co_return context;
}

HttpContext& HttpContext::DontCallbackOnError() {
  dontCallbackOnError = true;
  return *this;
}

HttpContext& HttpContext::SetTarget(Object& owner) {
  target = &owner;
  hasTarget = true;
  return *this;
}

HttpContext& HttpContext::SetCallback(Callback action) {
  callback = std::move(action);
  return *this;
}

}  // namespace game
