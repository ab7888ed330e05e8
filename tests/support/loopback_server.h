#pragma once

#include <httplib.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace test {

// A real web server on a free loopback port, for as long as the object lives. Handlers run on its threads.
class LoopbackServer {
 public:
  using Routes = std::function<void(httplib::Server&)>;

  explicit LoopbackServer(const Routes& addRoutes);
  // Speaks TLS, with a fresh self-signed certificate for `certifiedAddress` that it writes to `caFile`.
  LoopbackServer(const Routes& addRoutes, const std::filesystem::path& caFile,
                 const std::string& certifiedAddress = "127.0.0.1");
  // Waits for running handlers.
  ~LoopbackServer();

  // `path` begins with "/".
  std::string Url(std::string_view path = "/") const { return origin_ + std::string(path); }

 private:
  void Listen(const Routes& addRoutes, std::string_view scheme);

  std::unique_ptr<httplib::Server> server_;
  std::string origin_;
  std::thread thread_;
};

}  // namespace test
