#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sandbox {

// What the server saw of one request.
struct ReleaseRequest {
  std::string method;
  // Without the leading "/".
  std::string path;
  // The Range header as it came; empty when there was none.
  std::string range;
};

// What the next GET of a path meets.
struct ReleaseScript {
  // Without the leading "/"; empty for any path.
  std::string path;
  // The body breaks off after this many bytes.
  std::optional<uint64_t> cutAfter;
  // With a cut: the line stays open, silent, until the client drops it, as when a player kills the game
  // in mid-transfer.
  bool hold = false;
  // Answers the whole file with 200, as a server that does not do ranges would.
  bool ignoreRange = false;
  // Answers a ranged GET from this byte on, whatever the request asked, as a confused cache might.
  std::optional<uint64_t> answerFrom;
};

// Serves the files below a folder on a free loopback port, as a plain static web server does: GET and HEAD,
// with one byte range per request. A content release laid out by the release tool is updated from it.
class ReleaseServer {
 public:
  ReleaseServer();
  ~ReleaseServer();
  ReleaseServer(const ReleaseServer&) = delete;
  ReleaseServer& operator=(const ReleaseServer&) = delete;

  // Answers the root, "http://127.0.0.1:PORT/". Throws std::runtime_error when no port is free. A pace sends
  // every body at about that many bytes a second, as a slow line does; 0 sends at once.
  std::string Start(std::filesystem::path folder, uint64_t bytesPerSecond = 0);
  // Drops the lines that are still open.
  void Stop();
  // Empty while stopped.
  const std::string& url() const { return url_; }

  // Each script is met once, by the first GET that it fits, in the order they were given.
  void Script(ReleaseScript script);
  std::vector<ReleaseRequest> requests() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string url_;
};

}  // namespace sandbox
