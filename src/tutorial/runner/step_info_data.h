#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One step of a step file, checked as it is read.
struct StepInfoData {
  enum Type { kPoint = 1, kNotification = 2 };

  int type = 0;
  int step = 0;  // Its place in the file, from 0.
  int saveid = 0;
  float waitTime = 0;
  std::optional<std::vector<std::string>> conditionStart;
  std::optional<std::vector<std::string>> conditionEnd;
  float modal = -1;
  // A pointing step that is passed when its control is not there as it acts.
  bool optional = false;
  std::string sound;
  std::vector<std::string> parameters;
  std::map<std::string, std::string, std::less<>> data;

  // The value's text; "" when the key is absent.
  std::string Get(std::string_view key) const;
};

// A tutorial as it runs: the steps left after its save point.
struct TutorialInfoData {
  std::string tutorialID;
  std::vector<StepInfoData> steps;
  int saveId = 0;

  // Null when the text is no array of well-formed steps: a required number missing or malformed, or a step
  // of a type that no step kind plays. The content build checks step files with it too.
  static std::optional<TutorialInfoData> Parse(std::string id, std::string_view text, int saveId);
};

// Splits on every separator; an empty text gives one empty piece.
std::vector<std::string> SplitText(std::string_view text, char separator);

}  // namespace game
