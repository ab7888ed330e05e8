#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/resources/resource.h"
#include "engine/task/wait.h"
#include "framework/common.h"

namespace game {

// Counts the holders that want something kept loaded.
class Reference {
 public:
  void Retain() { ++refCount_; }
  void Release() { --refCount_; }
  bool IsUnused() const { return refCount_ <= 0; }
  int refCount() const { return refCount_; }

 private:
  int refCount_ = 0;
};

enum class LoadState { Init, LoadAssetBundle, LoadAsset, Loaded, Unload };

// The loader's handle on one path. This plain kind stands for a path that nothing holds: it is done at once
// and has no object.
class Asset : public Reference, public std::enable_shared_from_this<Asset> {
 public:
  Asset(std::string name, std::type_index assetType) : name(std::move(name)), assetType(assetType) {}
  virtual ~Asset() = default;

  // An asset's full path, or a bundle's file or URL.
  const std::string name;
  const std::type_index assetType;
  // Null until it is loaded, and when that fails.
  std::shared_ptr<const Resource> asset;
  // The body of a URL that is neither picture nor sound: `text` if a TextAsset was asked for.
  std::string text;
  std::string bytes;
  // Raised by the first sweep that finds the handle done, and then emptied.
  Signal<Asset&> completed;

  LoadState loadState() const { return loadState_; }
  const std::optional<std::string>& error() const { return error_; }
  // Asking also moves the load along.
  virtual bool isDone() { return true; }
  virtual float progress() const { return 1; }
  Until WhenDone();

  template <class T>
  std::shared_ptr<const T> As() const {
    return std::dynamic_pointer_cast<const T>(asset);
  }

  // For the loader. Update answers whether the handle is still busy.
  virtual void Load() {}
  virtual void Unload();
  bool Update();

 protected:
  void Fail(std::string error);

  LoadState loadState_ = LoadState::Init;

 private:
  std::optional<std::string> error_;
};

using AssetPtr = std::shared_ptr<Asset>;

}  // namespace game
