// Lays out a release that a content server can offer: the content of one version, as devices fetch it.
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "release/content_release.h"

int main(int argc, char** argv) {
  CLI::App parser("Packs a release of the game for a content server");
  std::filesystem::path content, root;
  std::string version;
  parser.add_option("--content", content, "The built content, which holds AssetBundles/")
      ->required()
      ->check(CLI::ExistingDirectory)
      ->type_name("DIR");
  parser.add_option("--version", version, "The release's version, digits and dots")->required();
  parser.add_option("--out", root, "The server's root folder; the release goes into VERSION/ below it")
      ->required()
      ->type_name("DIR");
  CLI11_PARSE(parser, argc, argv);
  try {
    for (const auto& file : release::PackContent(content, root, version)) fmt::print("{}\n", file.string());
  } catch (const std::exception& error) {
    fmt::print(stderr, "release: {}\n", error.what());
    return 1;
  }
  return 0;
}
