#include "content_check/code_names.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace content_check {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kRes = "Assets/Res/";

std::regex PatternOf(const std::string& pattern, bool wholePath) {
  std::string expression = "^";
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern.compare(i, 2, "{}") == 0) {
      expression += "[^/]+";
      ++i;
    } else if (std::isalnum(static_cast<unsigned char>(pattern[i])) || pattern[i] == '/' ||
               pattern[i] == '_') {
      expression += pattern[i];
    } else {
      expression += std::string("\\") + pattern[i];
    }
  }
  if (wholePath) expression += "$";
  return std::regex(expression);
}

bool HasExtension(const std::string& path) {
  const size_t name = path.rfind('/');
  return path.find('.', name == std::string::npos ? 0 : name) != std::string::npos;
}

// A full path below the content's root.
bool PathExists(const std::string& path, const BuiltContent& content) {
  if (path.ends_with('/')) return content.HasFolder(path.substr(0, path.size() - 1));
  const bool pattern = path.find("{}") != std::string::npos;
  if (HasExtension(path)) return pattern ? content.HasMatch(path, true) : content.HasFile(path);
  // A stem that the code completes, or a folder.
  return content.HasFolder(path) || content.HasMatch(path, false);
}

// A layout by its name below UI/, as the window manager takes it.
bool LayoutExists(std::string name, const BuiltContent& content) {
  if (name.starts_with("UI/")) name.erase(0, 3);
  return content.HasFile(fmt::format("{}UI/{}.ui", kRes, name));
}

struct Rule {
  std::regex pattern;
  // Answers the fault for the literal that the pattern's first group caught, or nothing.
  std::string (*check)(const std::smatch& match, const BuiltContent& content);
};

std::string Missing(std::string_view kind, const std::string& name) {
  return fmt::format("names the {} \"{}\", which the content lacks", kind, name);
}

