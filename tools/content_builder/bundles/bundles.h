#pragma once

#include "content_builder/core/context.h"

namespace content {

// Packs assets into the files of AssetBundles/Android/: the bundles, the two manifests and versions.txt.
Files PackBundles(const Files& assets);

}  // namespace content
