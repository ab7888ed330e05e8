#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The client's side of the wire, written here from its rules, so that the server is tested against the
// rules and not against itself.
namespace test::wire {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// A form body: keys and values percent-encoded, a space as %20.
std::string FormBody(const Pairs& pairs);
// A query: keys as they are, values percent-encoded, a space as "+".
std::string Query(const Pairs& pairs);
// Gzip, the first 100 bytes XORed with `key`, "pk" for the magic, the key's bits in the time stamp.
std::string Scramble(std::string_view json, int key);
// The reverse, as the client reads a reply. Throws std::runtime_error on a body that is not one.
std::string Unscramble(std::string_view body);
std::string PlainGzip(std::string_view bytes);

}  // namespace test::wire
