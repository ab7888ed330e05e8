// Lays out a release that a content server can offer: the content of one version, as devices fetch it, and
// with --library the code patch of that version, with the digest that the server announces.
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "release/code_patch.h"
#include "release/content_release.h"

namespace {

std::vector<release::CodeLibrary> Libraries(const std::vector<std::string>& options) {
  std::vector<release::CodeLibrary> builds;
  for (const std::string& library : options) {
    const size_t equals = library.find('=');
    if (equals == std::string::npos || equals == 0 || equals + 1 == library.size())
      throw std::runtime_error("not ABI=FILE: " + library);
    builds.push_back({library.substr(0, equals), library.substr(equals + 1)});
  }
  return builds;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App parser("Packs a release of the game for a content server");
  std::filesystem::path content, root;
  std::string version;
  std::vector<std::string> libraries;
  parser.add_option("--content", content, "The built content, which holds AssetBundles/")
      ->check(CLI::ExistingDirectory)
      ->type_name("DIR");
  parser.add_option("--library", libraries, "A game library built for a CPU, for the code patch")
      ->type_name("ABI=FILE");
  parser.add_option("--version", version, "The release's version, digits and dots")->required();
  parser.add_option("--out", root, "The server's root folder; the content goes into VERSION/ below it")
      ->required()
      ->type_name("DIR");
  CLI11_PARSE(parser, argc, argv);
  try {
    if (content.empty() && libraries.empty()) throw std::runtime_error("give --content, --library or both");
    if (!content.empty()) {
      for (const auto& file : release::PackContent(content, root, version)) fmt::print("{}\n", file.string());
    }
    if (!libraries.empty()) fmt::print("{}\n", release::WriteCodePatch(root, version, Libraries(libraries)));
  } catch (const std::exception& error) {
    fmt::print(stderr, "release: {}\n", error.what());
    return 1;
  }
  return 0;
}
