/*
 * Collects the assets of the steps in memory and refuses paths that are unsafe or taken.
 */
#include "content_builder/core/context.h"

#include "engine/io/file.h"

namespace content {

void Context::Write(const std::string& path, std::string bytes, const Location& origin) {
  // Without an origin, the content folder is blamed.
  const Location where = origin.file ? origin : Location::Of(source_);
  if (!engine::IsSafeRelativePath(path)) where.Fail("'{}' is not a path below Assets/Res", path);
  // The lock spans both maps. The emplace tests and claims the path in one go, so the second of
  // two writers fails and learns who was first.
  const std::lock_guard lock(mutex_);
  const auto [first, added] = origins_.emplace(path, where);
  if (!added) where.Fail("{} is already written by {}", path, first->second.ToString());
  assets_["Assets/Res/" + path] = std::move(bytes);
}

}  // namespace content
