/*
 * Carries out one HTTP request on a curl easy handle and gathers its outcome in `reply`. The
 * constructor sets the options and adds the handle to the pool's multi handle, whose owner then
 * drives it. While it is driven, curl hands body bytes to OnBody; afterwards Finish or
 * EndIfStalled decides the result. These endings go through End, which leaves the pool but keeps
 * the easy handle, so that headers can still be read until destruction.
 */
#include "engine/http/curl_exchange.h"

#include <fmt/format.h>
#include <strings.h>

#include <cstdlib>

namespace engine {
namespace {

constexpr long kMaxRedirects = 8;
// The socket is emptied only once a frame, so each read should take much.
constexpr long kReadSize = 256 << 10;

// Setting the list makes curl ignore the environment's, so that one is carried over.
std::string HostsWithoutProxy() {
  const char* user = std::getenv("no_proxy");
  if (!user) user = std::getenv("NO_PROXY");
  // Curl takes "*" as "no proxy for any host" only when it is the whole list, so it must not be
  // joined to the local hosts.
  if (user && std::string_view(user) == "*") return user;
  return fmt::format("localhost,127.0.0.0/8,::1,{}", user ? user : "");
}

// A redirect to a scheme that SetRoute rules out also arrives as CURLE_UNSUPPORTED_PROTOCOL, and
// so counts as an address error. Running over the redirect limit falls to the default, Network.
HttpError ErrorOf(CURLcode result) {
  switch (result) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT: return HttpError::Address;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE: return HttpError::Certificate;
    case CURLE_OPERATION_TIMEDOUT: return HttpError::Timeout;
    default: return HttpError::Network;
  }
}

// A text shorter than the prefix does not match, because the comparison stops at its terminating
// zero.
bool StartsWithInAnyCase(const std::string& text, std::string_view prefix) {
  return strncasecmp(text.c_str(), prefix.data(), prefix.size()) == 0;
}

}  // namespace

CurlExchange::CurlExchange(CurlPool& pool, HttpRequest request, const std::filesystem::path& caFile)
    : pool_(&pool), request_(std::move(request)) {
  SetRoute(caFile);
  SetMessage();
  curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorBuffer_);
  curl_easy_setopt(easy_, CURLOPT_BUFFERSIZE, kReadSize);
  curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeout.count()));
  // Without it, aborting waits for a name lookup that is under way.
  curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
  // The pool and curl both keep this raw pointer, so the exchange must stay at one address. It is
  // entered before the checks below, since their End takes it out again.
  pool.running[easy_] = this;
  // Checked here because curl would guess a scheme for an address that has none.
  if (!StartsWithInAnyCase(request_.url, "http://") && !StartsWithInAnyCase(request_.url, "https://")) {
    End(HttpError::Address, "Only http and https addresses are fetched");
  } else if (const CURLMcode failure = curl_multi_add_handle(pool.multi, easy_)) {
    End(HttpError::Network, curl_multi_strerror(failure));
  }
}

// The easy handle has to leave the multi handle before it is cleaned up, and the header list may
// go only once the handle no longer points at it.
CurlExchange::~CurlExchange() {
  LeavePool();
  curl_easy_cleanup(easy_);
  curl_slist_free_all(headerLines_);
}

std::optional<std::string> CurlExchange::Header(const std::string& name) const {
  constexpr int kLastRequest = -1;
  curl_header* header = nullptr;
  if (curl_easy_header(easy_, name.c_str(), 0, CURLH_HEADER, kLastRequest, &header)) return std::nullopt;
  return header->value;
}

void CurlExchange::Finish(CURLcode result) {
  // OnBody causes this result when it refuses bytes, which is why it reads as a reply over the
  // limit.
  if (result == CURLE_WRITE_ERROR) return End(HttpError::TooLarge, "The reply is too large");
  if (result) return End(ErrorOf(result), *errorBuffer_ ? errorBuffer_ : curl_easy_strerror(result));
  // A reply without a body never reaches OnBody, so the status must be read here as well.
  ReadStatus();
  if (reply.status / 100 != 2) return End(HttpError::Status, fmt::format("HTTP {}", reply.status));
  End(HttpError::None, {});
}

