#include "release/content_release.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/io/file.h"
#include "engine/io/storage.h"

namespace release {
namespace {

constexpr char kList[] = "versions.txt";

std::filesystem::path BundleFolder(const std::filesystem::path& base) {
  return base / "AssetBundles" / kPlatform;
}

// The names that the list holds, read as the device reads it: a line without ':' is skipped.
std::vector<std::string> ListedNames(const std::string& list) {
  std::vector<std::string> names;
  size_t start = 0;
  while (start < list.size()) {
    size_t end = list.find('\n', start);
    if (end == std::string::npos) end = list.size();
    std::string line = list.substr(start, end - start);
    if (line.ends_with('\r')) line.pop_back();
    if (const size_t colon = line.find(':'); colon != std::string::npos)
      names.push_back(line.substr(0, colon));
    start = end + 1;
  }
  return names;
}

}  // namespace

bool IsVersionText(const std::string& version) {
  return !version.empty() && version.front() != '.' && version.back() != '.' &&
         version.find("..") == std::string::npos &&
         std::ranges::all_of(version, [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
}

std::filesystem::path ContentFolder(const std::filesystem::path& root, const std::string& version) {
  return BundleFolder(root / version);
}

std::vector<std::filesystem::path> PackContent(const std::filesystem::path& content,
                                               const std::filesystem::path& root,
                                               const std::string& version) {
  if (!IsVersionText(version)) throw std::runtime_error(fmt::format("'{}' is not a version", version));
  const std::filesystem::path from = BundleFolder(content);
  const std::optional<std::string> list = engine::ReadFile(from / kList);
  if (!list) throw std::runtime_error(fmt::format("{} cannot be read", (from / kList).string()));

  std::map<std::string, std::string> files = {{kList, *list}};
  std::vector<std::string> names = ListedNames(*list);
  names.emplace_back(kPlatform);
  for (const std::string& name : names) {
    if (!engine::IsSafeRelativePath(name))
      throw std::runtime_error(fmt::format("{} names '{}', which leaves the folder", kList, name));
    std::optional<std::string> bytes = engine::ReadFile(from / name);
    if (!bytes) throw std::runtime_error(fmt::format("the bundle {} cannot be read", (from / name).string()));
    files[name] = std::move(*bytes);
  }

  const std::filesystem::path to = ContentFolder(root, version);
  engine::DiskStorage disk;
  std::vector<std::filesystem::path> written;
  for (const auto& [name, bytes] : files) {
    if (const std::error_code error = engine::WriteAtomically(disk, to / name, bytes))
      throw std::runtime_error(
          fmt::format("{} cannot be written: {}", (to / name).string(), error.message()));
    written.push_back(to / name);
  }
  return written;
}

}  // namespace release
