#include "app/update/version_updator.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <stdio.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

#include "app/update/bootstrap.h"
#include "app/update/zip_helper.h"
#include "config/config_mgr.h"
#include "config/online_conf.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/digest.h"
#include "engine/io/storage.h"
#include "engine/task/wait.h"
#include "framework/events/game_global.h"

namespace game {
namespace {

namespace fs = std::filesystem;

constexpr float kMessageOnly = -1;

void Say(float progress, const std::string& message) { Events().OnLoadingState.Raise(progress, message); }

std::string Lower(std::string text) {
  std::ranges::transform(text, text.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The root may or may not end in a slash.
std::string Join(const std::string& root, const std::string& file) {
  return root.ends_with('/') ? root + file : root + "/" + file;
}

bool DigestPasses(const std::string& package) {
  const auto& assets = ConfigMgr::Instance().GetOnlineConf().assets;
  return assets && !assets->sha256.empty() && Lower(assets->sha256) == engine::Sha256Hex(package);
}

bool MakeEmpty(const fs::path& folder) {
  VersionUpdator::DeleteDirectory(folder);
  std::error_code error;
  fs::create_directories(folder, error);
  if (error || !fs::is_empty(folder, error)) {
    engine::LogError("Cannot make {} afresh: {}", folder.string(), error.message());
    return false;
  }
  return true;
}

// Puts the checked patch in place of the working one in one step, so that a kill leaves either whole.
bool SwapIn(const fs::path& fresh, const fs::path& folder) {
  std::error_code error;
  if (fs::exists(folder, error)) {
    if (renameat2(AT_FDCWD, fresh.c_str(), AT_FDCWD, folder.c_str(), RENAME_EXCHANGE) != 0) {
      engine::LogError("Cannot put the patch in place: {}", std::strerror(errno));
      return false;
    }
    // Now the one it replaced.
    VersionUpdator::DeleteDirectory(fresh);
    return true;
  }
  fs::rename(fresh, folder, error);
  if (error) engine::LogError("Cannot put the patch in place: {}", error.message());
  return !error;
}

}  // namespace

VersionUpdator& VersionUpdator::Instance() { return Singleton<VersionUpdator>(); }

std::string VersionUpdator::savePath() {
  return (engine::Engine::Instance().dataFolder() / "Version").string();
}

std::string VersionUpdator::codeCachePath() {
  return (engine::Engine::Instance().dataFolder() / "CodeCache").string();
}

Task<int> VersionUpdator::CheckUpdate(std::string versionUrlRoot, std::string version) {
  zipPath = Join(versionUrlRoot, "VersionPatch_{0}.zip");
  updateVersion = std::move(version);
  co_return co_await PreparePatch();
}

Task<std::optional<std::string>> VersionUpdator::Download(std::string url) {
  engine::LogInfo("Downloading the code patch {}", url);
  engine::HttpTransfer transfer = engine::Engine::Instance().http().Start({.url = std::move(url)});
  while (!transfer.done()) {
    Say(0.1f + 0.4f * transfer.progress(), "版本更新中...");
    co_await Delay(0.033);
  }
  if (!transfer.succeeded()) {
    engine::LogWarning("The code patch did not come: {}", transfer.errorText());
    co_return std::nullopt;
  }
  co_return transfer.TakeBody();
}

bool VersionUpdator::Unpack(std::string package, const std::string& folder) {
  if (!MakeEmpty(folder) || !ZipHelper::UnZipBytes(std::move(package), folder, "", true)) return false;
  const std::string library =
      fmt::format("{}/lib_{}_{}.zip", folder, Bootstrap::get_arch_abi(), Bootstrap::LibraryFileName());
  std::error_code ignored;
  if (!fs::is_regular_file(library, ignored)) {
    engine::LogWarning("The code patch holds no {}", library);
    return false;
  }
  return ZipHelper::UnZip(library, folder, "", true) &&
         !engine::WriteAtomically(engine::Engine::Instance().storage(), fs::path(folder) / "version.txt",
                                  updateVersion + "\n");
}

Task<int> VersionUpdator::PreparePatch() {
  Say(kMessageOnly, "开始更新");
  std::string url = zipPath;
  if (const auto at = url.find("{0}"); at != std::string::npos) url.replace(at, 3, updateVersion);
  const std::optional<std::string> package = co_await Download(std::move(url));
  if (!package || !DigestPasses(*package)) {
    if (package) engine::LogWarning("The code patch {} does not match its digest", updateVersion);
    Say(kMessageOnly, "更新下载失败");
    co_return 0;
  }
  Say(kMessageOnly, "解压资源");
  // Filled and checked beside the working patch, which stays until its successor is whole.
  const std::string fresh = savePath() + ".new";
  if (!Unpack(*package, fresh)) {
    DeleteDirectory(fresh);
    Say(kMessageOnly, "资源解压错误");
    co_return 0;
  }
  if (const std::string error = Bootstrap::use_data_dir(fresh, ""); !error.empty()) {
    engine::LogError("The code loader refused the patch: {}", error);
    DeleteDirectory(fresh);
    Say(kMessageOnly, "boot失败");
    co_return 0;
  }
  if (!SwapIn(fresh, savePath())) {
    DeleteDirectory(fresh);
    Say(kMessageOnly, "boot失败");
    co_return 0;
  }
  // Nothing cached is nothing stale.
  std::error_code ignored;
  if (fs::exists(codeCachePath(), ignored)) DeleteDirectory(codeCachePath());
  Say(kMessageOnly, "更新完成");
  co_return 1;
}

void VersionUpdator::Restart() { Bootstrap::restartApp(); }

void VersionUpdator::DeleteDirectory(const std::string& folder) {
  std::error_code error;
  // Removes a link itself, never what it points to.
  fs::remove_all(folder, error);
  if (error) engine::LogError("Cannot delete {}: {}", folder, error.message());
}

}  // namespace game
