#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/http/http_transfer.h"

namespace game {

bool IsUrl(std::string_view location);

// Fetches an http, https or file URL; any other ends with an error. Dropping it aborts it.
class WebRequest {
 public:
  explicit WebRequest(const std::string& url);

  bool done() const { return !transfer_ || transfer_->done(); }
  float progress() const { return transfer_ ? transfer_->progress() : 1; }
  // Once it is done: nothing if it failed, and then error() says why.
  std::optional<std::string> TakeBody();
  std::string error() const { return transfer_ ? transfer_->errorText() : "the file cannot be read"; }

 private:
  std::optional<engine::HttpTransfer> transfer_;
  std::optional<std::string> file_;
};

}  // namespace game
