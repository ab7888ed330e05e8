/*
 * Decides whether a server address may be used and gives it the form that requests are appended
 * to. ServerAddressFault checks the scheme, cuts out the host and, for plain http, demands a
 * loopback host.
 */
#include "app/server_address.h"

#include <algorithm>
#include <charconv>

namespace game {
namespace {

bool IsLoopbackIpv4(std::string_view host) {
  int octets = 0;
  for (size_t start = 0; start <= host.size(); ++octets) {
    const size_t end = std::min(host.find('.', start), host.size());
    int value = -1;
    const auto [stop, error] = std::from_chars(host.data() + start, host.data() + end, value);
    // Each part must be a number to its last character; the first must be 127.
    if (error != std::errc() || stop != host.data() + end || value > 255 || (octets == 0 && value != 127))
      return false;
    start = end + 1;
  }
  // Short forms such as 127.1 are refused.
  return octets == 4;
}

bool IsLoopback(std::string_view host) {
  return host == "localhost" || host == "[::1]" || IsLoopbackIpv4(host);
}

// The host of an authority such as "host:port", or nothing when it has a user part or no host.
std::optional<std::string_view> HostOf(std::string_view authority) {
  if (authority.empty() || authority.find('@') != std::string_view::npos) return std::nullopt;
  if (authority.front() == '[') {
    const size_t close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    // The brackets stay on, as IsLoopback compares with them, and the colons inside are not taken
    // for a port.
    return authority.substr(0, close + 1);
  }
  const std::string_view host = authority.substr(0, authority.find(':'));
  if (host.empty()) return std::nullopt;
  return host;
}

}  // namespace

std::optional<std::string> ServerAddressFault(std::string_view url) {
  const bool secure = url.starts_with("https://");
  if (!secure && !url.starts_with("http://")) return "the server's address must begin with https://";
  const std::string_view rest = url.substr(secure ? 8 : 7);
  // The authority ends at the first slash, question mark or hash: "localhost:8080/api" gives
  // "localhost:8080", then the host "localhost".
  const std::optional<std::string_view> host = HostOf(rest.substr(0, rest.find_first_of("/?#")));
  if (!host) return "the server's address names no host";
  if (!secure && !IsLoopback(*host)) return "plain http is only for a server on this machine; use https";
  return std::nullopt;
}

std::string ServerRoot(std::string_view url) {
  std::string root(url);
  if (!root.ends_with('/')) root += '/';
  return root;
}

}  // namespace game
