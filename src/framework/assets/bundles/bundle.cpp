/*
 * Opens archives in three ways: at once, on another thread, or by download. The two slower kinds
 * stay at Init until Load is called, then at LoadAssetBundle until isDone, which has to be polled,
 * sees the result and takes the archive. Hurry cuts this short for a file, but not for a download.
 * Read answers nothing while no archive is open.
 */
#include "framework/assets/bundles/bundle.h"

#include "engine/engine.h"
#include "engine/io/digest.h"
#include "engine/task/off_thread.h"
#include "framework/assets/utility.h"

namespace game {

std::optional<std::string> Bundle::Read(const std::string& path) const {
  return archive_ ? archive_->Read(path) : std::nullopt;
}

void Bundle::Load() {
  archive_ = ZipReader::Open(name);
  if (!archive_) FailToOpen();
}

void Bundle::Unload() {
  ReleaseDependencies();
  archive_.reset();
  Asset::Unload();
}

void Bundle::ReleaseDependencies() {
  // The list is emptied first, so each dependency is released once even though both the sweep and
  // Unload may come here.
  for (const BundlePtr& dependency : std::exchange(dependencies, {})) dependency->Release();
}

void BundleAsync::Load() {
  // A missing file goes straight to Loaded with an error, so nobody waits for it.
  loadState_ = IsFile(name) ? LoadState::LoadAssetBundle : LoadState::Loaded;
  if (loadState_ == LoadState::Loaded) FailToOpen();
}

bool BundleAsync::isDone() {
  // Init means that it is still waiting for its turn. The other states, Unload included, count as
  // done.
  if (loadState_ != LoadState::LoadAssetBundle) return loadState_ != LoadState::Init;
  // A large archive's directory takes a few milliseconds to read, too long for one of the loading frames.
  if (!opening_.valid()) {
    opening_ = StartOffThread([path = name] { return ZipReader::Open(path); });
  }
  if (opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  archive_ = opening_.get();
  loadState_ = LoadState::Loaded;
  return true;
}

void BundleAsync::Unload() {
  // An opening under way is not wanted any more.
  opening_ = {};
  Bundle::Unload();
}

void BundleAsync::Hurry() {
  // The loader's queue may still hold this bundle, but skips it once its state is no longer Init.
  if (loadState_ == LoadState::Init) Load();
  if (loadState_ != LoadState::LoadAssetBundle) return;
  // If the opening has begun, this blocks until it ends instead of reading the directory twice.
  archive_ = opening_.valid() ? opening_.get() : ZipReader::Open(name);
  loadState_ = LoadState::Loaded;
}

void WebBundle::Load() {
  // A copy in the cache saves the download. Without a hash there is no cache file to look for.
  if (!hash_.empty()) archive_ = ZipReader::Open(cacheFile());
  if (!archive_) request_.emplace(name);
  loadState_ = archive_ ? LoadState::Loaded : LoadState::LoadAssetBundle;
}

bool WebBundle::isDone() {
  if (loadState_ != LoadState::LoadAssetBundle) return loadState_ != LoadState::Init;
  if (!request_ || !request_->done()) return false;
  loadState_ = LoadState::Loaded;
  std::optional<std::string> body = request_->TakeBody();
  body ? Keep(std::move(*body)) : Fail(request_->error());
  return true;
}

void WebBundle::Keep(std::string body) {
  // A stale copy from a server would stay in the cache for good, under the new one's hash.
  const bool cached = !hash_.empty() && Sha256Hex(body).starts_with(hash_) &&
                      !WriteAtomically(Engine::Instance().storage(), cacheFile(), body);
  archive_ = cached ? ZipReader::Open(cacheFile()) : ZipReader::FromBytes(std::move(body));
}

float WebBundle::progress() const {
  if (request_) return request_->progress();
  return archive_ ? 1 : 0;
}

void WebBundle::Unload() {
  request_.reset();
  Bundle::Unload();
}

std::filesystem::path WebBundle::cacheFile() const {
  // Named by hash, so a changed bundle gets a new file and does not meet the old one.
  return Engine::Instance().dataFolder() / "BundleCache" / hash_;
}

}  // namespace game
