/*
 * Turns the command line into an Options value and finds the folders for saves and for built-in
 * content. ParseOptions registers the options, lets the caller add more, then parses and maps the
 * outcome to an optional exit code. Conflicts between options are declared to the parser, so
 * callers never see a forbidden mix that came from the command line.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdlib>
#include <map>

#include "app/build_settings.h"
#include "app/server_address.h"

namespace game {

namespace fs = std::filesystem;

namespace {

void AddServerOptions(CLI::App& parser, Options& options) {
  // The parser takes an empty answer as a pass, so no fault becomes an empty string and a fault
  // becomes the error text.
  const CLI::Validator address([](const std::string& url) { return ServerAddressFault(url).value_or(""); },
                               "", "server address");
  CLI::Option* server = parser.add_option("--server", options.server, "Plays against the game server at URL")
                            ->check(address)
                            ->type_name("URL");
  CLI::Option* offline = parser.add_flag("--offline", options.offline, "Plays without a game server");
  const std::map<std::string, RunningEvent> events = {
      {"none", RunningEvent::None}, {"spring", RunningEvent::Spring}, {"festival", RunningEvent::Festival}};
  // The name is replaced by its enum value, and an unknown name is an error. The transformer's own
  // description is blanked because type_name already lists the choices for the help.
  parser.add_option("--event", options.event, "The event that the game's own server runs")
      ->transform(CLI::CheckedTransformer(events).description(""))
      ->type_name("none|spring|festival")
      ->excludes(server)
      ->excludes(offline);
  parser.add_option("--release", options.release, "The content release that the game's own server offers")
      ->check(CLI::ExistingDirectory)
      ->type_name("DIR")
      ->excludes(server)
      ->excludes(offline);
  // Needing --release also keeps this away from --server and --offline, which --release excludes.
  parser
      .add_option("--release-pace", options.releasePace,
                  "Sends the release at N bytes a second, as a slow line")
      ->type_name("N")
      ->needs("--release");
  offline->excludes(server);
  const std::map<std::string, Platform> platforms = {
      {"android", Platform::Android}, {"ios", Platform::Ios}, {"none", Platform::None}};
  parser.add_option("--platform", options.platform, "The phone the game presents itself as")
      ->transform(CLI::CheckedTransformer(platforms).description(""))
      ->type_name("android|ios|none");
}

}  // namespace

std::optional<int> ParseOptions(int argc, const char* const* argv, const std::string& description,
                                Options& options, const std::function<void(CLI::App&)>& extend) {
  const std::string program = fs::path(argv[0]).filename();
  CLI::App parser(description, program);
  parser.set_version_flag("--version", fmt::format("{} {}", program, kVersion));
  parser.add_option("--data-dir", options.dataFolder, "Where saves and settings are kept")->type_name("DIR");
  AddServerOptions(parser, options);
  // Must come before the parse, or the caller's options would be rejected as unknown.
  if (extend) extend(parser);
  try {
    parser.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::Success& done) {
    // Help and version requests arrive as exceptions too. Success derives from ParseError, so it
    // has to be caught first or --help would end as an error with code 2.
    return parser.exit(done);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "{}: {} (see --help)\n", program, error.what());
    return 2;
  }
}

fs::path DefaultDataFolder() {
  // The XDG rules count a relative path as unset.
  const char* data = std::getenv("XDG_DATA_HOME");
  // An empty value fails this test as well and falls through to HOME.
  if (data && *data == '/') return fs::path(data) / "idiom-puzzle";
  const char* home = std::getenv("HOME");
  // With HOME at /home/me the saves go to /home/me/.local/share/idiom-puzzle.
  if (home && *home) return fs::path(home) / ".local/share/idiom-puzzle";
  throw std::runtime_error("there is no home folder for saves; name one with --data-dir");
}

fs::path BuiltInContentFolder() {
  // The link names the running binary whatever the working directory is. For /usr/bin/game the
  // prefix is /usr. Throws when the link cannot be read.
  const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
  // The build keeps it beside bin/; an installed game under share/.
  std::error_code ignored;
  // With the error code a failed check counts as no folder instead of throwing. The fallback below
  // is returned without a check that it exists.
  if (fs::is_directory(prefix / "content", ignored)) return prefix / "content";
  return prefix / "share/idiom-puzzle/content";
}

}  // namespace game
