#pragma once

#include "framework/assets/asset.h"
#include "framework/assets/web_request.h"

namespace game {

// A path that is a URL. The type asked for decides what becomes of the body.
class WebAsset final : public Asset {
 public:
  using Asset::Asset;

  bool isDone() override;
  float progress() const override { return request_ ? request_->progress() : 0; }
  void Load() override;
  void Unload() override;

 private:
  void Keep(std::string body);

  std::optional<WebRequest> request_;
};

}  // namespace game
