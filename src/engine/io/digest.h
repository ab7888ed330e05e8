#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Digests are written in lowercase hexadecimal. Those of a file are nothing when it cannot be read.
namespace engine {

std::string Sha256Hex(std::string_view bytes);
std::optional<std::string> Sha256HexOfFile(const std::filesystem::path& path);

// For naming things, not for trusting them.
std::string Md5Hex(std::string_view bytes);
std::optional<std::string> Md5HexOfFile(const std::filesystem::path& path);
// For a message that the caller has packed and padded by a rule of its own, into blocks of 16 words.
std::string Md5HexOfBlocks(std::span<const uint32_t> words);

}  // namespace engine
