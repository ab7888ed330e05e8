/*
 * Checks the tutorial files and passes each on as a config named after its file. CompileTutorials
 * parses a file, has Check try its steps, and only then adds it to the tables. Faults in the JSON
 * or in a step become a ContentError that names the file.
 */
#include <nlohmann/json.hpp>

#include "content_builder/core/content_error.h"
#include "content_builder/core/files.h"
#include "content_builder/tables/compilers.h"
#include "tutorial/runner/step_info_data.h"

namespace content {
namespace {

// Read by the game's own reader, which turns away a whole file for one bad step, so the build does first.
void Check(const std::filesystem::path& file, const Json& steps) {
  if (!steps.is_array()) throw ContentError(file, 0, "expected an array of steps");
  int lastSave = 0;
  for (size_t i = 0; i < steps.size(); ++i) {
    // Wrapped in an array of its own, so that a refusal can be pinned to one step. The index in
    // the message counts from 0.
    const auto step = game::TutorialInfoData::Parse("", Json::array({steps[i]}).dump(), 0);
    if (!step)
      throw ContentError(
          file, 0,
          fmt::format("step {} is not one the game plays: it needs \"type\" 1 or 2, whole numbers "
                      "\"saveid\" (and \"optional\", if given), and numbers \"modal\" and "
                      "\"waitTime\"",
                      i));
    lastSave = step->steps.at(0).saveid;
  }
  // Only the last step's id counts here; earlier steps may have none. An empty array passes.
  if (!steps.empty() && lastSave <= 0)
    throw ContentError(file, 0, "the last step needs a save id, or the tutorial replays at every start");
}

}  // namespace

void CompileTutorials(const std::filesystem::path& folder, Tables& tables) {
  // Tutorials are optional: without the folder there is nothing to add.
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
