// Adds the code patch of a version to a release: the game library for each CPU, in the package that the game
// downloads, and the package's digest, which the server announces.
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "release/code_patch.h"

int main(int argc, char** argv) {
  CLI::App parser("Packs the code patch of a release of the game");
  std::filesystem::path root;
  std::string version;
  std::vector<std::string> libraries;
  parser.add_option("--version", version, "The release's version, digits and dots")->required();
  parser.add_option("--library", libraries, "A game library built for a CPU, as ABI=FILE")
      ->required()
      ->type_name("ABI=FILE");
  parser.add_option("--out", root, "The server's root folder")->required()->type_name("DIR");
  CLI11_PARSE(parser, argc, argv);
  try {
    std::vector<release::CodeLibrary> builds;
    for (const std::string& library : libraries) {
      const size_t equals = library.find('=');
      if (equals == std::string::npos || equals == 0) throw std::runtime_error("not ABI=FILE: " + library);
      builds.push_back({library.substr(0, equals), library.substr(equals + 1)});
    }
    fmt::print("{}\n", release::WriteCodePatch(root, version, builds));
  } catch (const std::exception& error) {
    fmt::print(stderr, "release-patch: {}\n", error.what());
    return 1;
  }
  return 0;
}
