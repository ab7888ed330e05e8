/*
 * Creates a uniquely named folder in the system's temporary directory and removes it on
 * destruction, ignoring errors there.
 */
#include "engine/io/temp_folder.h"

#include <cstdlib>
#include <stdexcept>

namespace engine {

TempFolder::TempFolder() {
  std::string name = std::filesystem::temp_directory_path() / "idiom-puzzle-XXXXXX";
  // mkdtemp replaces the X's in place, so the string holds the real path afterwards.
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot create " + name);
  path_ = name;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace engine
