/*
 * Checks channels.tsv and writes it as a single JSON file, with the channels in the order of the
 * rows. It goes into tables.files as finished text, not through AddConfig like the tables of the
 * other subjects.
 */
#include <nlohmann/json.hpp>

#include <algorithm>

#include "content_builder/core/text.h"
#include "content_builder/tables/compilers.h"

namespace content {
namespace {

constexpr std::string_view kDefaultChannel = "pubtest";

// Starts with all cells of the row as they stand, then replaces two of them: adType becomes a
// number of at least -1, and plugin becomes a list, so "a b" gives ["a", "b"].
Json Channel(const Row& row) {
  Json channel = row.cells;
  channel["adType"] = row.Int("adType", -1);
  channel["plugin"] = Split(row.TextOrEmpty("plugin"));
  return channel;
}

// Every feature must be playable on the channel that the game starts with.
void CheckDefault(const Tsv& channels) {
  const auto row =
      std::ranges::find(channels, kDefaultChannel, [](const Row& r) { return r.Text("channel"); });
  if (row == channels.end()) channels.Fail("the default channel {} is missing", kDefaultChannel);
  for (const char* id : {"adid", "adRewardid", "adInterId", "adNativeId", "wxid", "gameid"}) {
    if (row->TextOrEmpty(id).empty()) row->where.Fail("the default channel needs {}", id);
  }
  // Compares whole entries of the list, so a longer name that merely contains "wechat" does not
  // pass.
  if (std::ranges::count(Split(row->TextOrEmpty("plugin")), "wechat") == 0) {
    row->where.Fail("the default channel needs the plugin wechat");
  }
}

}  // namespace

void CompileChannels(const std::filesystem::path& folder, Tables& tables) {
  const Tsv channels(folder / "channels.tsv",
                     {"channel", "applicationId", "app_name", "umid", "market", "adType", "adid",
                      "adRewardid", "adInterId", "adNativeId", "wxid", "gameid", "plugin"});
  channels.RequireUnique("channel");
  CheckDefault(channels);
  Json asset;
  // The array comes into being with the first push_back. CheckDefault has already made sure that
  // there is at least one row.
  for (const Row& row : channels) asset["channels"].push_back(Channel(row));
  tables.files["Resources/Channels.json"] = asset.dump();
}

}  // namespace content
