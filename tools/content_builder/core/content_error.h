#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace content {

// A fault in a source file, worded as compilers do so that editors can jump to it. Line 0 is the whole file.
class ContentError : public std::runtime_error {
 public:
  ContentError(const std::filesystem::path& file, int line, std::string_view text)
      : std::runtime_error(line > 0 ? fmt::format("{}:{}: {}", file.string(), line, text)
                                    : fmt::format("{}: {}", file.string(), text)) {}

  ContentError WithNote(std::string_view note) const {
    return ContentError(fmt::format("{}\n{}", what(), note));
  }

 private:
  explicit ContentError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace content
