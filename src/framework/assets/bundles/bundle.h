#pragma once

#include <future>
#include <vector>

#include "engine/io/zip.h"
#include "framework/assets/asset.h"
#include "framework/assets/web_request.h"

namespace game {

class Bundle;
using BundlePtr = std::shared_ptr<Bundle>;

// An archive of assets in a file. Only its directory is in memory; an asset is read when it is asked for.
class Bundle : public Asset {
 public:
  explicit Bundle(std::string location) : Asset(std::move(location), typeid(ZipReader)) {}

  // Indirect ones too. Each is retained for as long as it is listed here.
  std::vector<BundlePtr> dependencies;

  // Null until it is open, and when that fails.
  const ZipReader* assetBundle() const { return archive_ ? &*archive_ : nullptr; }
  std::optional<std::string> Read(const std::string& path) const;

  void Load() override;
  void Unload() override;
  // For a caller that cannot wait: opens it now, out of turn. Only a download cannot be hurried.
  virtual void Hurry() {}
  void ReleaseDependencies();

 protected:
  void FailToOpen() { Fail(name + " LoadFromFile failed."); }

  std::optional<ZipReader> archive_;
};

// Opens when the loader has a slot for it, reading its directory on another thread.
class BundleAsync final : public Bundle {
 public:
  using Bundle::Bundle;

  bool isDone() override;
  float progress() const override { return loadState_ == LoadState::Loaded ? 1 : 0; }
  void Load() override;
  void Unload() override;
  void Hurry() override;

 private:
  std::future<std::optional<ZipReader>> opening_;
};

// A bundle at a URL. Given its hash, it is downloaded once and then kept in the data folder.
class WebBundle final : public Bundle {
 public:
  WebBundle(std::string url, std::string hash) : Bundle(std::move(url)), hash_(std::move(hash)) {}

  bool isDone() override;
  float progress() const override;
  void Load() override;
  void Unload() override;

 private:
  std::filesystem::path cacheFile() const;
  void Keep(std::string body);

  std::string hash_;
  std::optional<WebRequest> request_;
};

}  // namespace game
