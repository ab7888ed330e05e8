#include "launcher/bootstrap/bootstrap.h"

#include <sys/utsname.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// Written last, so that a folder that was being filled when the program died is never chosen.
constexpr char kChoiceFile[] = "bootstrap.txt";
constexpr char kGameLibrary[] = "libidiom-puzzle.so";
constexpr char kElfMagic[] =
    "\x7f"
    "ELF";

std::atomic<bool> restartWanted{false};

char* Answer(const std::string& text) { return strdup(text.c_str()); }

bool LooksLoadable(const fs::path& library) {
  std::ifstream in(library, std::ios::binary);
  char magic[4] = {};
  return in.read(magic, sizeof magic) && std::memcmp(magic, kElfMagic, sizeof magic) == 0;
}

std::string ReadChoice(const fs::path& folder) {
  std::ifstream in(folder / kChoiceFile);
  std::string name;
  std::getline(in, name);
  return name;
}

// The file names of game libraries the folder may hold; a name from the record must stay a plain name.
bool IsPlainName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}

}  // namespace

extern "C" {

char* get_arch_abi() {
  utsname name{};
  return Answer(uname(&name) == 0 ? name.machine : "unknown");
}

char* use_data_dir(const char* data_path, const char* /*apk_path*/) {
  if (!data_path || !*data_path) return Answer("no folder was named");
  const fs::path folder(data_path);
  const std::string name = kGameLibrary;
  if (!LooksLoadable(folder / name)) return Answer("the folder holds no game library: " + folder.string());
  const fs::path temporary = folder / (std::string(kChoiceFile) + ".new");
  {
    std::ofstream out(temporary, std::ios::trunc);
    out << name << '\n';
    if (!out.flush()) return Answer("cannot write the choice into " + folder.string());
  }
  std::error_code error;
  fs::rename(temporary, folder / kChoiceFile, error);
  return Answer(error ? "cannot write the choice: " + error.message() : "");
}

char* chosen_library(const char* data_path) {
  if (!data_path || !*data_path) return Answer("");
  const fs::path folder(data_path);
  const std::string name = ReadChoice(folder);
  if (!IsPlainName(name) || !LooksLoadable(folder / name)) return Answer("");
  return Answer((folder / name).string());
}

void request_restart() { restartWanted = true; }

int restart_requested() { return restartWanted ? 1 : 0; }
}
