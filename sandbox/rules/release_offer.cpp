/*
 * Scans a release folder for digest files and offers the one with the highest version number. The
 * file name gives the version, Number turns it into a comparable figure, and DigestIn supplies the
 * digest. A file that fails any of these steps is passed over, so one bad entry does not hide the
 * others.
 */
#include "sandbox/rules/release_offer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <regex>

namespace sandbox {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// The game compares versions by their digits with the dots taken out.
std::optional<long long> Number(std::string version) {
  std::erase(version, '.');
  long long number = 0;
  const auto [end, error] = std::from_chars(version.data(), version.data() + version.size(), number);
  // An empty text, a leftover character or a figure too large for long long gives nothing; 1.0.12
  // reads as 1012.
  if (version.empty() || error != std::errc() || end != version.data() + version.size()) return std::nullopt;
  return number;
}

std::string DigestIn(const fs::path& file) {
  std::ifstream in(file);
  std::string digest;
  in >> digest;
  static const std::regex hex("[0-9a-fA-F]{64}");
  return std::regex_match(digest, hex) ? digest : std::string();
}

}  // namespace

std::optional<json> ReleaseOffer(const fs::path& releaseFolder, const std::string& root) {
  static const std::regex name(R"(VersionPatch_([0-9.]+)\.sha256)");
  std::optional<json> newest;
  long long newestNumber = -1;
  std::error_code error;
  // A folder that cannot be opened sets error instead of throwing, and the loop then has no
  // entries.
  for (const fs::directory_entry& entry : fs::directory_iterator(releaseFolder, error)) {
    std::smatch match;
    const std::string file = entry.path().filename().string();
    if (!std::regex_match(file, match, name)) continue;
    const std::string version = match[1];
    const auto number = Number(version);
    const std::string digest = DigestIn(entry.path());
    if (!number || *number <= newestNumber || digest.empty() ||
        !fs::exists(releaseFolder / ("VersionPatch_" + version + ".zip"))) {
      continue;
    }
    newestNumber = *number;
    newest = json{{"asset", version}, {"root", root}, {"sha256", digest}};
  }
  return newest;
}

}  // namespace sandbox
