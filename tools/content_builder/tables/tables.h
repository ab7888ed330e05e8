#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content_builder/core/element.h"

namespace content {

using Json = nlohmann::ordered_json;

// What the tables' sources come to. Paths are below Assets/Res/.
struct Tables {
  // A picture or layout that the game will ask for because of a row.
  struct Need {
    std::string path;
    Location row;
  };

  std::map<std::string, std::string> files;
  std::vector<Need> needs;

  void AddConfig(std::string_view name, const Json& table);

  template <class... Args>
  void AddNeed(const Location& row, fmt::format_string<Args...> path, Args&&... args) {
    needs.push_back({fmt::format(path, std::forward<Args>(args)...), row});
  }
};

// Reads idioms.tsv and tables/ in the content folder. Throws ContentError at the first fault.
// The level tables come from `levels` when it is given, and are empty otherwise.
Tables CompileTables(const std::filesystem::path& source, const std::filesystem::path& levels = {});

}  // namespace content
