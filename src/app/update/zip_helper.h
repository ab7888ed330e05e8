#pragma once

#include <string>

namespace game {

// Unpacks the archives of a code patch. An entry that is absolute, climbs out of the target folder or passes
// through a link in it fails the whole extraction before anything is written; a damaged archive fails it too.
class ZipHelper {
 public:
  // An empty folder is the current one. Archives carry no password here, so any other than "" fails.
  static bool UnZip(const std::string& zipPath, std::string folder, const std::string& password,
                    bool overwrite);
  static bool UnZipBytes(std::string bytes, std::string folder, const std::string& password, bool overwrite);
};

}  // namespace game
