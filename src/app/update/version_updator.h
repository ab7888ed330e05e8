#pragma once

#include <string>

#include "framework/common.h"

namespace game {

// Downloads the code patch of a version, checks it against the digest that the server announced, and leaves
// it in the version folder for the code loader to start next time.
class VersionUpdator final : public Object {
 public:
  static VersionUpdator& Instance();

  // The version being prepared.
  std::string updateVersion;
  // The package's address, with the version in place of {0}.
  std::string zipPath;

  // Answers PreparePatch.
  Task<int> CheckUpdate(std::string versionUrlRoot, std::string version);
  // 1 when the patch is in place for the next start, 0 on any failure. The patch that works now stays
  // until its successor has been unpacked and accepted by the code loader.
  Task<int> PreparePatch();
  void Restart();

  // Deletes a folder and everything in it, following no link; a failure is logged and ends it there.
  static void DeleteDirectory(const std::string& folder);
  // The version folder, inside the data folder.
  static std::string savePath();
  // Where code compiled from an earlier patch would be kept; it must not outlive the patch.
  static std::string codeCachePath();

 private:
  Task<std::optional<std::string>> Download(std::string url);
  bool Unpack(std::string package, const std::string& folder);
};

}  // namespace game
