/*
 * Holds the record as one shared map in memory and mirrors it in a text file with a path=version
 * line for each entry. Load replaces the map with what the file holds, Set and Clear change memory
 * alone, and Save writes the whole map back, so a change outlasts the process only once Save has
 * succeeded.
 */
#include "framework/assets/update/versions.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/io/storage.h"
#include "framework/assets/utility.h"
#include "framework/common.h"

namespace game {
namespace {

struct Record {
  std::map<std::string, std::string> data;
};

std::string RecordFile() { return Utility::GetRelativePath4Update(Versions::versionFile); }

}  // namespace

void ForEachLine(std::string_view text, const std::function<void(std::string_view)>& line) {
  while (!text.empty()) {
    const size_t end = std::min(text.find('\n'), text.size());
    std::string_view one = text.substr(0, end);
    if (one.ends_with('\r')) one.remove_suffix(1);
    line(one);
    // A last line without "\n" needs the min: for "a=1" end is 3, and removing end + 1 = 4
    // characters would be undefined.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
}

std::map<std::string, std::string>& Versions::data() { return Singleton<Record>().data; }

void Versions::Load() {
  data().clear();
  const engine::StoredFile file = Engine::Instance().storage().Read(RecordFile());
  // The map is already empty here, so a file that cannot be read leaves no old entries behind.
  if (file.error) return;
  ForEachLine(file.bytes, [](std::string_view line) {
    const size_t split = line.find(splitKey);
    if (split == std::string_view::npos) return;
    const std::string_view rest = line.substr(split + 1);
    // The first line for a path wins, and a second '=' ends the version: "a=1=2" gives "1".
    data().try_emplace(std::string(line.substr(0, split)), rest.substr(0, rest.find(splitKey)));
  });
}

bool Versions::Save() {
  std::string text;
  for (const auto& [path, version] : data()) text += fmt::format("{}{}{}\n", path, splitKey, version);
  return !engine::WriteAtomically(Engine::Instance().storage(), RecordFile(), text);
}

std::optional<std::string> Versions::Get(const std::string& path) {
  const auto found = data().find(path);
  return found == data().end() ? std::nullopt : std::optional(found->second);
}

void Versions::Set(const std::string& path, const std::string& version) { data()[path] = version; }

void Versions::Clear() { data().clear(); }

}  // namespace game
