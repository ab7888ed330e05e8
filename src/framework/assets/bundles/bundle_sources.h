#pragma once

#include <filesystem>
#include <vector>

#include "engine/io/zip.h"
#include "engine/resources/content_source.h"

namespace game {

// The bundles that ship with the game, for what is shown before the loader is initialised.
class BuiltInSource final : public engine::ContentSource {
 public:
  explicit BuiltInSource(const std::filesystem::path& contentFolder);

  std::optional<std::string> Read(const std::string& path) override;

 private:
  std::vector<engine::ZipReader> bundles_;
};

// The loader's bundles, through which a layout or a figure pulls in what it refers to.
class LoaderSource final : public engine::ContentSource {
 public:
  std::optional<std::string> Read(const std::string& path) override;
};

}  // namespace game
