/*
 * Moves staged files into place in a way that can be repeated after a kill. Run first writes a
 * marker that holds the moves and the new list; Finish then renames the files, writes the list and
 * removes the marker. FinishBrokenOff looks for a marker left behind and puts it through the same
 * Finish. Both answer an empty string on success, or when no marker is found, and a message
 * otherwise.
 */
#include "framework/assets/update/move_in.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <tuple>

#include "engine/engine.h"
#include "engine/io/storage.h"
#include "framework/assets/update/assets_updator.h"
#include "framework/assets/utility.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

engine::Storage& storage() { return engine::Engine::Instance().storage(); }

std::string Marker() { return Utility::GetRelativePath4Update(MoveIn::markerFile); }

fs::path UpdatedFolder() { return fs::path(Utility::updatePath()).parent_path(); }

// Every step may have been done already by the run that was killed.
std::string Finish(const json& record) {
  for (const json& move : record.at("moves")) {
    const std::string from = move.at(0);
    const std::string to = move.at(1);
    std::error_code ignored;
    // If a kill came after the first of three moves, the repeat skips that one, whose source is
    // gone, and renames the other two.
    if (!fs::exists(from, ignored)) continue;
    fs::create_directories(fs::path(to).parent_path(), ignored);
    if (const std::error_code error = storage().Rename(from, to))
      return fmt::format("{} cannot be moved in: {}", to, error.message());
  }
  if (const std::error_code error = storage().SyncFolder(UpdatedFolder()))
    return fmt::format("{} cannot be synced: {}", UpdatedFolder().string(), error.message());
  // Written after the moves, so a rename that fails returns with the old list still in force.
  const std::string list = Utility::GetRelativePath4Update(AssetsUpdator::versionsTxt);
  if (const std::error_code error =
          engine::WriteAtomically(storage(), list, record.at("list").get<std::string>()))
    return fmt::format("{} cannot be written: {}", list, error.message());
  // Goes last: once the marker is gone, nothing is left from which to repeat the steps.
  if (const std::error_code error = storage().Remove(Marker()))
    return fmt::format("{} cannot be removed: {}", Marker(), error.message());
  return "";
}

}  // namespace

std::string MoveIn::Run(const std::vector<std::pair<std::string, std::string>>& moves,
                        const std::string& list) {
  json record = {{"moves", json::array()}, {"list", list}};
  for (const auto& [from, to] : moves) record["moves"].push_back({from, to});
  // Must be on disk before the first rename, or a kill between two renames would leave no record
  // of the rest.
  if (const std::error_code error = engine::WriteAtomically(storage(), Marker(), record.dump()))
    return fmt::format("{} cannot be written: {}", Marker(), error.message());
  return Finish(record);
}

std::string MoveIn::FinishBrokenOff() {
  const engine::StoredFile marker = storage().Read(Marker());
  if (marker.absent()) return "";
  if (marker.error) return fmt::format("{} cannot be read: {}", Marker(), marker.error.message());
  // With false as its last argument, parse answers a discarded value instead of throwing. The
  // contains tests come before [], which on a const object needs the key to exist.
  const json record = json::parse(marker.bytes, nullptr, false);
  if (record.is_discarded() || !record.contains("moves") || !record.contains("list") ||
      !record["moves"].is_array() || !record["list"].is_string()) {
    // Written atomically, so only a hand could have spoilt it; the next update starts afresh.
    std::ignore = storage().Remove(Marker());
    return Marker() + " is not a record of moves";
  }
  // The test above does not look inside the moves; a row with one element or with numbers throws
  // only in Finish.
  try {
    return Finish(record);
  } catch (const json::exception& error) {
    std::ignore = storage().Remove(Marker());
    return fmt::format("{} is not a record of moves: {}", Marker(), error.what());
  }
}

}  // namespace game