const std::vector<Rule>& Rules() {
  static const std::vector<Rule> rules = {
      {std::regex(R"rx("(Assets/Res/[A-Za-z0-9_./{}-]*)")rx"),
       [](const std::smatch& match, const BuiltContent& content) {
         return PathExists(match[1], content) ? std::string() : Missing("file", match[1]);
       }},
      // The constants that name windows, and the names handed to the window manager directly.
      {std::regex(
           R"rx(\b(?:UIPATH|kPath|kLayout|k\w+Layout|panelPath)(?:\[\])?\s*=\s*"([A-Za-z][A-Za-z0-9_/]*)")rx"),
       [](const std::smatch& match, const BuiltContent& content) {
         return LayoutExists(match[1], content) ? std::string() : Missing("layout", match[1]);
       }},
      {std::regex(R"rx(ShowUI\("([^"]+)")rx"),
       [](const std::smatch& match, const BuiltContent& content) {
         return LayoutExists(match[1], content) ? std::string() : Missing("layout", match[1]);
       }},
      // Other paths in constants are node paths as often as layouts: a layout only when its folder is one.
      {std::regex(R"rx(\bk\w+Path(?:\[\])?\s*=\s*"(([A-Za-z][A-Za-z0-9_]*)/[A-Za-z0-9_/]*)")rx"),
       [](const std::smatch& match, const BuiltContent& content) {
         const bool layoutFolder = content.HasFolder(fmt::format("{}UI/{}", kRes, match[2].str()));
         return !layoutFolder || LayoutExists(match[1], content) ? std::string()
                                                                 : Missing("layout", match[1]);
       }},
      {std::regex(
           R"rx((?:PlaySoundEffect|PlaySoundEffect_Loop|PlayMusic)\("([^"]+)"|\bkSound(?:\[\])?\s*=\s*"([^"]+)"| sound="([^"{]+)")rx"),
       [](const std::smatch& match, const BuiltContent& content) {
         const std::string name = match[1].matched ? match[1] : match[2].matched ? match[2] : match[3];
         return content.HasFile(fmt::format("{}Audios/{}.mp3", kRes, name)) ? std::string()
                                                                            : Missing("sound", name);
       }},
      // A layout's figure that starts on a clip of its own choosing.
      {std::regex(R"rx(<Animator\b[^>]*\bclip="([A-Za-z0-9_]+)")rx"),
       [](const std::smatch& match, const BuiltContent& content) {
         return content.HasClip(match[1], true) ? std::string() : Missing("clip", match[1]);
       }},
      // A clip that some figure has; a name that the code completes only has to begin one.
      {std::regex(R"rx(\bPlay\("([A-Za-z0-9_]+)"\s*([,)+])|\bk\w*Clip(?:\[\])?\s*=\s*"([A-Za-z0-9_]+)")rx"),
       [](const std::smatch& match, const BuiltContent& content) {
         const std::string name = match[1].matched ? match[1] : match[3];
         const bool whole = !match[2].matched || match[2] != "+";
         return content.HasClip(name, whole) ? std::string() : Missing("clip", name);
       }},
  };
  return rules;
}

// The string constants of a file, by name, as names built from them are read.
std::map<std::string, std::string> ConstantsOf(const std::string& text) {
  static const std::regex constant(R"rx(\b(k\w+)(?:\[\])?\s*=\s*"([^"]*)")rx");
  std::map<std::string, std::string> constants;
  for (auto match = std::sregex_iterator(text.begin(), text.end(), constant); match != std::sregex_iterator();
       ++match)
    constants.emplace((*match)[1], (*match)[2]);
  return constants;
}

// A name built from a literal or a constant, a number and perhaps a literal after it, such as
// "Assets/Res/Dress/Level/" + std::to_string(id) + ".png": some file must fit it, whatever the number.
std::string BuiltNameFault(const std::smatch& match, const std::map<std::string, std::string>& constants,
                           const BuiltContent& content) {
  std::string prefix = match[1];
  if (!match[1].matched) {
    const auto found = constants.find(match[2]);
    if (found == constants.end()) return {};
    prefix = found->second;
  }
  if (!prefix.starts_with(kRes)) return {};
  const std::string name = prefix + "{}" + match[3].str();
  return PathExists(name, content) ? std::string() : Missing("file", name);
}

}  // namespace

BuiltContent::BuiltContent(std::set<std::string> files, std::set<std::string> clips)
    : files_(std::move(files)), clips_(std::move(clips)) {
  for (const std::string& file : files_) {
    for (size_t slash = file.find('/'); slash != std::string::npos; slash = file.find('/', slash + 1))
      folders_.insert(file.substr(0, slash));
  }
}

BuiltContent BuiltContent::Read(const fs::path& root) {
  std::set<std::string> files;
  std::set<std::string> clips;
  for (const auto& entry : fs::recursive_directory_iterator(root / kRes)) {
    if (!entry.is_regular_file()) continue;
    files.insert(entry.path().lexically_relative(root).generic_string());
    if (entry.path().extension() != ".figure") continue;
    std::ifstream file(entry.path());
    const nlohmann::json figure = nlohmann::json::parse(file, nullptr, /*allow_exceptions=*/false);
    if (!figure.is_object() || !figure.contains("clips")) continue;
    for (const nlohmann::json& clip : figure["clips"]) {
      if (clip.is_object() && clip.contains("name") && clip["name"].is_string()) clips.insert(clip["name"]);
    }
  }
  return BuiltContent(std::move(files), std::move(clips));
}

bool BuiltContent::HasMatch(const std::string& pattern, bool wholePath) const {
  const std::regex expression = PatternOf(pattern, wholePath);
  return std::ranges::any_of(files_, [&](const std::string& file) {
    return std::regex_search(file, expression, std::regex_constants::match_continuous);
  });
}

bool BuiltContent::HasClip(const std::string& name, bool wholeName) const {
  if (wholeName) return clips_.contains(name);
  return std::ranges::any_of(clips_, [&](const std::string& clip) { return clip.starts_with(name); });
}

std::vector<std::string> MissingNames(const std::string& file, std::string_view text,
                                      const BuiltContent& content) {
  // One level of parentheses inside the number's expression, as in std::to_string(GetId("Level")).
  static const std::regex builtName(
      R"rx((?:"([^"]*)"|\b(k\w+))\s*\+\s*std::to_string\((?:[^()]|\([^()]*\))*\)(?:\s*\+\s*"([^"]*)")?)rx");
  const std::map<std::string, std::string> constants = ConstantsOf(std::string(text));
  std::vector<std::string> faults;
  std::istringstream lines{std::string(text)};
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    if (line.find_first_not_of(' ') != std::string::npos &&
        line.compare(line.find_first_not_of(' '), 2, "//") == 0)
      continue;
    for (const Rule& rule : Rules()) {
      for (auto match = std::sregex_iterator(line.begin(), line.end(), rule.pattern);
           match != std::sregex_iterator(); ++match) {
        const std::string fault = rule.check(*match, content);
        if (!fault.empty()) faults.push_back(fmt::format("{}:{}: {}", file, number, fault));
      }
    }
    for (auto match = std::sregex_iterator(line.begin(), line.end(), builtName);
         match != std::sregex_iterator(); ++match) {
      const std::string fault = BuiltNameFault(*match, constants, content);
      if (!fault.empty()) faults.push_back(fmt::format("{}:{}: {}", file, number, fault));
    }
  }
  return faults;
}

}  // namespace content_check
