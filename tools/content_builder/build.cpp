/*
 * Runs the steps in order on one shared Context, packs the assets they leave there into bundles,
 * and then publishes both sets. Packing comes before the first Publish, so a failure in it, too,
 * leaves the output alone.
 */
#include "content_builder/build.h"

#include "content_builder/art/art_step.h"
#include "content_builder/bundles/bundles.h"
#include "content_builder/core/context.h"
#include "content_builder/core/files.h"
#include "content_builder/layouts/layouts_step.h"
#include "content_builder/sounds/sounds_step.h"
#include "content_builder/tables/tables_step.h"

namespace content {
namespace {

namespace fs = std::filesystem;

// Each turns one kind of source into assets.
constexpr void (*kSteps[])(Context&) = {
    BuildArt,
    BuildLayouts,
    BuildTables,
    BuildSounds,
};

// Climbs from the file to its parents until a folder still holds something, which makes fs::remove
// fail. `path` is relative, so it runs empty before `out` itself could be removed.
void RemoveWithEmptiedFolders(const fs::path& out, fs::path path) {
  std::error_code notEmpty;
  while (!path.empty() && fs::remove(out / path, notEmpty)) path = path.parent_path();
}

// Makes one folder of the output hold exactly these files.
void Publish(const Files& files, const fs::path& out, const fs::path& folder, BuildSummary& summary) {
  // Stale files go first, so that a name that used to be a folder can become a file.
  for (const fs::path& file : FilesBelow(out / folder)) {
    const fs::path path = file.lexically_relative(out);
    if (files.contains(path)) continue;
    RemoveWithEmptiedFolders(out, path);
    ++summary.removed;
  }
  for (const auto& [path, bytes] : files) summary.written += UpdateFile(out / path, bytes);
  summary.files += files.size();
}

}  // namespace

BuildSummary Build(const BuildFolders& folders) {
  Context context(folders.source, folders.cache, folders.levels);
  for (const auto step : kSteps) step(context);
  const Files bundles = PackBundles(context.assets());
  BuildSummary summary;
  Publish(context.assets(), folders.out, "Assets", summary);
  Publish(bundles, folders.out, "AssetBundles", summary);
  return summary;
}

}  // namespace content
