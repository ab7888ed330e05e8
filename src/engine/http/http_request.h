#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class HttpVerb { Get, Post, Head };

struct ByteRange {
  uint64_t first = 0;
  // Inclusive; without it, the range runs to the end.
  std::optional<uint64_t> last;
};

struct HttpRequest {
  // Only http and https are fetched, and a redirect never leads from https to http.
  std::string url;
  HttpVerb verb = HttpVerb::Get;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  // A server may ignore it and answer 200 with the whole file, in place of 206.
  std::optional<ByteRange> range;
  // Both run on real time, and zero means never. A stall is a time in which no byte moves.
  std::chrono::milliseconds timeout{0};
  std::chrono::milliseconds stallTimeout = std::chrono::seconds(30);
  // Counts the whole reply, also what was taken from it on the way.
  uint64_t maxBodySize = uint64_t{64} << 20;
};

}  // namespace engine
