#pragma once

#include <future>

#include "framework/assets/bundles/bundle.h"

namespace game {

// An asset in a bundle, which it keeps open. It is loaded before Load returns, unless its bundle has to be
// downloaded.
class BundleAsset : public Asset {
 public:
  BundleAsset(std::string path, std::type_index type, std::string assetBundleName)
      : Asset(std::move(path), type), assetBundleName(std::move(assetBundleName)) {}

  const std::string assetBundleName;

  const BundlePtr& bundle() const { return bundle_; }
  bool isDone() override;
  float progress() const override;
  void Load() override;
  void Unload() override;

 protected:
  void LoadInBackground();
  // Throws std::runtime_error for malformed content.
  virtual void Decode(std::string content);

 private:
  bool BundlesReady() const;
  const Bundle* FindFailedBundle() const;
  void Read();
  bool TakeDecoded();

  BundlePtr bundle_;
  bool inBackground_ = false;
  // The asset list, which is large and touches nothing shared, is decoded on another thread.
  std::future<std::shared_ptr<const Resource>> decoding_;
};

class BundleAssetAsync final : public BundleAsset {
 public:
  using BundleAsset::BundleAsset;

  void Load() override { LoadInBackground(); }
};

}  // namespace game
