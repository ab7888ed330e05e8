#include "content_builder/core/cache.h"

#include <fmt/format.h>

#include "content_builder/core/files.h"
#include "engine/io/digest.h"
#include "engine/io/file.h"

namespace content {

std::string Cache::Get(std::string_view recipe, std::string_view input,
                       const std::function<std::string()>& make) const {
  const std::string hash = engine::Sha256Hex(fmt::format("{}\n{}", recipe, input));
  const std::filesystem::path file = folder_ / hash.substr(0, 2) / hash.substr(2);
  // Entries are not synced, so a power cut can leave one empty.
  if (auto kept = engine::ReadFile(file); kept && !kept->empty()) return std::move(*kept);
  std::string made = make();
  ReplaceFile(file, made);
  return made;
}

}  // namespace content
