// A code patch that tests can tell from the installed game: it says which version it is, then hands over to
// the installed game, so that building it costs one small file.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "launcher/bootstrap/bootstrap.h"

extern "C" int idiom_puzzle_main(int argc, char** argv) {
  std::fprintf(stderr, "idiom-puzzle: code patch %s\n", PATCH_VERSION);
  // Asks for one restart, as a player's confirm of an update does, once the file that it names is not there.
  if (const char* marker = std::getenv("CODE_PATCH_RESTART_ONCE");
      marker && !std::filesystem::exists(marker)) {
    std::ofstream created(marker);
    request_restart();
    return 0;
  }
  void* installed = dlopen(INSTALLED_GAME, RTLD_NOW | RTLD_LOCAL);
  auto entry =
      installed ? reinterpret_cast<int (*)(int, char**)>(dlsym(installed, "idiom_puzzle_main")) : nullptr;
  if (!entry) {
    std::fprintf(stderr, "idiom-puzzle: the code patch cannot find the game: %s\n", dlerror());
    return 1;
  }
  return entry(argc, argv);
}
