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

std::string Missing(std::string_view kind, const std::string& name) {
  return fmt::format("names the {} \"{}\", which the content lacks", kind, name);
}

// A sound by its name below Audios/; a name that the code completes only has to begin one.
std::string SoundFault(const std::string& name, bool completed, const BuiltContent& content) {
  const std::string path = fmt::format("{}Audios/{}", kRes, name);
  const bool found = completed ? content.HasMatch(path, false) : content.HasFile(path + ".mp3");
  return found ? std::string() : Missing("sound", name);
}

struct Rule {
  std::regex pattern;
  // Answers the fault for the literal that the pattern's first group caught, or nothing.
  std::string (*check)(const std::smatch& match, const BuiltContent& content);
};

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
      {std::regex(R"rx(ShowUI\w*\("([^"]+)")rx"),
       [](const std::smatch& match, const BuiltContent& content) {
         return LayoutExists(match[1], content) ? std::string() : Missing("layout", match[1]);
       }},
      {std::regex(R"rx(\bkSound(?:\[\])?\s*=\s*"([^"]+)"| sound="([^"{]+)")rx"),
       [](const std::smatch& match, const BuiltContent& content) {
         return SoundFault(match[1].matched ? match[1] : match[2], false, content);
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

struct Literal {
  std::string text;
  size_t begin;    // at the opening quote
  size_t end;      // past the closing quote
  bool completed;  // the code adds to it, so it is only the start of a name
};

// The string literals of a line, left to right; character and raw literals are stepped over so that
// their quotes pair with no others.
std::vector<Literal> LiteralsOf(const std::string& line) {
  static const std::regex literal(R"rx(R"(\w*)\(.*?\)\1"|'(?:[^'\\]|\\.)*'|"((?:[^"\\]|\\.)*)")rx");
  std::vector<Literal> literals;
  for (auto match = std::sregex_iterator(line.begin(), line.end(), literal); match != std::sregex_iterator();
       ++match) {
    if (!(*match)[2].matched) continue;
    const size_t begin = match->position(0);
    const size_t end = begin + match->length(0);
    const size_t next = line.find_first_not_of(' ', end);
    literals.push_back({(*match)[2], begin, end, next != std::string::npos && line[next] == '+'});
  }
  return literals;
}

// The literals of the first argument of the call whose "(" ends at `open`, as in
// PlaySoundEffect(won ? "getman" : "getmanFailure", 1): not those inside another call.
std::vector<Literal> FirstArgument(const std::string& line, size_t open,
                                   const std::vector<Literal>& literals) {
  std::vector<Literal> argument;
  auto next = std::ranges::find_if(literals, [&](const Literal& literal) { return literal.begin >= open; });
  int depth = 0;
  for (size_t at = open; at < line.size(); ++at) {
    if (next != literals.end() && at == next->begin) {
      if (depth == 0) argument.push_back(*next);
      at = next->end - 1;
      ++next;
    } else if (line[at] == '(') {
      ++depth;
    } else if (line[at] == ')' || line[at] == ',') {
      if (depth == 0) break;
      if (line[at] == ')') --depth;
    }
  }
  return argument;
}

// A literal that begins with a folder of the content names what lies there: below UI/ a layout, as the
// window manager takes it, or any file, folder or stem. Node paths begin with no such folder.
std::string ShapedNameFault(const Literal& literal, const BuiltContent& content) {
  static const std::regex shape("[A-Za-z][A-Za-z0-9_]*/[A-Za-z0-9_./]*");
  const std::string& name = literal.text;
  if (!std::regex_match(name, shape)) return {};
  const auto first = [](const std::string& path) { return path.substr(0, path.find('/')); };
  const std::string layoutName = name.starts_with("UI/") ? name.substr(3) : name;
  const bool layout = layoutName.find('/') != std::string::npos &&
                      content.HasFolder(fmt::format("{}UI/{}", kRes, first(layoutName)));
  const bool other = content.HasFolder(fmt::format("{}{}", kRes, first(name)));
  if (!layout && !other) return {};
  const auto at = [&](const std::string& path, std::string_view extension) {
    if (literal.completed) return content.HasMatch(path, false);
    if (path.ends_with('/')) return content.HasFolder(path.substr(0, path.size() - 1));
    if (!extension.empty()) return content.HasFile(fmt::format("{}{}", path, extension));
    if (HasExtension(path)) return content.HasFile(path);
    // A figure or a table is named without its extension.
    return content.HasFolder(path) || content.HasMatch(path + ".{}", true);
  };
  if (layout && at(fmt::format("{}UI/{}", kRes, layoutName), ".ui")) return {};
  if (other && at(fmt::format("{}{}", kRes, name), "")) return {};
  return Missing(layout ? "layout" : "file", name);
}

// The code keeps an item's icon by its bare name, and every caller completes it among the pictures of
// the interface.
std::string IconFault(const Literal& literal, const BuiltContent& content) {
  static const std::regex icon("icon_[A-Za-z0-9_]+");
  if (literal.completed || !std::regex_match(literal.text, icon)) return {};
  return content.HasFile(fmt::format("{}Textures/ui/{}.png", kRes, literal.text))
             ? std::string()
             : Missing("picture", literal.text);
}

// A path constant with a literal after it, as in std::string(kUi) + "icon_power.png".
std::string ConstantPathFault(const std::smatch& match, const std::map<std::string, std::string>& constants,
                              const BuiltContent& content) {
  const auto found = constants.find(match[1]);
  if (found == constants.end() || !found->second.starts_with(kRes)) return {};
  const std::string name = found->second + match[2].str();
  const bool exists = match[3].matched ? content.HasMatch(name, false) : PathExists(name, content);
  return exists ? std::string() : Missing("file", name);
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
  static const std::regex constantPath(R"rx(\b(k\w+)\)?\s*\+\s*"([^"]*)"(\s*\+)?)rx");
  // The wrappers that play a sound take its name first; login's and update's Say show a message.
  static const std::regex soundCall(R"rx(\b(?:PlaySound\w*|PlayMusic)\(|(?:^|[^\w:.>])Say\()rx");
  static const std::regex soundList(R"rx(\b\w*[Ss]ounds\s*(?:=\s*)?\{)rx");
  const bool code = !file.ends_with(".ui");
  const std::map<std::string, std::string> constants = ConstantsOf(std::string(text));
  std::vector<std::string> faults;
  int number = 0;
  const auto report = [&](const std::string& fault) {
    if (fault.empty()) return;
    std::string line = fmt::format("{}:{}: {}", file, number, fault);
    if (std::ranges::find(faults, line) == faults.end()) faults.push_back(std::move(line));
  };
  bool inSoundList = false;
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    ++number;
    const size_t start = line.find_first_not_of(' ');
    if (start != std::string::npos && line.compare(start, 2, "//") == 0) continue;
    // The way out for a literal that has a content name's shape and is none.
    if (line.find("// not content") != std::string::npos) continue;
    const std::vector<Literal> literals =
        line.find('"') == std::string::npos ? std::vector<Literal>() : LiteralsOf(line);

    // A list of sounds may run over several lines, as far as its closing brace.
    size_t listFrom = 0;
    std::smatch head;
    if (!inSoundList && code && line.find("ounds") != std::string::npos &&
        std::regex_search(line, head, soundList)) {
      inSoundList = true;
      listFrom = head.position(0) + head.length(0);
    }
    if (inSoundList) {
      const size_t close = line.find('}', listFrom);
      for (const Literal& literal : literals) {
        if (literal.begin >= listFrom && literal.begin < close)
          report(SoundFault(literal.text, literal.completed, content));
      }
      inSoundList = close == std::string::npos;
    }
    if (literals.empty()) continue;

    for (const Rule& rule : Rules()) {
      for (auto match = std::sregex_iterator(line.begin(), line.end(), rule.pattern);
           match != std::sregex_iterator(); ++match)
        report(rule.check(*match, content));
    }
    for (auto match = std::sregex_iterator(line.begin(), line.end(), builtName);
         match != std::sregex_iterator(); ++match)
      report(BuiltNameFault(*match, constants, content));
    if (!code) continue;
    for (auto match = std::sregex_iterator(line.begin(), line.end(), soundCall);
         match != std::sregex_iterator(); ++match) {
      for (const Literal& literal : FirstArgument(line, match->position(0) + match->length(0), literals))
        report(SoundFault(literal.text, literal.completed, content));
    }
    for (auto match = std::sregex_iterator(line.begin(), line.end(), constantPath);
         match != std::sregex_iterator(); ++match)
      report(ConstantPathFault(*match, constants, content));
    for (const Literal& literal : literals) {
      report(ShapedNameFault(literal, content));
      report(IconFault(literal, content));
    }
  }
  return faults;
}

}  // namespace content_check
