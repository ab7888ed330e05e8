// The program: picks the game library, the patched one when a patch has been prepared, and starts it.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "launcher/bootstrap/bootstrap.h"

namespace {

namespace fs = std::filesystem;

using GameMain = int (*)(int, char**);

constexpr char kLibrary[] = "libidiom-puzzle.so";
// Where a prepared patch lies inside the data folder; the game writes it under the same name.
constexpr char kVersionFolder[] = "Version";

std::string Take(char* text) {
  const std::unique_ptr<char, decltype(&free)> owned(text, &free);
  return text ? text : "";
}

// Only what the launcher needs of the options: the game reads them all again.
fs::path DataFolder(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--data-dir" && i + 1 < argc) return argv[i + 1];
    if (argument.starts_with("--data-dir=")) return fs::path(argument.substr(11));
  }
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && *data == '/') return fs::path(data) / "idiom-puzzle";
  const char* home = std::getenv("HOME");
  return home && *home ? fs::path(home) / ".local/share/idiom-puzzle" : fs::path();
}

GameMain Open(const fs::path& library) {
  void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    std::fprintf(stderr, "idiom-puzzle: cannot load %s: %s\n", library.c_str(), dlerror());
    return nullptr;
  }
  auto entry = reinterpret_cast<GameMain>(dlsym(handle, "idiom_puzzle_main"));
  if (!entry) std::fprintf(stderr, "idiom-puzzle: %s is no game library\n", library.c_str());
  return entry;
}

// Beside the program once installed; in the build's own folder while developing, as the linker would find it.
fs::path BuiltInLibrary() {
  const fs::path beside = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "lib" / kLibrary;
  std::error_code ignored;
  return fs::exists(beside, ignored) ? beside : fs::path(GAME_LIBRARY_FOLDER) / kLibrary;
}

GameMain PickGame(int argc, char** argv) {
  const fs::path folder = DataFolder(argc, argv);
  if (!folder.empty()) {
    const std::string patched = Take(chosen_library((folder / kVersionFolder).c_str()));
    if (!patched.empty()) {
      if (GameMain entry = Open(patched)) return entry;
      std::fprintf(stderr, "idiom-puzzle: the update cannot start; playing the installed version\n");
    }
  }
  return Open(BuiltInLibrary());
}

}  // namespace

#if __has_feature(address_sanitizer)
// A desktop window brings in the session bus's library, which keeps tables until the process ends: only a
// shutdown of the whole bus frees them, which the window's library rightly never asks for.
//
// NOLINTNEXTLINE(bugprone-reserved-identifier): the leak checker looks for this very name.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

int main(int argc, char** argv) {
  GameMain game = PickGame(argc, argv);
  if (!game) return 1;
  const int exitCode = game(argc, argv);
  if (exitCode != 0 || !restart_requested()) return exitCode;
  // A fresh process, so that the library chosen now is the one that runs.
  execv("/proc/self/exe", argv);
  std::perror("idiom-puzzle: cannot start again");
  return 1;
}
