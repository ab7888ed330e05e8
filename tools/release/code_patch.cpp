/*
 * Packs game libraries into one patch archive and writes it to the release folder with its SHA-256
 * digest. Each library is zipped alone under its file name, and these zips go into an outer
 * package. The libraries are read and packed before the first write, so one that cannot be read
 * leaves the folder untouched. Failures are thrown as exceptions.
 */
#include "release/code_patch.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/io/digest.h"
#include "engine/io/file.h"
#include "engine/io/storage.h"
#include "engine/io/zip.h"
#include "release/content_release.h"

namespace release {

namespace fs = std::filesystem;

namespace {

// For version "1.2.3" the two names are VersionPatch_1.2.3.zip and VersionPatch_1.2.3.sha256.
std::string PackageName(const std::string& version) { return fmt::format("VersionPatch_{}.zip", version); }
std::string DigestName(const std::string& version) { return fmt::format("VersionPatch_{}.sha256", version); }

// Turns the storage's error code into an exception, so a failed write stops the release step.
void Put(const fs::path& file, const std::string& bytes) {
  engine::DiskStorage disk;
  if (const std::error_code error = disk.Write(file, bytes))
    throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), error.message()));
}

}  // namespace

std::string WriteCodePatch(const fs::path& releaseFolder, const std::string& version,
                           const std::vector<CodeLibrary>& libraries) {
  // The version becomes a file name and the announcement.
  if (!IsVersionText(version)) throw std::runtime_error(fmt::format("'{}' is not a version", version));
  engine::ZipWriter package;
  for (const CodeLibrary& library : libraries) {
    const auto bytes = engine::ReadFile(library.file);
    if (!bytes) throw std::runtime_error("cannot read the game library " + library.file.string());
    // The folder is dropped from the name; builds of one library for several ABIs stay apart
    // through the ABI in the outer entry's name.
    const std::string name = library.file.filename().string();
    engine::ZipWriter archive;
    archive.Add(name, *bytes);
    // Compressed once inside; the package around it only stores.
    package.Add(fmt::format("lib_{}_{}.zip", library.abi, name), archive.Finish(),
                engine::ZipWriter::kStored);
  }
  const std::string bytes = package.Finish();
  // Taken over the same bytes that are written below, so it describes the outer package and not
  // the libraries in it.
  const std::string digest = engine::Sha256Hex(bytes);
  fs::create_directories(releaseFolder);
  Put(releaseFolder / PackageName(version), bytes);
  // Written after the package, so a failed package write leaves no new digest. The file ends with
  // a line break, while the returned digest has none.
  Put(releaseFolder / DigestName(version), digest + "\n");
  return digest;
}

}  // namespace release