// Compares the bytes moved so far with the sum at the previous call. Any change restarts the stall
// clock, so a slow transfer lives on as long as something moves between checks. Header bytes count
// too, which lets a reply that has only begun pass as movement.
void CurlExchange::EndIfStalled() {
  curl_off_t sent = 0;
  long headerBytes = 0;
  curl_easy_getinfo(easy_, CURLINFO_SIZE_UPLOAD_T, &sent);
  curl_easy_getinfo(easy_, CURLINFO_HEADER_SIZE, &headerBytes);
  const uint64_t moved = reply.received + sent + headerBytes;
  if (std::exchange(bytesMoved_, moved) != moved) {
    lastMovement_ = Clock::now();
  } else if (request_.stallTimeout.count() > 0 && Clock::now() - lastMovement_ > request_.stallTimeout) {
    End(HttpError::Timeout, "The transfer stalled");
  }
}

void CurlExchange::End(HttpError error, std::string text) {
  LeavePool();
  reply.done = true;
  reply.error = error;
  reply.errorText = std::move(text);
}

// Returning anything but `count` makes curl abort the transfer. The status is read first, so that
// it is known before any of the body is.
size_t CurlExchange::OnBody(char* bytes, size_t, size_t count, void* self) {
  auto& exchange = *static_cast<CurlExchange*>(self);
  Reply& reply = exchange.reply;
  exchange.ReadStatus();
  // The announced length counts at once: with a limit of 64 MiB, a reply that declares 100 MiB is
  // refused at its first bytes. The sum uses `received` rather than the body's size, which shrinks
  // when the body is taken.
  const uint64_t atLeast = std::max(reply.received + count, reply.contentLength.value_or(0));
  if (atLeast > exchange.request_.maxBodySize) return CURL_WRITEFUNC_ERROR;
  reply.body.append(bytes, count);
  reply.received += count;
  return count;
}

void CurlExchange::SetRoute(const std::filesystem::path& caFile) {
  curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
  // Curl copies string options such as this one, so the temporary may die right after the call.
  curl_easy_setopt(easy_, CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
  curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
  const bool secure = StartsWithInAnyCase(request_.url, "https://");
  // Starting from https, only https may follow; starting from http, a redirect may go to either.
  curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
  if (caFile.empty()) return;
  curl_easy_setopt(easy_, CURLOPT_CAINFO, caFile.c_str());
  // Clears the default certificate directory, which curl would otherwise consult besides `caFile`.
  curl_easy_setopt(easy_, CURLOPT_CAPATH, nullptr);
}

void CurlExchange::SetMessage() {
  if (request_.verb == HttpVerb::Head) curl_easy_setopt(easy_, CURLOPT_NOBODY, 1L);
  if (request_.verb == HttpVerb::Post) {
    // The explicit size lets the body contain zero bytes. Curl does not copy what
    // CURLOPT_POSTFIELDS points at, so `request_.body` must stay unchanged while the transfer
    // runs.
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body.data());
  }
  if (const auto& range = request_.range) {
    // A first byte of 100 without a last gives "100-", the rest of the file; 0 with a last of 499
    // gives "0-499", which is 500 bytes.
    const std::string last = range->last ? std::to_string(*range->last) : "";
    curl_easy_setopt(easy_, CURLOPT_RANGE, fmt::format("{}-{}", range->first, last).c_str());
  }
  for (const auto& [name, value] : request_.headers) {
    headerLines_ = curl_slist_append(headerLines_, fmt::format("{}: {}", name, value).c_str());
  }
  curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headerLines_);
}

void CurlExchange::ReadStatus() {
  long status = 0;
  curl_off_t length = -1;
  curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  reply.status = static_cast<int>(status);
  // Curl reports -1 for an unknown length, which leaves `contentLength` without a value.
  if (length >= 0) reply.contentLength = length;
}

// Clearing `pool_` makes later calls do nothing. The destructor relies on this, since by then the
// exchange may have ended long ago and the pool may be gone.
void CurlExchange::LeavePool() {
  if (!pool_) return;
  curl_multi_remove_handle(pool_->multi, easy_);
  std::exchange(pool_, nullptr)->running.erase(easy_);
}

}  // namespace engine
