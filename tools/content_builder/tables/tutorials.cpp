#include <nlohmann/json.hpp>

#include <charconv>

#include "content_builder/core/content_error.h"
#include "content_builder/core/files.h"
#include "content_builder/tables/compilers.h"

namespace content {
namespace {

constexpr const char* kRequired[] = {"type", "saveid", "modal", "waitTime"};

// Numbers may be written as texts; anything else reads as 0.
int IntOf(const Json& value) {
  if (value.is_number_integer()) return value.get<int>();
  if (!value.is_string()) return 0;
  const std::string& text = value.get_ref<const std::string&>();
  int number = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc{} && stop == text.data() + text.size() ? number : 0;
}

// The game rejects a whole file for one bad step, so the build does first.
void Check(const std::filesystem::path& file, const Json& steps) {
  if (!steps.is_array()) throw ContentError(file, 0, "expected an array of steps");
  for (size_t i = 0; i < steps.size(); ++i) {
    const Json& step = steps[i];
    if (!step.is_object()) throw ContentError(file, 0, fmt::format("step {} is no object", i));
    for (const char* key : kRequired) {
      if (!step.contains(key)) throw ContentError(file, 0, fmt::format("step {} needs \"{}\"", i, key));
    }
    if (const int type = IntOf(step["type"]); type != 1 && type != 2)
      throw ContentError(file, 0, fmt::format("step {} has type {}, not 1 or 2", i, step["type"].dump()));
  }
  if (!steps.empty() && IntOf(steps.back()["saveid"]) <= 0)
    throw ContentError(file, 0, "the last step needs a save id, or the tutorial replays at every start");
}

}  // namespace

void CompileTutorials(const std::filesystem::path& folder, Tables& tables) {
  if (!std::filesystem::exists(folder)) return;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    Json steps;
    try {
      steps = Json::parse(ReadFile(entry.path()));
    } catch (const Json::exception& error) {
      throw ContentError(entry.path(), 0, error.what());
    }
    Check(entry.path(), steps);
    tables.AddConfig(entry.path().stem().string(), steps);
  }
}

}  // namespace content
