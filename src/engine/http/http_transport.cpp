/*
 * Drives all running exchanges through one curl multi handle. Start hands ownership of the
 * exchange to the returned transfer, while the pool holds plain pointers to those still running;
 * Poll moves the bytes and settles those that finished or stalled.
 */
#include "engine/http/http_transport.h"

#include "engine/http/curl_exchange.h"

namespace engine {

HttpTransport::HttpTransport(std::filesystem::path caFile)
    : caFile_(std::move(caFile)), pool_(std::make_unique<CurlPool>()) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  pool_->multi = curl_multi_init();
}

HttpTransport::~HttpTransport() {
  while (busy()) pool_->running.begin()->second->End(HttpError::Aborted, "The transfer was aborted");
  curl_multi_cleanup(pool_->multi);
  curl_global_cleanup();
}

HttpTransfer HttpTransport::Start(HttpRequest request) {
  return HttpTransfer(std::make_unique<CurlExchange>(*pool_, std::move(request), caFile_));
}

void HttpTransport::Poll() {
  if (!busy()) return;
  int count = 0;
  curl_multi_perform(pool_->multi, &count);
  while (const CURLMsg* message = curl_multi_info_read(pool_->multi, &count)) {
    // Finish removes the handle from the multi handle, after which `message` is no longer valid;
    // the result is passed by value before that.
    if (message->msg == CURLMSG_DONE) pool_->running.at(message->easy_handle)->Finish(message->data.result);
  }
  // A copy, because an exchange that ends leaves the pool.
  for (const auto& [handle, exchange] : std::map(pool_->running)) exchange->EndIfStalled();
}

bool HttpTransport::busy() const { return !pool_->running.empty(); }

}  // namespace engine
