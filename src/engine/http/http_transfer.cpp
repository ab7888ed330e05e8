/*
 * Presents a CurlExchange to callers by reading its `reply`, without touching curl itself. The
 * special members are defined here because destroying the `unique_ptr` needs the complete
 * CurlExchange type.
 */
#include "engine/http/http_transfer.h"

#include "engine/http/curl_exchange.h"

namespace engine {

HttpTransfer::HttpTransfer(std::unique_ptr<CurlExchange> exchange) : exchange_(std::move(exchange)) {}
HttpTransfer::HttpTransfer(HttpTransfer&&) noexcept = default;
HttpTransfer& HttpTransfer::operator=(HttpTransfer&&) noexcept = default;
HttpTransfer::~HttpTransfer() = default;

bool HttpTransfer::done() const { return exchange_->reply.done; }
HttpError HttpTransfer::error() const { return exchange_->reply.error; }
const std::string& HttpTransfer::errorText() const { return exchange_->reply.errorText; }
int HttpTransfer::status() const { return exchange_->reply.status; }
std::optional<uint64_t> HttpTransfer::contentLength() const { return exchange_->reply.contentLength; }
uint64_t HttpTransfer::receivedBytes() const { return exchange_->reply.received; }
const std::string& HttpTransfer::body() const { return exchange_->reply.body; }
// Leaves an empty body behind for later bytes to fill. The received count stays, so progress and
// the size limit are unaffected.
std::string HttpTransfer::TakeBody() { return std::exchange(exchange_->reply.body, {}); }

std::optional<std::string> HttpTransfer::Header(std::string_view name) const {
  return status() == 0 ? std::nullopt : exchange_->Header(std::string(name));
}

// With 50 of 200 bytes received this is 0.25. A transfer that failed keeps the fraction it had
// reached, and a success is 1 even without a known length.
float HttpTransfer::progress() const {
  if (succeeded()) return 1;
  const uint64_t length = contentLength().value_or(0);
  return length == 0 ? 0 : std::min(1.f, static_cast<float>(receivedBytes()) / static_cast<float>(length));
}

}  // namespace engine
