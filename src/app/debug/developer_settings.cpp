/*
 * Reads the developer's JSON file into settings, and falls back to the defaults, no panel and no
 * account, when the file is absent or cannot be understood.
 */
#include "app/debug/developer_settings.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/io/storage.h"
#include "framework/json/json_extensions.h"
#include "framework/json/json_fields.h"

namespace game {
namespace {

bool PrintableAscii(const std::string& text) {
  // Accepts space to "~". Bytes of UTF-8 text beyond ASCII fail either way: as negative values
  // where char is signed, as values above 0x7F where it is not.
  return std::ranges::all_of(text, [](char c) { return c >= ' ' && c < 0x7F; });
}

}  // namespace

void TestAccountSetting::DescribeJson(JsonFields& json) { JSON_FIELDS(json, user, password); }

void DeveloperSettings::DescribeJson(JsonFields& json) { JSON_FIELDS(json, debugPanel, testAccount); }

DeveloperSettings ReadDeveloperSettings(engine::Storage& storage, const std::filesystem::path& dataFolder) {
  const engine::StoredFile file = storage.Read(dataFolder / DeveloperSettings::kFile);
  // Checked before the error, so that the ordinary case of no file passes without a warning.
  if (file.absent()) return {};
  DeveloperSettings settings;
  try {
    // A failed read is thrown as a JsonError so that it shares the warning and the fallback with
    // malformed JSON.
    if (file.error) throw JsonError(file.error.message());
    settings = JsonExtensions::FromText<DeveloperSettings>(file.bytes);
  } catch (const JsonError& error) {
    engine::LogWarning("the developer's settings are unreadable and count as none: {}", error.what());
    return {};
  }
  TestAccountSetting& account = settings.testAccount;
  if (!account.empty() && !(PrintableAscii(account.user) && PrintableAscii(account.password))) {
    engine::LogWarning("the test account {} is left out: its name and password must be printable ASCII",
                       PrintableAscii(account.user) ? account.user : "");
    // Only the account is dropped; debugPanel keeps the value that was read.
    account = {};
  }
  return settings;
}

}  // namespace game
