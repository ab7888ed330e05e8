#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// An RFC 1952 stream at the default level, with no name and no time stamp.
std::string Gzip(std::string_view bytes);

// Nothing when the stream is damaged, cut short, or would grow beyond `maxSize`.
std::optional<std::string> Gunzip(std::string_view input, size_t maxSize);

}  // namespace engine
