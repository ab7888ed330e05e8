#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sandbox {

// The scrambled gzip bodies of SAFE_POST, in both directions: a gzip stream whose first 100 bytes are XORed
// with a key from 2 to 249, whose magic reads "pk", and whose time stamp carries the key's bits.
std::string Scramble(std::string_view plain, int key);
// Throws Malformed when the body is no scrambled gzip stream, or when it unpacks to more than `limit` bytes.
std::string Unscramble(std::string_view body, size_t limit);

std::string Gzip(std::string_view bytes);
std::string Gunzip(std::string_view bytes, size_t limit);

}  // namespace sandbox
