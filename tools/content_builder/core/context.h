#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>

#include "content_builder/core/cache.h"
#include "content_builder/core/element.h"

namespace content {

// Bytes by path.
using Files = std::map<std::string, std::string>;

// What a step of the build works with. See also ParallelFor, RunProgram, ReadFile and ContentError.
class Context {
 public:
  Context(std::filesystem::path source, std::filesystem::path cache, std::filesystem::path levels = {})
      : source_(std::move(source)), cache_(std::move(cache)), levels_(std::move(levels)) {}

  // The content folder.
  const std::filesystem::path& source() const { return source_; }
  const Cache& cache() const { return cache_; }
  // Where the level generator left the level tables; empty for none.
  const std::filesystem::path& levels() const { return levels_; }

  // Adds an asset at a path below Assets/Res, from any thread. A path that is taken or unsafe is a fault of
  // `origin`, the source of the asset. Nothing reaches the disk until every step has succeeded.
  void Write(const std::string& path, std::string bytes, const Location& origin = {});
  // By full path ("Assets/Res/...").
  const Files& assets() const { return assets_; }

 private:
  std::filesystem::path source_;
  Cache cache_;
  std::filesystem::path levels_;
  std::mutex mutex_;
  Files assets_;
  std::map<std::string, Location> origins_;
};

}  // namespace content
