#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/common.h"
#include "framework/json/json_fields.h"
#include "net/http_method.h"
#include "net/request_fields.h"

namespace game {

// One request and its outcome. Await it with `co_await context->WaitForResponseAsync()`; it never throws, and
// `code` says how it went (0 success, -1 transport or unreadable reply, else the server's errcode).
class HttpContext : public std::enable_shared_from_this<HttpContext> {
 public:
  using Callback = std::function<void(HttpContext&)>;

  std::string path;
  HttpMethod method = HttpMethod::POST;
  // Recorded only.
  bool isMode = false;
  // Fractional Unix seconds of the latest attempt.
  double sendTime = 0;
  // Extra attempts after a failed one.
  int retry = 0;
  // The server time that the request carries, stamped when it first goes out. Kept when the context is sent
  // again, so that the server can know the very same request for a retry.
  int64_t opTime = 0;
  // The fields as they were when the request was sent.
  RequestFields request;
  std::string responseTxt;
  // The parsed reply; an empty object until a reply was read, and after an unreadable one.
  std::shared_ptr<const Json> response;
  Callback callback;
  Ref<Object> target;
  bool hasTarget = false;
  bool dontCallbackOnError = false;
  std::string error;
  int code = ResponseCode::OK;
  // Set once the outcome is delivered.
  bool done = false;

  HttpContext();

  // Completes with this context once it is done, in the frame that it is.
  Task<std::shared_ptr<HttpContext>> WaitForResponseAsync();

  HttpContext& DontCallbackOnError();
  HttpContext& SetTarget(Object& owner);
  HttpContext& SetCallback(Callback action);

 private:
  static Task<std::shared_ptr<HttpContext>> Wait(std::shared_ptr<HttpContext> context);
};

}  // namespace game
