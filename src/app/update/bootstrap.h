#pragma once

#include <string>

namespace game {

// The game's side of the code loader.
class Bootstrap {
 public:
  // Such as "x86_64".
  static std::string get_arch_abi();
  // Empty on success, else what went wrong; the new code runs from the next start on.
  static std::string use_data_dir(const std::string& data_path, const std::string& apk_path);
  // Ends this run cleanly, after which the program starts again with the same options.
  static void restartApp();
  // The file name of the game library that is running.
  static std::string LibraryFileName();
};

}  // namespace game
