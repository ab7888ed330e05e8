#pragma once

#include <filesystem>
#include <memory>

#include "engine/http/http_request.h"
#include "engine/http/http_transfer.h"

namespace engine {

struct CurlPool;

// Runs any number of transfers side by side, on one thread, without ever waiting for the network.
class HttpTransport {
 public:
  // Certificates are always checked: against the system's authorities, or against those in `caFile` alone.
  explicit HttpTransport(std::filesystem::path caFile = {});
  // Transfers that still run end with HttpError::Aborted.
  ~HttpTransport();

  // Every failure, even a bad address, is reported through the transfer.
  [[nodiscard]] HttpTransfer Start(HttpRequest request);
  // Call once a frame.
  void Poll();
  bool busy() const;

 private:
  std::filesystem::path caFile_;
  std::unique_ptr<CurlPool> pool_;
};

}  // namespace engine
