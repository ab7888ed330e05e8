#pragma once

#include <filesystem>
#include <string>

#include "support/temp_folder.h"

namespace test {

// A release as the release tools lay it out, for the game's own server to offer.
class ReleaseMaker {
 public:
  // The built content of `version`, with `from` replaced by `to` in one layout of the ui bundle, so that a
  // player can tell the new content from the old.
  void PackContent(const std::string& version, const std::string& layout, const std::string& from,
                   const std::string& to) const;
  // The code patch of `version`, holding `library` for this machine. Answers the package.
  std::string PackCodePatch(const std::string& version, const std::filesystem::path& library) const;
  // A package of the test's own making, announced with `digest`.
  void PutPackage(const std::string& version, const std::string& package, const std::string& digest) const;

  const std::filesystem::path& root() const { return root_.path(); }

 private:
  TempFolder root_;
  TempFolder scratch_;
};

// Runs a command of the build's bin folder and fails the test if it fails.
void RunTool(const std::string& command);

}  // namespace test
