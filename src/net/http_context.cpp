#include "net/http_context.h"

#include <nlohmann/json.hpp>

#include "engine/task/wait.h"

namespace game {
namespace {

// Looked at every frame, after the updates in which the client reads replies: a window that waits for its
// reply opens in the frame that the reply came, not a frame or a poll later.
class Replied final : public engine::Wait {
 public:
  explicit Replied(std::shared_ptr<const HttpContext> context)
      : Wait(Phase::EndOfFrame), context_(std::move(context)) {}
  bool await_ready() const { return context_->done; }

 private:
  Verdict Poll() override { return context_->done ? Verdict::Ready : Verdict::Pending; }

  std::shared_ptr<const HttpContext> context_;
};

}  // namespace

HttpContext::HttpContext() : response(std::make_shared<const Json>(Json::object())) {}

Task<std::shared_ptr<HttpContext>> HttpContext::WaitForResponseAsync() { return Wait(shared_from_this()); }

Task<std::shared_ptr<HttpContext>> HttpContext::Wait(std::shared_ptr<HttpContext> context) {
  co_await Replied(context);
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
