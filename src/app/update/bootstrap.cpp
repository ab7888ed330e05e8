#include "app/update/bootstrap.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/engine.h"
#include "launcher/bootstrap/bootstrap.h"

namespace game {
namespace {

std::string Take(char* text) {
  const std::unique_ptr<char, decltype(&free)> owned(text, &free);
  return text ? text : "";
}

}  // namespace

std::string Bootstrap::get_arch_abi() { return Take(::get_arch_abi()); }

std::string Bootstrap::use_data_dir(const std::string& data_path, const std::string& apk_path) {
  return Take(::use_data_dir(data_path.c_str(), apk_path.c_str()));
}

void Bootstrap::restartApp() {
  request_restart();
  engine::Engine::Instance().RequestQuit();
}

std::string Bootstrap::LibraryFileName() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&Bootstrap::LibraryFileName), &info) == 0 || !info.dli_fname) return {};
  return std::filesystem::path(info.dli_fname).filename();
}

}  // namespace game
