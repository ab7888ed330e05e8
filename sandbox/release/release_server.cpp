#include "sandbox/release/release_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/io/file.h"

namespace sandbox {
namespace {

constexpr size_t kLargestHead = 16 << 10;
constexpr int kPollMs = 50;

struct Reply {
  int status = 200;
  std::string headers;
  std::string body;
  bool head = false;
};

const char* ReasonOf(int status) {
  switch (status) {
    case 200: return "OK";
    case 206: return "Partial Content";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    default: return "Range Not Satisfiable";
  }
}

std::optional<uint64_t> NumberOf(std::string_view text) {
  uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// "bytes=A-B" or "bytes=A-"; the end may pass the file's last byte. Nothing for any other form, which is
// then ignored as a server may.
std::optional<std::pair<uint64_t, std::optional<uint64_t>>> RangeOf(std::string_view header) {
  constexpr std::string_view kUnit = "bytes=";
  if (!header.starts_with(kUnit)) return std::nullopt;
  header.remove_prefix(kUnit.size());
  const size_t dash = header.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  const auto first = NumberOf(header.substr(0, dash));
  const std::string_view rest = header.substr(dash + 1);
  if (!first) return std::nullopt;
  if (rest.empty()) return std::pair(*first, std::optional<uint64_t>());
  const auto last = NumberOf(rest);
  if (!last || *last < *first) return std::nullopt;
  return std::pair(*first, last);
}

bool SendAll(int socket, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(sent));
  }
  return true;
}

}  // namespace

struct ReleaseServer::Impl {
  std::filesystem::path folder;
  uint64_t pace = 0;
  int listener = -1;
  int stopPipe[2] = {-1, -1};
  std::thread acceptor;
  std::mutex mutex;
  std::vector<std::thread> lines;
  std::vector<ReleaseRequest> seen;
  std::deque<ReleaseScript> scripts;

  ~Impl() {
    if (stopPipe[1] >= 0) (void)!write(stopPipe[1], "x", 1);
    if (acceptor.joinable()) acceptor.join();
    for (std::thread& line : lines) line.join();
    for (int fd : {listener, stopPipe[0], stopPipe[1]}) {
      if (fd >= 0) close(fd);
    }
  }

  // Waits until the socket can be read, or the server stops.
  bool WaitToRead(int socket) const {
    pollfd fds[] = {{socket, POLLIN, 0}, {stopPipe[0], POLLIN, 0}};
    while (poll(fds, 2, kPollMs) >= 0) {
      if (fds[1].revents) return false;
      if (fds[0].revents) return true;
    }
    return false;
  }

  void Accept() {
    while (WaitToRead(listener)) {
      const int socket = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
      if (socket < 0) continue;
      const std::lock_guard lock(mutex);
      lines.emplace_back([this, socket] {
        Serve(socket);
        close(socket);
      });
    }
  }

  void Serve(int socket) {
    std::string head;
    char buffer[4096];
    while (head.find("\r\n\r\n") == std::string::npos) {
      if (head.size() > kLargestHead || !WaitToRead(socket)) return;
      const ssize_t got = recv(socket, buffer, sizeof buffer, 0);
      if (got <= 0) return;
      head.append(buffer, static_cast<size_t>(got));
    }
    ReleaseRequest request = Parse(head);
    std::optional<ReleaseScript> script;
    {
      const std::lock_guard lock(mutex);
      seen.push_back(request);
      const auto fits = std::ranges::find_if(scripts, [&](const ReleaseScript& candidate) {
        return candidate.path.empty() || candidate.path == request.path;
      });
      if (request.method == "GET" && fits != scripts.end()) {
        script = *fits;
        scripts.erase(fits);
      }
    }
    const Reply reply = Answer(request, script.value_or(ReleaseScript{}));
    std::string_view body = reply.head ? std::string_view() : std::string_view(reply.body);
    const bool cut = script && script->cutAfter && *script->cutAfter < body.size();
    if (cut) body = body.substr(0, *script->cutAfter);
    const std::string top = fmt::format("HTTP/1.1 {} {}\r\n{}Connection: close\r\n\r\n", reply.status,
                                        ReasonOf(reply.status), reply.headers);
    if (!SendAll(socket, top) || !SendPaced(socket, body)) return;
    if (!cut || !script->hold) return;
    // Held until the client drops the line or the server stops.
    while (WaitToRead(socket) && recv(socket, buffer, sizeof buffer, 0) > 0) {
    }
  }

