/*
 * Checks which server the game talks to: the rules for addresses and options, the server an App
 * starts for itself, and where the privacy policy is found. The option tests go through Parse,
 * while the others build an App on the fixture's clock, storage and data folder, and send HTTP
 * requests to the loopback addresses it reports. Where a test needs several Apps, the earlier ones
 * sit in blocks of their own, so one is gone before the next starts.
 */
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "app/app.h"
#include "app/build_settings.h"
#include "app/menu_wiring.h"
#include "app/server_address.h"
#include "engine/io/file.h"
#include "framework/assets/update/assets_updator.h"
#include "home/settings/settings_links.h"
#include "sandbox/game_server.h"
#include "sandbox/web/policy_page.h"
#include "support/engine_test.h"

namespace game {
namespace {

using testing::Optional;

// Adds the program name as argv[0] and swallows what the parser prints to stderr. The result is
// empty when the arguments are accepted, and otherwise the code to exit with, which is 2 for the
// refused rows below.
std::optional<int> Parse(std::vector<const char*> arguments, Options& options) {
  arguments.insert(arguments.begin(), "idiom-puzzle");
  testing::internal::CaptureStderr();
  const std::optional<int> exit =
      ParseOptions(static_cast<int>(arguments.size()), arguments.data(), "", options);
  testing::internal::GetCapturedStderr();
  return exit;
}

TEST(ServerAddress, HttpsAnywhereAndPlainHttpOnlyToThisMachine) {
  for (const char* good :
       {"https://game.example.org/", "https://game.example.org:8443/api", "http://127.0.0.1:8080",
        "http://127.3.2.1/", "http://localhost:9/", "http://[::1]:9/"})
    EXPECT_EQ(ServerAddressFault(good), std::nullopt) << good;
  for (const char* bad :
       {"http://example.org/", "http://127.0.0.1.example.org/", "http://127.0.0.1@example.org/",
        "http://10.0.0.1/", "http://127.0.0.300/", "http://127.0.0/", "ftp://127.0.0.1/", "https://",
        "https://user@/", "game.example.org"})
    EXPECT_NE(ServerAddressFault(bad), std::nullopt) << bad;
  // The root ends in one slash, added if it is missing, so that a path can be appended directly.
  EXPECT_EQ(ServerRoot("https://game.example.org/api"), "https://game.example.org/api/");
  EXPECT_EQ(ServerRoot("https://game.example.org/"), "https://game.example.org/");
}

TEST(ServerOptions, TheCommandLineChoosesTheServerAndTheEvent) {
  Options options;
  EXPECT_EQ(Parse({"--event", "festival"}, options), std::nullopt);
  EXPECT_EQ(options.event, RunningEvent::Festival);
  EXPECT_EQ(Parse({"--server", "https://game.example.org"}, options), std::nullopt);
  EXPECT_EQ(options.server, "https://game.example.org");
  const std::vector<std::vector<const char*>> refused = {
      {"--server", "http://game.example.org/"},
      {"--server", "https://game.example.org/", "--offline"},
      {"--event", "winter"},
      {"--event", "spring", "--offline"},
      {"--event", "spring", "--server", "https://game.example.org/"},
      {"--release", "/no/such/folder"},
      {"--release", ".", "--offline"},
  };
  for (const auto& arguments : refused) {
    // Starts from the defaults for every row, so nothing set by a refused command line reaches the
    // next one.
    Options fresh;
    EXPECT_THAT(Parse(arguments, fresh), Optional(2)) << arguments[0] << " " << arguments[1];
  }
}

using ServerChoice = test::PlayTest;

TEST_F(ServerChoice, TheGameStartsItsOwnServerOnTheGamesClockUnlessTold) {
  {
    App app({{dataFolder.path()}, clock, storage, /*seed=*/1, /*headless=*/true});
    ASSERT_NE(app.localServer(), nullptr);
    EXPECT_THAT(app.serverUrl(), testing::MatchesRegex("http://127\\.0\\.0\\.1:[0-9]+/"));
    // Moved after the server has started, so the handshake matches only if the server reads this
    // clock when asked, not the real time or the time of its start.
    clock.Advance(42);
    httplib::Client client(app.serverUrl().substr(0, app.serverUrl().size() - 1));
    const httplib::Result handshake = client.Get("/handshake?ver=2.1.0");
    ASSERT_TRUE(handshake);
    // The handshake gives whole seconds since the epoch, so the finer part of the clock is rounded
    // down before comparing.
    const int64_t now = std::chrono::floor<std::chrono::seconds>(clock.Now()).time_since_epoch().count();
    EXPECT_EQ(nlohmann::json::parse(handshake->body).at("time"), now);
  }
  {
    const App app({{.dataFolder = dataFolder.path(), .offline = true}, clock, storage, 1, true});
    EXPECT_EQ(app.serverUrl(), "");
  }
  App app({{.dataFolder = dataFolder.path(), .server = "https://game.example.org"}, clock, storage, 1, true});
  EXPECT_EQ(app.serverUrl(), "https://game.example.org/");
  EXPECT_EQ(app.localServer(), nullptr);
}

TEST_F(ServerChoice, TheGamesOwnServerOffersTheReleaseItIsGivenToTheLoadingScreensUpdater) {
  test::TempFolder release;
  // The request below uses this same path under the release address, so the folder is served as it
  // lies on disk.
  release.Write("2.1.5/AssetBundles/Android/versions.txt", "ui:1\n");
  Options options;
  ASSERT_EQ(Parse({"--data-dir", dataFolder.path().c_str(), "--release", release.path().c_str()}, options),
            std::nullopt);
  App app({options, clock, storage, /*seed=*/1, /*headless=*/true});
  const std::string root = app.localServer()->releaseUrl();
  ASSERT_THAT(root, testing::MatchesRegex("http://127\\.0\\.0\\.1:[0-9]+/"));
  httplib::Client client(root.substr(0, root.size() - 1));
  const httplib::Result list = client.Get("/2.1.5/AssetBundles/Android/versions.txt");
  ASSERT_TRUE(list);
  EXPECT_EQ(list->body, "ui:1\n");
  driver.Frames();
  EXPECT_TRUE(AssetsUpdator::Instance());
}

// The settings' privacy policy is a page that answers: the game server's, or a copy of it when there is none.
TEST_F(ServerChoice, ThePrivacyPolicyIsAPageThatTheGameServesOrKeeps) {
  // The addresses expected below are built on the game server, which holds only while kWebHost is
  // an empty string.
  if (*kWebHost) GTEST_SKIP() << "this build names a web host of its own";
  {
    const App app({{dataFolder.path()}, clock, storage, /*seed=*/1, /*headless=*/true});
    const std::string address = PrivacyPolicyAddress(app.serverUrl(), dataFolder.path());
    ASSERT_EQ(address, app.serverUrl() + "lumeq/policy.html");
    httplib::Client client(app.serverUrl().substr(0, app.serverUrl().size() - 1));
    const httplib::Result page = client.Get("/lumeq/policy.html");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_THAT(page->get_header_value("Content-Type"), testing::StartsWith("text/html"));
    EXPECT_EQ(page->body, sandbox::PolicyPage());
  }
  {
    const App app(
        {{.dataFolder = dataFolder.path(), .server = "https://game.example.org"}, clock, storage, 1, true});
    // Only the address is compared here; the test requests nothing from that host.
    EXPECT_EQ(PrivacyPolicyAddress(app.serverUrl(), dataFolder.path()),
              "https://game.example.org/lumeq/policy.html");
  }
  // Offline, in a folder whose name needs escaping in an address.
  const std::filesystem::path folder = dataFolder.path() / "my game 100%";
  std::filesystem::create_directories(folder);
  const App app({{.dataFolder = folder, .offline = true}, clock, storage, 1, true});
  SettingsLinks::Instance().openPrivacyPolicy();
  // The copy is read before this test calls PrivacyPolicyAddress for the folder, so that later
  // call can't be what wrote it.
  const std::filesystem::path copy = std::filesystem::absolute(folder) / "policy.html";
  EXPECT_EQ(engine::ReadFile(copy), std::string(sandbox::PolicyPage())) << "the settings wrote the copy";
  const std::string address = PrivacyPolicyAddress("", folder);
  EXPECT_THAT(address, testing::StartsWith("file:///"));
  // A space turns into %20 and the percent sign itself into %25, so the folder's own % can't be
  // taken for the start of an escape.
  EXPECT_THAT(address, testing::EndsWith("/my%20game%20100%25/policy.html"));
}

}  // namespace
}  // namespace game
