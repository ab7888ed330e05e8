/*
 * Feeds ReadDeveloperSettings a row of settings files, and no file at all, and compares the panel
 * flag and the test account that come back. Every row gets its own temp folder, and the log lines
 * written during the read are collected to check that the password is in none of them.
 */
#include "app/debug/developer_settings.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/io/storage.h"
#include "support/temp_folder.h"

namespace game {
namespace {

constexpr char kPassword[] = "Pw7!kq2#Zr9xM";

TEST(DeveloperSettings, OnlyAFolderThatAsksForThemHasThePanelOrTheTestAccount) {
  struct Case {
    const char* file;  // Null for no file.
    bool panel;
    const char* user;
  };
  // A space in the user name is accepted, but a tab there or a non-ASCII character in the password
  // drops the account and keeps the panel. A string as the flag, or a missing closing brace, gives
  // the defaults.
  const Case cases[] = {
      {nullptr, false, ""},
      {R"({"debugPanel": true})", true, ""},
      {R"({"testAccount": {"user": "qa-desk", "password": "Pw7!kq2#Zr9xM"}})", false, "qa-desk"},
      {R"({"debugPanel": true, "testAccount": {"user": "qa-desk", "password": "Pw7!kq2#Zr9xM"}})", true,
       "qa-desk"},
      {R"({"debugPanel": true, "testAccount": {"user": "qa desk", "password": "Pw7!kq2#Zr9xM"}})", true,
       "qa desk"},
      {R"({"debugPanel": true, "testAccount": {"user": "qa\tdesk", "password": "Pw7!kq2#Zr9xM"}})", true, ""},
      {R"({"debugPanel": true, "testAccount": {"user": "qa-desk", "password": "Pw7!kq2#Zr9xM口"}})", true,
       ""},
      {R"({"debugPanel": "yes"})", false, ""},
      {R"({"debugPanel": true)", false, ""},
  };
  for (const Case& c : cases) {
    const test::TempFolder folder;
    if (c.file) folder.Write(DeveloperSettings::kFile, c.file);
    engine::DiskStorage storage;
    std::vector<std::string> log;
    const DeveloperSettings settings = [&] {
      const engine::LogCapture capture(
          [&log](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
      return ReadDeveloperSettings(storage, folder.path());
    }();
    const std::string file = c.file ? c.file : "(none)";
    EXPECT_EQ(settings.debugPanel, c.panel) << file;
    EXPECT_EQ(settings.testAccount.user, c.user) << file;
    // An account comes whole or not at all: where the expected user is empty, the password must be
    // empty too.
    EXPECT_EQ(settings.testAccount.password, *c.user ? kPassword : "") << file;
    for (const std::string& line : log) EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace game
