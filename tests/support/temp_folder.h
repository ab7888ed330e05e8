#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/io/temp_folder.h"

namespace test {

struct TempFolder : engine::TempFolder {
  // Writes a file, creating its folders, and answers its path.
  std::filesystem::path Write(const std::filesystem::path& name, std::string_view bytes) const {
    const std::filesystem::path file = *this / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }
};

}  // namespace test
