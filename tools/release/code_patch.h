#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace release {

// One build of the game library, for one CPU.
struct CodeLibrary {
  std::string abi;
  std::filesystem::path file;
};

// Writes the code patch of `version` into the release folder: "VersionPatch_<version>.zip", holding one
// "lib_<abi>_<library file name>.zip" per library, and beside it "VersionPatch_<version>.sha256" with the
// package's digest, which the server announces with the version. Answers the digest. Throws
// std::runtime_error when the version is not a version text, a library cannot be read or the folder cannot be
// written.
std::string WriteCodePatch(const std::filesystem::path& releaseFolder, const std::string& version,
                           const std::vector<CodeLibrary>& libraries);

}  // namespace release
