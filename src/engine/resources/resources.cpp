/*
 * Finds a path's bytes in the mounted sources, decodes them by extension and remembers the result
 * through a weak pointer, which keeps nothing alive. Loading by path alone ends in the overload
 * that takes bytes, so decoding, the check for cycles and the record of what is loaded are in one
 * place.
 */
#include "engine/resources/resources.h"

#include <stdexcept>

#include "engine/animation/figure_asset.h"
#include "engine/audio/sound.h"
#include "engine/core/scoped_flag.h"
#include "engine/layout/layout.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

std::shared_ptr<const Resource> Decode(const std::string& path, std::string bytes) {
  if (path.ends_with(Sprite::kExtension)) return Sprite::FromPng(std::move(bytes));
  if (path.ends_with(FigureAsset::kExtension)) return std::make_shared<FigureAsset>(bytes);
  if (path.ends_with(Layout::kExtension)) return std::make_shared<Layout>(path, std::move(bytes));
  if (path.ends_with(Sound::kExtension)) return std::make_shared<Sound>(path, std::move(bytes));
  return std::make_shared<TextAsset>(std::move(bytes));
}

}  // namespace

void Resources::Unmount(const ContentSource& source) {
  std::erase_if(sources_, [&](const auto& mounted) { return mounted.get() == &source; });
}

std::optional<std::string> Resources::Read(const std::string& path) const {
  for (const auto& source : sources_) {
    // An empty file counts as found; only nullopt passes the question on to the next source.
    if (auto bytes = source->Read(path)) return bytes;
  }
  return std::nullopt;
}

std::shared_ptr<const Resource> Resources::Load(const std::string& path) {
  if (auto known = FindLoaded(path)) return known;
  std::optional<std::string> bytes = Read(path);
  return bytes ? Load(path, std::move(*bytes)) : nullptr;
}

std::shared_ptr<const Resource> Resources::Load(const std::string& path, std::string bytes) {
  if (auto known = FindLoaded(path)) return known;
  // Layouts can name each other as values, which would otherwise recurse until the stack ran out.
  bool& decoding = decoding_[path];
  if (decoding) throw std::runtime_error(path + " needs itself");
  // Decoding may load other paths and add entries to decoding_; the reference stays good, as an
  // unordered_map does not move its elements.
  const ScopedFlag flag(decoding);
  std::shared_ptr<const Resource> resource = Decode(path, std::move(bytes));
  loaded_[path] = resource;
  return resource;
}

std::shared_ptr<const Resource> Resources::FindLoaded(const std::string& path) const {
  const auto found = loaded_.find(path);
  // An expired entry locks to null, so it reads as not loaded and the next load overwrites it.
  return found == loaded_.end() ? nullptr : found->second.lock();
}

void Resources::ThrowMissing(const std::string& path) { throw std::runtime_error(path + " is missing"); }

}  // namespace engine
