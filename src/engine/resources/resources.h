#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/current.h"
#include "engine/resources/content_source.h"
#include "engine/resources/resource.h"

namespace engine {

// Turns content paths into resources. The extension decides the kind: .png is a Sprite, .figure a
// FigureAsset, .ui a Layout, .mp3 a Sound, and anything else a TextAsset. A resource is shared while anybody
// holds it.
class Resources : public Current<Resources> {
 public:
  // Sources are asked newest first.
  void Mount(std::shared_ptr<ContentSource> source) { sources_.insert(sources_.begin(), std::move(source)); }
  void Unmount(const ContentSource& source);
  // After an update of the content: later loads read afresh, while holders keep what they have.
  void ForgetLoaded() { loaded_.clear(); }

  std::optional<std::string> Read(const std::string& path) const;

  // Null when no source has the path. Content that is there but malformed throws std::runtime_error.
  std::shared_ptr<const Resource> Load(const std::string& path);
  // The same, for a caller that has the bytes at hand.
  std::shared_ptr<const Resource> Load(const std::string& path, std::string bytes);

  // Throws std::runtime_error when there is no such T.
  template <class T>
  std::shared_ptr<const T> Require(const std::string& path) {
    auto resource = std::dynamic_pointer_cast<const T>(Load(path));
    if (!resource) ThrowMissing(path);
    return resource;
  }

 private:
  [[noreturn]] static void ThrowMissing(const std::string& path);
  std::shared_ptr<const Resource> FindLoaded(const std::string& path) const;

  std::vector<std::shared_ptr<ContentSource>> sources_;
  std::unordered_map<std::string, std::weak_ptr<const Resource>> loaded_;
  std::unordered_map<std::string, bool> decoding_;
};

}  // namespace engine
