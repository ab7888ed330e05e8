#include "app/update/zip_helper.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/io/zip.h"

namespace game {
namespace {

bool Extract(const std::optional<engine::ZipReader>& zip, std::string folder, const std::string& password,
             bool overwrite) {
  if (!password.empty()) {
    engine::LogWarning("Archives with a password cannot be read");
    return false;
  }
  if (!zip) {
    engine::LogWarning("The archive is damaged");
    return false;
  }
  if (folder.empty()) folder = ".";
  if (!folder.ends_with('/')) folder += '/';
  return zip->ExtractTo(folder, overwrite);
}

}  // namespace

bool ZipHelper::UnZip(const std::string& zipPath, std::string folder, const std::string& password,
                      bool overwrite) {
  return Extract(engine::ZipReader::Open(zipPath), std::move(folder), password, overwrite);
}

bool ZipHelper::UnZipBytes(std::string bytes, std::string folder, const std::string& password,
                           bool overwrite) {
  return Extract(engine::ZipReader::FromBytes(std::move(bytes)), std::move(folder), password, overwrite);
}

}  // namespace game
