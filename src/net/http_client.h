#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "framework/common.h"
#include "net/http_context.h"
#include "net/request_encoding.h"

namespace game {

// The one client of the game server: a first-in first-out queue, one exchange at a time, driven every frame
// from the early update list.
class HttpClient final : public Object {
 public:
  // Made on the first use of any request class.
  static HttpClient& Instance() { return Singleton<HttpClient>(); }

  HttpClient();
  ~HttpClient() override;

  // Raised for every delivered context, after its callback.
  Signal<HttpContext&> OnResult;
  // The server root, ending in "/"; routes are appended to it. While it is empty every request fails at once.
  std::string Url;
  // Draws the key of a scrambled body, 2 to 249; random unless replaced.
  std::function<int()> keySource;

  // Null once destroyed. Copies nothing further from the caller: `data` is the request as it is now.
  std::shared_ptr<HttpContext> Send(std::string path, RequestFields data, HttpMethod method,
                                    HttpContext::Callback callback = {}, bool isMode = false);
  void Send(std::shared_ptr<HttpContext> context);
  // Sends a delivered context once more, with the bytes and time it carried; its outcome is cleared. Null
  // once destroyed.
  std::shared_ptr<HttpContext> SendAgain(std::shared_ptr<HttpContext> context);
  // Something is queued or in flight.
  bool IsBusy() const { return busy_ || !sendQueue_.empty(); }
  // Stops for good; whatever is queued or in flight is marked done without a callback.
  void Destroy();

 private:
  void Update();
  Task<> Exchange(std::shared_ptr<HttpContext> context);
  Task<> Attempt(std::shared_ptr<HttpContext> context, RequestForm form);
  void Fail(HttpContext& context, std::string error);
  void ReciveCtx(HttpContext& context);

  std::deque<std::shared_ptr<HttpContext>> sendQueue_;
  bool busy_ = false;
  bool destroyed_ = false;
};

}  // namespace game