  bool SendPaced(int socket, std::string_view body) const {
    if (pace == 0) return SendAll(socket, body);
    const size_t slice = std::max<uint64_t>(1, pace * kPollMs / 1000);
    while (!body.empty()) {
      if (!SendAll(socket, body.substr(0, slice))) return false;
      body.remove_prefix(std::min(slice, body.size()));
      // A stop ends the wait.
      pollfd stop = {stopPipe[0], POLLIN, 0};
      if (poll(&stop, 1, kPollMs) != 0) return false;
    }
    return true;
  }

  static ReleaseRequest Parse(const std::string& head) {
    ReleaseRequest request;
    const size_t firstSpace = head.find(' ');
    const size_t secondSpace = head.find(' ', firstSpace + 1);
    request.method = head.substr(0, firstSpace);
    if (secondSpace == std::string::npos) return request;
    std::string target = head.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    target = target.substr(0, target.find('?'));
    request.path = target.starts_with('/') ? target.substr(1) : target;
    for (size_t line = head.find("\r\n"); line != std::string::npos; line = head.find("\r\n", line + 2)) {
      constexpr std::string_view kRange = "Range:";
      if (strncasecmp(head.c_str() + line + 2, kRange.data(), kRange.size()) != 0) continue;
      const size_t start = head.find_first_not_of(' ', line + 2 + kRange.size());
      request.range = head.substr(start, head.find("\r\n", start) - start);
    }
    return request;
  }

  Reply Answer(const ReleaseRequest& request, const ReleaseScript& script) const {
    Reply reply;
    reply.head = request.method == "HEAD";
    if (!reply.head && request.method != "GET") return {.status = 405, .headers = "Content-Length: 0\r\n"};
    std::optional<std::string> file;
    if (engine::IsSafeRelativePath(request.path)) file = engine::ReadFile(folder / request.path);
    if (!file) return {.status = 404, .headers = "Content-Length: 0\r\n", .head = reply.head};
    const uint64_t size = file->size();
    auto range = script.ignoreRange ? std::nullopt : RangeOf(request.range);
    if (range && script.answerFrom) range->first = *script.answerFrom;
    if (!range) {
      reply.headers = fmt::format("Content-Length: {}\r\nAccept-Ranges: bytes\r\n", size);
      reply.body = std::move(*file);
      return reply;
    }
    if (range->first >= size) {
      return {.status = 416,
              .headers = fmt::format("Content-Range: bytes */{}\r\nContent-Length: 0\r\n", size),
              .head = reply.head};
    }
    const uint64_t last = std::min(range->second.value_or(size - 1), size - 1);
    reply.status = 206;
    reply.headers = fmt::format("Content-Range: bytes {}-{}/{}\r\nContent-Length: {}\r\n", range->first, last,
                                size, last - range->first + 1);
    reply.body = file->substr(range->first, last - range->first + 1);
    return reply;
  }
};

ReleaseServer::ReleaseServer() = default;

ReleaseServer::~ReleaseServer() { Stop(); }

std::string ReleaseServer::Start(std::filesystem::path folder, uint64_t bytesPerSecond) {
  Stop();
  auto impl = std::make_unique<Impl>();
  impl->folder = std::move(folder);
  impl->pace = bytesPerSecond;
  impl->listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (impl->listener < 0 || pipe2(impl->stopPipe, O_CLOEXEC) != 0 ||
      bind(impl->listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(impl->listener, SOMAXCONN) != 0 ||
      getsockname(impl->listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    throw std::runtime_error("the release server found no free loopback port");
  }
  impl->acceptor = std::thread([raw = impl.get()] { raw->Accept(); });
  impl_ = std::move(impl);
  url_ = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
  return url_;
}

void ReleaseServer::Stop() {
  impl_.reset();
  url_.clear();
}

void ReleaseServer::Script(ReleaseScript script) {
  const std::lock_guard lock(impl_->mutex);
  impl_->scripts.push_back(std::move(script));
}

std::vector<ReleaseRequest> ReleaseServer::requests() const {
  const std::lock_guard lock(impl_->mutex);
  return impl_->seen;
}

}  // namespace sandbox
