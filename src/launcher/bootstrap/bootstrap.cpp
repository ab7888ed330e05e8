#include "launcher/bootstrap/bootstrap.h"

#include <openssl/evp.h>
#include <sys/utsname.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Written last, so that a folder that was being filled when the program died is never chosen.
constexpr char kChoiceFile[] = "bootstrap.txt";
// The patch's own version, which the game writes beside the library.
constexpr char kPatchVersionFile[] = "version.txt";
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

// The library's size and digest go into the choice: a library cut short or damaged since would crash the
// dynamic loader rather than fail to load.
std::string Fingerprint(const fs::path& library) {
  std::ifstream in(library, std::ios::binary);
  if (!in) return "";
  const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr);
  char block[1 << 16];
  uint64_t size = 0;
  while (in.read(block, sizeof block) || in.gcount() > 0) {
    EVP_DigestUpdate(context.get(), block, static_cast<size_t>(in.gcount()));
    size += static_cast<uint64_t>(in.gcount());
  }
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned length = 0;
  EVP_DigestFinal_ex(context.get(), digest, &length);
  std::ostringstream text;
  text << size << ' ' << std::hex;
  for (unsigned i = 0; i < length; ++i) text << (digest[i] >> 4) << (digest[i] & 15);
  return text.str();
}

struct Choice {
  std::string name;
  std::string fingerprint;
  // The installed game's version when the patch was chosen, and the patch's.
  std::string builtIn;
  std::string patch;
};

Choice ReadChoice(const fs::path& folder) {
  std::ifstream in(folder / kChoiceFile);
  Choice choice;
  std::getline(in, choice.name);
  std::getline(in, choice.fingerprint);
  std::getline(in, choice.builtIn);
  std::getline(in, choice.patch);
  return choice;
}

std::string PatchVersionIn(const fs::path& folder) {
  std::ifstream in(folder / kPatchVersionFile);
  std::string version;
  in >> version;
  return version;
}

// Digits and dots compared part by part; nothing for any other text.
std::optional<std::vector<unsigned long>> Parts(const std::string& version) {
  std::vector<unsigned long> parts;
  size_t start = 0;
  while (start <= version.size()) {
    const size_t dot = std::min(version.find('.', start), version.size());
    const std::string part = version.substr(start, dot - start);
    if (part.empty() || part.size() > 9 || part.find_first_not_of("0123456789") != std::string::npos)
      return std::nullopt;
    parts.push_back(std::stoul(part));
    start = dot + 1;
  }
  return parts;
}

// An upgrade of the installed game outdates a patch older than it: the patch was made for the game it
// replaced. A choice that does not say so is trusted only while the installed game is the one that made it.
bool OutdatedByInstalledGame(const Choice& choice) {
  const auto installed = Parts(BUILT_IN_VERSION);
  const auto patch = Parts(choice.patch);
  if (installed && patch) return *installed > *patch;
  return choice.builtIn != BUILT_IN_VERSION;
}

// The record names a file of the folder itself.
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
    out << name << '\n'
        << Fingerprint(folder / name) << '\n'
        << BUILT_IN_VERSION << '\n'
        << PatchVersionIn(folder) << '\n';
    if (!out.flush()) return Answer("cannot write the choice into " + folder.string());
  }
  std::error_code error;
  fs::rename(temporary, folder / kChoiceFile, error);
  return Answer(error ? "cannot write the choice: " + error.message() : "");
}

char* chosen_library(const char* data_path) {
  if (!data_path || !*data_path) return Answer("");
  const fs::path folder(data_path);
  const Choice choice = ReadChoice(folder);
  if (!IsPlainName(choice.name) || choice.fingerprint.empty() || OutdatedByInstalledGame(choice) ||
      Fingerprint(folder / choice.name) != choice.fingerprint) {
    return Answer("");
  }
  return Answer((folder / choice.name).string());
}

void request_restart() { restartWanted = true; }

int restart_requested() { return restartWanted ? 1 : 0; }
}
