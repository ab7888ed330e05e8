/*
 * Loads an asset by fetching its name as a URL. Load starts the request, and nothing moves on
 * until isDone is polled: the poll that finds the request finished also takes the body and turns
 * it into the asset, text or bytes.
 */
#include "framework/assets/web_asset.h"

#include "engine/audio/sound.h"
#include "engine/render/sprite.h"

namespace game {

void WebAsset::Load() {
  request_.emplace(name);
  loadState_ = LoadState::LoadAsset;
}

bool WebAsset::isDone() {
  if (loadState_ != LoadState::LoadAsset) return loadState_ != LoadState::Init;
  if (!request_ || !request_->done()) return false;
  // Leaving LoadAsset makes later polls return at the top, so the body is taken once.
  loadState_ = LoadState::Loaded;
  std::optional<std::string> body = request_->TakeBody();
  body ? Keep(std::move(*body)) : Fail(request_->error());
  return true;
}

void WebAsset::Keep(std::string body) {
  if (assetType == typeid(Sprite)) {
    asset = Sprite::FromDownload(std::move(body));
    if (!asset) Fail("not a picture");
  } else if (assetType == typeid(Sound)) {
    asset = std::make_shared<Sound>(name, std::move(body));
  } else {
    (assetType == typeid(TextAsset) ? text : bytes) = std::move(body);
  }
}

void WebAsset::Unload() {
  request_.reset();
  Asset::Unload();
}

}  // namespace game
