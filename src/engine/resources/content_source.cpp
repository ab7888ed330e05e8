/*
 * Reads loose files below one folder, and nothing for paths that IsSafeRelativePath rejects.
 */
#include "engine/resources/content_source.h"

#include "engine/io/file.h"

namespace engine {

std::optional<std::string> FolderSource::Read(const std::string& path) {
  return IsSafeRelativePath(path) ? ReadFile(folder_ / path) : std::nullopt;
}

}  // namespace engine
