/*
 * Fetches one file into its staged copy and continues where an earlier try stopped. Start sends a
 * HEAD; after that, repeated Update calls carry the states forward until isDone. OnHead learns the
 * length, decides whether the staged bytes can be kept and asks for the rest, and OnBody appends
 * what has arrived. Failures travel through the error field, not through return values, so callers
 * of Restart and WriteBuffer must look at it before they go on.
 */
#include "framework/assets/update/download.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <stdexcept>

#include "engine/engine.h"
#include "framework/assets/update/versions.h"
#include "framework/assets/utility.h"
#include "framework/common.h"

namespace game {
namespace {

std::optional<int64_t> LengthOf(const std::optional<std::string>& header) {
  if (!header) return std::nullopt;
  int64_t length = -1;
  const auto [end, failure] = std::from_chars(header->data(), header->data() + header->size(), length);
  // The whole header must be one number: "12a", "-1" and an empty text all count as no length.
  if (failure != std::errc() || end != header->data() + header->size() || length < 0) return std::nullopt;
  return length;
}

// The first byte that a 206 reply's "bytes A-B/N" carries.
std::optional<int64_t> RangeStartOf(const std::optional<std::string>& header) {
  constexpr std::string_view kUnit = "bytes ";
  if (!header || !header->starts_with(kUnit)) return std::nullopt;
  const std::string_view rest = std::string_view(*header).substr(kUnit.size());
  int64_t start = -1;
  const auto [end, failure] = std::from_chars(rest.data(), rest.data() + rest.size(), start);
  if (failure != std::errc() || end == rest.data() + rest.size() || *end != '-' || start < 0)
    return std::nullopt;
  return start;
}

// The state says which of these is open; reaching for one that is not is a fault here, not a player's.
template <class T>
T& Open(std::optional<T>& held) {
  if (!held) throw std::logic_error("a download reached for a file or transfer that it has not open");
  return *held;
}

}  // namespace

std::string Download::StagingFolder() {
  std::string folder = Utility::updatePath();
  // The path ends in a slash, which must go first: "data/up/" becomes "data/up.staged/".
  folder.pop_back();
  return folder + ".staged/";
}

void Download::Start() {
  progress = 0;
  isDone = false;
  error.reset();
  state = State::HeadRequest;
  request_ = Engine::Instance().http().Start({.url = url, .verb = HttpVerb::Head});
}

void Download::Update() {
  if (isDone) return;
  switch (state) {
    case State::HeadRequest:
      if (Open(request_).done()) OnHead();
      return;
    case State::BodyRequest: return OnBody();
    case State::FinishRequest:
      if (completed) completed();
      state = State::Completed;
      isDone = true;
      return;
    case State::Completed: isDone = true; return;
  }
}

void Download::OnHead() {
  const HttpTransfer head = std::move(Open(request_));
  request_.reset();
  if (!head.succeeded()) return Fail(fmt::format("{}: {}", url, head.errorText()));
  const std::optional<int64_t> length = LengthOf(head.Header("Content-Length"));
  if (!length) return Fail(url + ": the server gives no length");
  maxlen = *length;

  std::error_code folderError;
  std::filesystem::create_directories(std::filesystem::path(stagePath).parent_path(), folderError);
  fs_.emplace(stagePath, O_RDWR | O_CREAT);
  struct stat info{};
  if (!*fs_ || fstat(fs_->get(), &info) != 0) return Fail(stagePath + " cannot be opened");
  // What an earlier try left behind; 0 for a file just created.
  len = info.st_size;

  const std::optional<std::string> recorded = Versions::Get(savePath);
  if (version.empty() || recorded != version) {
    // Recorded at once, so that a transfer broken off by a failure or a kill can be continued.
    Versions::Set(savePath, version);
    if (!Versions::Save()) return Fail(std::string(Versions::versionFile) + " cannot be written");
    Restart();
  } else if (len > maxlen) {
    // More bytes than the server's file has cannot be the beginning of it.
    Restart();
  }
  if (error) return;
  // With 300 of 1000 bytes staged, the request starts at byte 300. With all 1000 there, or a file
  // of length 0, no body is needed.
  if (len < maxlen) {
    request_ = Engine::Instance().http().Start(
        {.url = url,
         .range = engine::ByteRange{static_cast<uint64_t>(len), static_cast<uint64_t>(maxlen)},
         .maxBodySize = static_cast<uint64_t>(maxlen)});
    index = 0;
    statusSeen_ = false;
    state = State::BodyRequest;
    return;
  }
  fs_.reset();
  progress = 1;
  state = State::FinishRequest;
}

void Download::OnBody() {
  HttpTransfer& body = Open(request_);
  // Read before TakeBody. The other way round, a transfer ending between the two could look
  // finished with its last bytes still unwritten.
  const bool finished = body.done();
  const int status = body.status();
  // An error reply's body never reaches the file. A transfer that ends with status 0 passes by
  // here and fails at the succeeded test below.
  if (status != 0 && status / 100 != 2) {
    if (finished) Fail(fmt::format("{}: {}", url, body.errorText()));
    return;
  }
  if (status != 0 && !std::exchange(statusSeen_, true)) {
    // A server that does not do ranges sends the whole file; one that does must send what was asked.
    if (status != 206) {
      // The reply starts at byte 0, so kept bytes would otherwise stand in front of a second copy
      // of themselves.
      Restart();
    } else if (RangeStartOf(body.Header("Content-Range")) != len) {
      // A 206 without a readable Content-Range ends here too, since an empty optional differs from
      // every number.
      return Fail(fmt::format("{}: the server sent another range than bytes={}-", url, len));
    }
  }
  if (!error && status != 0) WriteBuffer(body.TakeBody());
  // Fail has reset request_, so body must not be used after it.
  if (error) return;
  progress = maxlen > 0 ? static_cast<float>(static_cast<double>(len) / static_cast<double>(maxlen)) : 1;
  if (!finished) return;
  if (!body.succeeded()) return Fail(fmt::format("{}: {}", url, body.errorText()));
  if (len != maxlen) return Fail(fmt::format("{} ended at {} of {} bytes", url, len, maxlen));
  // Forces the bytes to disk before the file counts as whole and may be moved in.
  if (fsync(Open(fs_).get()) != 0) return Fail(stagePath + " cannot be written");
  fs_.reset();
  request_.reset();
  state = State::FinishRequest;
}

void Download::WriteBuffer(std::string_view bytes) {
  // Tested before writing, so an overlong reply cannot push the file past maxlen.
  if (len + static_cast<int64_t>(bytes.size()) > maxlen) return Fail(url + " is longer than the server said");
  while (!bytes.empty()) {
    // pwrite may take less than it was given: if 1000 of 4096 bytes go out, the loop writes the
    // other 3096 from the advanced len.
    const ssize_t written = pwrite(Open(fs_).get(), bytes.data(), bytes.size(), len);
    if (written <= 0) return Fail(stagePath + " cannot be written");
    bytes.remove_prefix(static_cast<size_t>(written));
    len += written;
    index += written;
  }
}

void Download::Restart() {
  if (ftruncate(Open(fs_).get(), 0) != 0) return Fail(stagePath + " cannot be written");
  // len is also the offset of the next write; left at its old value, it would open a gap of zeros
  // in the emptied file.
  len = 0;
}

// Leaves the staged file in place, so that a later Start can continue it.
void Download::Fail(std::string text) {
  error = std::move(text);
  fs_.reset();
  request_.reset();
  isDone = true;
}

}  // namespace game
