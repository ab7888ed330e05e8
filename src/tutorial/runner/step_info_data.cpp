/*
 * Turns a tutorial's JSON array into steps and drops those that a save point already covers. Parse
 * hands each element to ReadStep, which first keeps every value as text in `data` and then
 * converts the typed fields from there. One bad step rejects the whole tutorial, so a caller gets
 * nullopt rather than a run with a gap.
 */
#include "tutorial/runner/step_info_data.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace game {
namespace {

using Json = nlohmann::json;

// Numbers may be written as JSON numbers or as texts.
std::string TextOf(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

template <class T>
std::optional<T> Number(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be the number: "12px" fails, and so does the empty text that Get returns
  // for a missing key.
  if (error != std::errc{} || stop != end) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>) {
    // from_chars also accepts "inf" and "nan", which are refused here.
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

// "a,b|c,d": the start names before the bar, the end names after it.
void ReadConditions(StepInfoData& step) {
  const std::string text = step.Get("condition");
  if (text.empty()) return;
  const std::vector<std::string> sides = SplitText(text, '|');
  // SplitText returns at least one piece, so sides[0] exists. "|c" leaves the start names
  // untouched and sets the end names to c.
  if (!sides[0].empty()) step.conditionStart = SplitText(sides[0], ',');
  if (sides.size() > 1) step.conditionEnd = SplitText(sides[1], ',');
}

std::optional<StepInfoData> ReadStep(const Json& object, int index) {
  if (!object.is_object()) return std::nullopt;
  StepInfoData step;
  step.step = index;
  for (const auto& [key, value] : object.items()) step.data[key] = TextOf(value);
  const auto type = Number<int>(step.Get("type"));
  const auto saveid = Number<int>(step.Get("saveid"));
  const auto modal = Number<float>(step.Get("modal"));
  const auto waitTime = Number<float>(step.Get("waitTime"));
  // The one number that may be left out, then read as 0; if present but malformed, it still
  // rejects the step.
  const auto passable = object.contains("optional") ? Number<int>(step.Get("optional")) : 0;
  if (!type || !saveid || !modal || !waitTime || !passable) return std::nullopt;
  if (*type != StepInfoData::kPoint && *type != StepInfoData::kNotification) return std::nullopt;
  step.type = *type;
  step.saveid = *saveid;
  step.modal = *modal;
  step.waitTime = *waitTime;
  step.optional = *passable != 0;
  step.sound = step.Get("sound");
  step.parameters = SplitText(step.Get("parameters"), '|');
  ReadConditions(step);
  return step;
}

}  // namespace

std::string StepInfoData::Get(std::string_view key) const {
  const auto found = data.find(key);
  return found == data.end() ? std::string() : found->second;
}

std::vector<std::string> SplitText(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t start = 0;;) {
    const size_t stop = text.find(separator, start);
    // At the last piece `stop` is npos, and substr cuts the oversized length to what remains.
    // Empty pieces are kept: "a||b" gives three.
    pieces.emplace_back(text.substr(start, stop - start));
    if (stop == std::string_view::npos) return pieces;
    start = stop + 1;
  }
}

std::optional<TutorialInfoData> TutorialInfoData::Parse(std::string id, std::string_view text, int saveId) {
  // With exceptions off, malformed text yields a discarded value, which fails the array test
  // below.
  const Json file = Json::parse(text, nullptr, false);
  if (!file.is_array()) return std::nullopt;
  TutorialInfoData tutorial{.tutorialID = std::move(id), .steps = {}, .saveId = saveId};
  for (const Json& object : file) {
    std::optional<StepInfoData> step = ReadStep(object, static_cast<int>(tutorial.steps.size()));
    if (!step) return std::nullopt;
    tutorial.steps.push_back(std::move(*step));
  }
  if (saveId <= 0) return tutorial;
  // After save point S, the run goes on at the next save point: the steps between the two are not replayed.
  int reached = 0;
  // With saveids 0, 1, 0, 2 and saveId 1, `reached` becomes 1 at the second step, the third is
  // passed over, and the loop stops at the fourth, the only one kept. If no later save point
  // follows, the list ends up empty.
  auto first = tutorial.steps.begin();
  for (; first != tutorial.steps.end(); ++first) {
    if (first->saveid != 0 && reached >= saveId) break;
    reached = std::max(reached, first->saveid);
  }
  // The remaining steps keep the `step` index of their place in the file.
  tutorial.steps.erase(tutorial.steps.begin(), first);
  return tutorial;
}

}  // namespace game
