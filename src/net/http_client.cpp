#include "net/http_client.h"

#include "framework/dispatch/updater.h"

namespace game {

HttpClient::HttpClient() { Updater::Instance().OnPreUpdate.Add({this, &HttpClient::Update}); }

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

void HttpClient::Send(std::shared_ptr<HttpContext> context) { sendQueue_.push_back(std::move(context)); }

void HttpClient::Destroy() {
  destroyed_ = true;
  Updater::Instance().OnPreUpdate.Remove({this, &HttpClient::Update});
  for (const auto& context : sendQueue_) context->done = true;
  sendQueue_.clear();
}

void HttpClient::Update() {
  if (busy_ || sendQueue_.empty()) return;
  busy_ = true;
  auto context = std::move(sendQueue_.front());
  sendQueue_.pop_front();
  Exchange(std::move(context));
}

Task<> HttpClient::Exchange(std::shared_ptr<HttpContext> context) {
  context->code = ResponseCode::TIMEOUT;
  context->error = "网络错误";
  ReciveCtx(*context);
  co_await NextFrame();
  busy_ = false;
}

void HttpClient::ReciveCtx(HttpContext& context) {
  if (destroyed_) return;
  if (!context.dontCallbackOnError || context.code == ResponseCode::OK) {
    if (context.callback && (!context.hasTarget || context.target)) context.callback(context);
    OnResult.Raise(context);
  }
  context.done = true;
}

}  // namespace game
