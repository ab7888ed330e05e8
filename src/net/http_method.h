#pragma once

namespace game {

// How a request goes out: a form POST, a query string, or scrambled gzip JSON.
enum class HttpMethod { POST = 0, GET = 1, SAFE_POST = 2 };

// Result codes of a delivered request; the server's own codes pass through unchanged.
struct ResponseCode {
  static constexpr int OK = 0;
  // Every failure of the transport, the time-out and an unreadable reply.
  static constexpr int TIMEOUT = -1;
};

}  // namespace game
