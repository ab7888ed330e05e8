#pragma once

#include <filesystem>

namespace content {

struct BuildFolders {
  std::filesystem::path source;
  std::filesystem::path out;
  std::filesystem::path cache;
  // first.json and firstBackup.json as the level generator made them; without it the tables are empty.
  std::filesystem::path levels;
};

struct BuildSummary {
  size_t files = 0;
  size_t written = 0;
  size_t removed = 0;
};

// Brings Assets/ and AssetBundles/ in the out folder up to date. A fault in the sources leaves both as they
// were.
BuildSummary Build(const BuildFolders& folders);

}  // namespace content
