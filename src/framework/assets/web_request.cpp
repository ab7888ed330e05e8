/*
 * Reads file URLs on the spot in the constructor and gives every other URL to the engine's HTTP
 * client. Just one of file_ and transfer_ is therefore used, and a missing transfer marks the file
 * case.
 */
#include "framework/assets/web_request.h"

#include "engine/engine.h"
#include "engine/io/file.h"

namespace game {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr std::string_view kSchemes[] = {"http://", "https://", kFileScheme, "ftp://", "jar:file://"};

}  // namespace

bool IsUrl(std::string_view location) {
  return std::ranges::any_of(kSchemes, [&](std::string_view scheme) { return location.starts_with(scheme); });
}

WebRequest::WebRequest(const std::string& url) {
  if (url.starts_with(kFileScheme)) {
    file_ = engine::ReadFile(url.substr(kFileScheme.size()));
  } else {
    transfer_ = engine::Engine::Instance().http().Start({.url = url});
  }
}

std::optional<std::string> WebRequest::TakeBody() {
  if (!transfer_) return std::move(file_);
  return transfer_->succeeded() ? std::optional(transfer_->TakeBody()) : std::nullopt;
}

}  // namespace game
