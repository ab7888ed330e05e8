#pragma once

#include <chrono>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "net/download/file_download_context.h"

namespace engine {
class HttpTransfer;
}

namespace game {

// Fetches pictures and files for the interface, with a disk cache per purpose and a memory cache of the
// pictures that are still in use. Up to five addresses at once; jobs for one address take turns, so that the
// later ones are served from a cache.
class FileDownloader final : public Object {
 public:
  using Job = std::shared_ptr<FileDownloadContext>;

  static FileDownloader& Instance() { return Singleton<FileDownloader>(); }
  // Starts it ticking with the per-frame dispatcher.
  FileDownloader();

  // Calls back once, at once when the picture is in memory or the address is not http or https.
  static Job Download(std::string url, FileDownloadType type, FileDownloadCallback callback,
                      std::optional<std::string> cachePath = std::nullopt, int retry = 0);
  static std::filesystem::path GetCacheFilename(std::string_view url, std::string_view cachePath);
  static void DeleteCache(std::string_view url, std::string_view cachePath);
  static void ClearCache(std::string_view cachePath);

  // A transfer in which no byte moves for this long fails.
  std::chrono::milliseconds stallTimeout = std::chrono::seconds(20);

 private:
  void OnUpdate();
  void OnTeardown();
  Task<> Run(Job job);
  Task<> Serve(Job job);
  Task<> FromNetwork(Job job);
  bool FromMemory(FileDownloadContext& job) const;
  bool FromDisk(FileDownloadContext& job);
  bool Accept(FileDownloadContext& job, engine::HttpTransfer& transfer);
  bool Keep(FileDownloadContext& job, const std::string& body);

  std::deque<Job> sendQueue_;
  std::set<std::string> downloading_;
  // Never trimmed: an entry is one address and a dead pointer.
  std::map<std::string, std::weak_ptr<const Sprite>, std::less<>> textures_;
};

}  // namespace game
