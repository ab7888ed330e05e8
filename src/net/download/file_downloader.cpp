/*
 * Carries each job from a queue through memory, disk and network to its one callback. Download
 * answers what it can on the spot and queues the rest; OnUpdate takes at most one job per call and
 * hands it to Run. Run marks the address in downloading_, which both limits the load and makes a
 * second job for that address wait. Accept and FromDisk pass the bytes through Keep, which fills
 * in the job's result.
 */
#include "net/download/file_downloader.h"

#include <strings.h>

#include <tuple>

#include "engine/engine.h"
#include "engine/io/file.h"
#include "framework/dispatch/updater.h"
#include "framework/util/log.h"
#include "net/download/md5.h"

namespace game {
namespace {

constexpr size_t kMaxFetching = 5;
constexpr double kBusyLook = 0.1;
constexpr double kTransferLook = 0.016;
// A picture or file that trickles in for longer, or is larger, is not one the game needs.
constexpr std::chrono::minutes kWholeTransfer{2};
constexpr uint64_t kLargestFile = uint64_t{16} << 20;

// The length is compared first, because strncasecmp would otherwise read past the end of a text
// shorter than the prefix.
bool StartsWithInAnyCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && strncasecmp(text.data(), prefix.data(), prefix.size()) == 0;
}

bool IsWebAddress(std::string_view url) {
  return StartsWithInAnyCase(url, "http://") || StartsWithInAnyCase(url, "https://");
}

std::filesystem::path CacheFolder(std::string_view cachePath) {
  return Engine::Instance().dataFolder() / "cache" / cachePath;
}

// The folder's name comes from code, but a bad one must not reach outside the cache.
std::optional<std::string> SafeCachePath(std::optional<std::string> cachePath) {
  // A job without a folder passes through unchanged. One with a bad folder loses it and still
  // runs, but without the disk cache.
  if (!cachePath || IsSafeRelativePath(*cachePath)) return cachePath;
  Log::Warn("下载缓存目录无效: " + *cachePath);
  return std::nullopt;
}

void CallBack(FileDownloadContext& job) {
  // The callback is moved out of the job before it is called, so code that reaches this job again
  // from inside the callback finds nothing to call.
  if (auto callback = std::exchange(job.callback, std::nullopt)) (*callback)(job);
}

// Keeps an address marked as being fetched for as long as it lives.
class Fetching {
 public:
  // The set is held by reference and must outlive this object. The address is copied, so the
  // destructor erases exactly what was inserted.
  Fetching(std::set<std::string>& set, std::string url) : set_(set), url_(std::move(url)) {
    set_.insert(url_);
  }
  ~Fetching() { set_.erase(url_); }
  Fetching(const Fetching&) = delete;
  Fetching& operator=(const Fetching&) = delete;

 private:
  std::set<std::string>& set_;
  std::string url_;
};

}  // namespace

FileDownloader::FileDownloader() {
  Updater& updater = Updater::Instance();
  updater.OnPreUpdate.Add({this, &FileDownloader::OnUpdate}, 0);
  updater.OnPostDestroy.Add({this, &FileDownloader::OnTeardown}, 0);
}

FileDownloader::Job FileDownloader::Download(std::string url, FileDownloadType type,
                                             FileDownloadCallback callback,
                                             std::optional<std::string> cachePath, int retry) {
  FileDownloader& self = Instance();
  auto job = std::make_shared<FileDownloadContext>(FileDownloadContext{
      .url = std::move(url), .cachePath = SafeCachePath(std::move(cachePath)), .type = type, .retry = retry});
  job->callback = std::move(callback);
  // Here and in the memory case below the callback runs before Download returns, so it cannot
  // count on the caller already holding the job.
  if (!IsWebAddress(job->url)) {
    job->error = "Only http and https addresses are fetched";
    CallBack(*job);
  } else if (self.FromMemory(*job)) {
    CallBack(*job);
  } else {
    self.sendQueue_.push_back(job);
  }
  return job;
}

std::filesystem::path FileDownloader::GetCacheFilename(std::string_view url, std::string_view cachePath) {
  // The address is hashed, so its slashes and query never become part of the path. cachePath is
  // not checked here; the methods of this class check it beforehand.
  return CacheFolder(cachePath) / MD5::CalcMD5(url);
}

void FileDownloader::DeleteCache(std::string_view url, std::string_view cachePath) {
  // This folder comes straight from the caller and has not passed through SafeCachePath, hence the
  // check here.
  if (IsSafeRelativePath(cachePath))
    std::ignore = Engine::Instance().storage().Remove(GetCacheFilename(url, cachePath));
}

void FileDownloader::ClearCache(std::string_view cachePath) {
  std::error_code ignored;
  if (IsSafeRelativePath(cachePath)) std::filesystem::remove_all(CacheFolder(cachePath), ignored);
}

void FileDownloader::OnUpdate() {
  if (downloading_.size() >= kMaxFetching || sendQueue_.empty()) return;
  Job job = std::move(sendQueue_.front());
  sendQueue_.pop_front();
  Run(std::move(job));
}

