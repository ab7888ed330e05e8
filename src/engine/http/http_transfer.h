#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class CurlExchange;

enum class HttpError {
  None,
  // The server answered in full, with a status outside 200 to 299.
  Status,
  // The address, or one that it redirected to, is malformed or not allowed.
  Address,
  Network,
  Certificate,
  Timeout,
  TooLarge,
  // The transport went away first.
  Aborted,
};

// One request and its reply, which changes only while the transport is polled. Dropping it aborts the
// request. It may outlive the transport. After being moved from it may only be assigned or dropped.
class HttpTransfer {
 public:
  HttpTransfer(HttpTransfer&&) noexcept;
  HttpTransfer& operator=(HttpTransfer&&) noexcept;
  ~HttpTransfer();

  bool done() const;
  bool succeeded() const { return done() && error() == HttpError::None; }
  HttpError error() const;
  // For the log; empty while there is no error.
  const std::string& errorText() const;

  // 0 until the reply begins, and known before any of its body is. Redirects are never seen here.
  int status() const;
  // The name may be in any case.
  std::optional<std::string> Header(std::string_view name) const;
  std::optional<uint64_t> contentLength() const;

  uint64_t receivedBytes() const;
  // From 0 to 1. It stays at 0 until the end when the server names no length.
  float progress() const;
  // What has arrived and was not yet taken. With an error status, that is the server's error page.
  const std::string& body() const;
  std::string TakeBody();

 private:
  friend class HttpTransport;
  explicit HttpTransfer(std::unique_ptr<CurlExchange> exchange);

  std::unique_ptr<CurlExchange> exchange_;
};

}  // namespace engine
