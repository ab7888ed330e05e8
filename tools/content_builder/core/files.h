#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace content {

// Throws ContentError if the file cannot be read.
std::string ReadFile(const std::filesystem::path& file);
// Creates the folders above the file. Other processes see the old bytes or the new, never a part.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);
// Leaves a file that already holds these bytes untouched. Answers whether it wrote.
bool UpdateFile(const std::filesystem::path& file, std::string_view bytes);
// The files below a folder, sorted; only those with the extension (".xml") if one is given.
std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder,
                                              std::string_view extension = "");

}  // namespace content
