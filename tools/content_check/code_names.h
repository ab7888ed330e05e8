#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace content_check {

// What the built content holds: its files, below Assets/Res/, and the clips of its figures.
class BuiltContent {
 public:
  // Reads the folder that holds Assets/Res/.
  static BuiltContent Read(const std::filesystem::path& root);
  BuiltContent(std::set<std::string> files, std::set<std::string> clips);

  bool HasFile(const std::string& path) const { return files_.contains(path); }
  bool HasFolder(const std::string& path) const { return folders_.contains(path); }
  // Whether a file's path matches `pattern`, in which "{}" stands for any part of one name.
  bool HasMatch(const std::string& pattern, bool wholePath) const;
  bool HasClip(const std::string& name, bool wholeName) const;

 private:
  std::set<std::string> files_;
  std::set<std::string> folders_;
  std::set<std::string> clips_;
};

// "file:line: reason" for each layout, picture, sound, figure or clip that `text` names and the content
// lacks. Names are the string literals that the game hands to its loaders, those of code that begin with a
// folder of the content, and the sounds and clips of layouts. A file whose name ends in ".ui" is a layout.
// A line that carries the remark "// not content" is not read.
std::vector<std::string> MissingNames(const std::string& file, std::string_view text,
                                      const BuiltContent& content);

}  // namespace content_check
