/*
 * Sends requests one after another and delivers each result. Send queues a context, Update starts
 * the next one when none is under way, and Exchange repeats Attempt while tries remain. ReciveCtx
 * then runs the callback, raises OnResult and marks the context done. Destroy ends all this:
 * contexts still open are marked done without a callback.
 */
#include "net/http_client.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/scoped_flag.h"
#include "engine/engine.h"
#include "framework/dispatch/updater.h"
#include "framework/time/time_util.h"
#include "net/gzip.h"
#include "net/reply_reader.h"

namespace game {
namespace {

// Real seconds: a reply must begin within the first, and may rest no longer than the second between bytes.
constexpr double kFirstDeadline = 10;
constexpr double kProgressDeadline = 5;
// After an error of the transport, so that a dead network is not hammered.
constexpr double kErrorPause = 2;
constexpr char kNetworkError[] = "网络错误";

double Now() { return Time::Instance().real(); }

// Also when the setting left out the last slash.
std::string RootOf(const std::string& url) { return url.ends_with('/') ? url : url + '/'; }

int RandomKey() { return Engine::Instance().random().Int(2, 250); }

}  // namespace

HttpClient::HttpClient() : keySource(RandomKey) {
  Updater::Instance().OnPreUpdate.Add({this, &HttpClient::Update});
}

HttpClient::~HttpClient() = default;

std::shared_ptr<HttpContext> HttpClient::Send(std::string path, RequestFields data, HttpMethod method,
                                              HttpContext::Callback callback, bool isMode) {
  if (destroyed_) return nullptr;
  auto context = std::make_shared<HttpContext>();
  context->path = std::move(path);
  context->request = std::move(data);
  context->method = method;
  context->callback = std::move(callback);
  context->isMode = isMode;
  Send(context);
  return context;
}

void HttpClient::Send(std::shared_ptr<HttpContext> context) {
  // Without a server address the request fails inside this call, so its callback runs before Send
  // returns the context.
  if (Url.empty()) {
    Fail(*context, kNetworkError);
    return ReciveCtx(*context);
  }
  sendQueue_.push_back(std::move(context));
}

std::shared_ptr<HttpContext> HttpClient::SendAgain(std::shared_ptr<HttpContext> context) {
  if (destroyed_) return nullptr;
  // One attempt only. opTime is left as it was, so Exchange keeps the first sending's time; the
  // callback stays too and runs again for the new result.
  context->retry = 0;
  context->code = ResponseCode::OK;
  context->error.clear();
  context->responseTxt.clear();
  context->response = std::make_shared<const Json>(Json::object());
  // Without this, someone waiting on the context would take the previous round's end for this
  // one's.
  context->done = false;
  Send(context);
  return context;
}

void HttpClient::Destroy() {
  // An exchange under way is not in the queue; it sees this flag after its next wait and finishes
  // by itself.
  destroyed_ = true;
  Updater::Instance().OnPreUpdate.Remove({this, &HttpClient::Update});
  for (const auto& context : sendQueue_) context->done = true;
  sendQueue_.clear();
}

void HttpClient::Update() {
  if (busy_ || sendQueue_.empty()) return;
  // Set before Exchange starts and dropped when that ends, so there is one exchange at a time and
  // requests go out in queue order.
  busy_ = true;
  auto context = std::move(sendQueue_.front());
  sendQueue_.pop_front();
  Exchange(std::move(context));
}

Task<> HttpClient::Exchange(std::shared_ptr<HttpContext> context) {
  // Dropped however this ends, so that one bad exchange cannot stop the queue.
  const ScopedFlag busy(busy_);
  if (context->opTime == 0) context->opTime = TimeUtil::ServerTime();
  // Built once, so that every retry carries the same form and the same time.
  const RequestForm form = BuildForm(context->request, context->method, context->opTime);
  while (context->retry >= 0) {
    co_await Attempt(context, form);
    // Like the queued ones: done, and no callback.
    if (destroyed_) {
      context->done = true;
      co_return;
    }
    // With retry at 2 there are up to three attempts. A reply that was read sets retry to 0, so
    // this step makes it -1 and ends the loop.
    --context->retry;
  }
  ReciveCtx(*context);
  // busy_ stays set over this wait, so the next request does not start in the same frame.
  co_await NextFrame();
}

Task<> HttpClient::Attempt(std::shared_ptr<HttpContext> context, RequestForm form) {
  context->sendTime = TimeUtil::UnixNow();
  // A new key for each attempt, while the form stays the same.
  const int key = keySource ? keySource() : RandomKey();
  engine::HttpTransfer transfer = Engine::Instance().http().Start(
      BuildHttpRequest(RootOf(Url) + context->path, context->method, form, context->request, key));
  double deadline = Now() + kFirstDeadline;
  uint64_t received = 0;
  bool timedOut = false;
  while (!transfer.done() && !timedOut) {
    // Starting at second 0, the deadline is 10. Bytes seen at second 8 move it to 13, and more at
    // 12 move it to 17. A long reply may thus take any time as long as it keeps arriving.
    timedOut = Now() >= deadline;
    if (transfer.receivedBytes() > received) {
      received = transfer.receivedBytes();
      deadline = Now() + kProgressDeadline;
    }
    if (!timedOut) co_await NextFrame();
  }
  // After Destroy the context is left as it is; Exchange marks it done.
  if (destroyed_) co_return;
  if (timedOut) {
    Fail(*context, kNetworkError);
    LogError("访问超时");
  } else if (transfer.error() == engine::HttpError::TooLarge) {
    FailUnreadable(*context, "the reply is larger than 10 MiB");
  } else if (!transfer.succeeded()) {
    Fail(*context, kNetworkError);
    LogWarning("Err:{}", transfer.errorText());
    co_await RealDelay(kErrorPause);
  } else {
    context->responseTxt = transfer.TakeBody();
    if (context->method == HttpMethod::SAFE_POST) {
      std::optional<std::string> text = Gzip::XorDecode(context->responseTxt);
      if (!text) LogError("数据解密错误 {}", "the reply is no scrambled gzip stream");
      // A reply that cannot be unscrambled goes on as empty text, and ReadReply below decides what
      // becomes of it.
      context->responseTxt = text.value_or("");
    }
    if (ReadReply(*context, context->responseTxt)) context->retry = 0;
  }
}

void HttpClient::Fail(HttpContext& context, std::string error) {
  context.code = ResponseCode::TIMEOUT;
  context.error = std::move(error);
}

void HttpClient::ReciveCtx(HttpContext& context) {
  if (destroyed_) return;
  // Also when a callback fails, so that nobody waits for it for ever.
  struct MarkDone {
    HttpContext& context;
    // Runs on every way out from here, after the callback and OnResult, so whoever waits for done
    // finds their work finished.
    ~MarkDone() { context.done = true; }
  } markDone{context};
  // Skips OnResult as well as the callback; the context is still marked done.
  if (context.dontCallbackOnError && context.code != ResponseCode::OK) return;
  // A callback bound to a target is skipped once that target is gone, but OnResult is raised all
  // the same.
  if (context.callback && (!context.hasTarget || context.target)) context.callback(context);
  OnResult.Raise(context);
}

}  // namespace game