void FileDownloader::OnTeardown() {
  Updater& updater = Updater::Instance();
  updater.OnPreUpdate.Remove({this, &FileDownloader::OnUpdate});
  updater.OnPostDestroy.Remove({this, &FileDownloader::OnTeardown});
}

Task<> FileDownloader::Run(Job job) {
  if (downloading_.contains(job->url)) {
    Log::Info("等待相同资源的下载", job->url);
    // The lambda keeps its own copy of the address. Once the earlier job ends, this one goes
    // through Serve from the start and may find the result in a cache.
    co_await Until([this, url = job->url] { return !downloading_.contains(url); }, kBusyLook);
  }
  // Lives until Run ends, so the address still counts as being fetched while the callback runs.
  const Fetching fetching(downloading_, job->url);
  Log::Info("下载: " + job->url);
  try {
    co_await Serve(job);
  } catch (const std::exception& failure) {
    Log::Error("下载: " + job->url + " Err:" + failure.what());
    // Results set before the exception are dropped, so that the callback sees an error alone.
    job->bytes.reset();
    job->texture.reset();
    job->error = "unkown";
  }
  // Outside the try, so that a callback that throws is not called again.
  CallBack(*job);
}

Task<> FileDownloader::Serve(Job job) {
  // Memory is asked again although Download already did: a job that waited in the queue or behind
  // the same address may find the picture by now.
  if (FromMemory(*job) || FromDisk(*job)) co_return;
  co_await FromNetwork(job);
}

Task<> FileDownloader::FromNetwork(Job job) {
  while (true) {
    engine::HttpTransfer transfer = Engine::Instance().http().Start({.url = job->url,
                                                                     .timeout = kWholeTransfer,
                                                                     .stallTimeout = stallTimeout,
                                                                     .maxBodySize = kLargestFile});
    co_await Until([&transfer] { return transfer.done(); }, kTransferLook);
    // Accept leaves the reason in job->error when it fails; after the last attempt that text is
    // what the callback gets.
    if (Accept(*job, transfer)) {
      // Clears the error of an earlier failed attempt, as a finished job carries either an error
      // or a result.
      job->error.reset();
      co_return;
    }
    // With retry at 2 the failures count it down to 1, 0 and -1, which makes three attempts; with
    // 0 there is just one.
    if (--job->retry < 0) co_return;
  }
}

bool FileDownloader::FromMemory(FileDownloadContext& job) const {
  if (job.type != FileDownloadType::Texture) return false;
  const auto found = textures_.find(job.url);
  if (found == textures_.end()) return false;
  // The map holds weak pointers, so lock gives null once the last user has let go of the picture.
  // That counts as a miss, and a later Keep overwrites the entry.
  job.texture = found->second.lock();
  return job.texture != nullptr;
}

bool FileDownloader::FromDisk(FileDownloadContext& job) {
  if (!job.cachePath) return false;
  const std::filesystem::path file = GetCacheFilename(job.url, *job.cachePath);
  Storage& storage = Engine::Instance().storage();
  const StoredFile stored = storage.Read(file);
  if (stored.error) return false;
  // Keep accepts any bytes for a Binary job, so only a picture that fails to decode gets past this
  // line.
  if (Keep(job, stored.bytes)) return true;
  // Fetched again below; a file that is not a picture would otherwise fail every time.
  Log::Warn("缓存文件损坏: " + file.string());
  std::ignore = storage.Remove(file);
  return false;
}

bool FileDownloader::Accept(FileDownloadContext& job, engine::HttpTransfer& transfer) {
  if (!transfer.succeeded()) {
    job.error = transfer.errorText();
    Log::Error("下载: " + job.url + " Err:" + *job.error);
    return false;
  }
  const std::string body = transfer.TakeBody();
  // Decoding comes before the write below, so a body that is no picture never enters the disk
  // cache.
  if (!Keep(job, body)) {
    job.error = "The picture cannot be decoded";
    Log::Error("下载: " + job.url + " Err:" + *job.error);
    return false;
  }
  if (!job.cachePath) return true;
  const std::filesystem::path file = GetCacheFilename(job.url, *job.cachePath);
  Log::Info("save to cache: " + file.string());
  // A failed write is only logged: the job already has its result, and the file is simply not
  // there for the next job.
  if (const std::error_code failure = WriteAtomically(Engine::Instance().storage(), file, body)) {
    Log::Warn("下载缓存写入失败: " + failure.message());
  }
  return true;
}

bool FileDownloader::Keep(FileDownloadContext& job, const std::string& body) {
  if (job.type == FileDownloadType::Binary) {
    job.bytes = body;
    return true;
  }
  job.texture = Sprite::FromDownload(body);
  if (!job.texture) return false;
  // Stored as a weak pointer, so the map alone does not keep a picture alive.
  textures_[job.url] = job.texture;
  return true;
}

}  // namespace game
