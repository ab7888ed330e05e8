/*
 * Feeds step files as JSON text to TutorialInfoData::Parse and checks which steps it keeps and how
 * it reads their fields. Parse takes the tutorial's id, the text and the save id reached so far;
 * it gives nothing for a malformed file, and otherwise the steps still to be run. The helpers
 * build files that differ only in their save ids and reduce a result to its step numbers.
 */
#include "tutorial/runner/step_info_data.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

namespace game {
namespace {

std::string Steps(const std::vector<int>& saveIds) {
  std::vector<std::string> steps;
  steps.reserve(saveIds.size());
  for (const int id : saveIds)
    steps.push_back(fmt::format(R"({{"type":2,"saveid":{},"modal":-1,"waitTime":0}})", id));
  return fmt::format("[{}]", fmt::join(steps, ","));
}

// A step's number is its position in the whole file, not among the kept steps, so saved 1 below
// yields 4, 5, 6 rather than 0, 1, 2. The optional must hold a value.
std::vector<int> Kept(const std::optional<TutorialInfoData>& tutorial) {
  std::vector<int> kept;
  for (const StepInfoData& step : tutorial->steps) kept.push_back(step.step);
  return kept;
}

TEST(StepFile, ResumesAfterASavePointAtTheNextOne) {
  // Resuming starts at the first step whose save id is above the saved one. Saved 1 begins at
  // index 4, which has save id 2, so the unsaved steps 2 and 3 are passed over; saved 3 or 9 finds
  // nothing higher and keeps no step. Zero and negative values keep the whole file.
  const std::string file = Steps({0, 1, 0, 0, 2, 0, 3});
  const struct {
    int saved;
    std::vector<int> kept;
  } cases[] = {
      {0, {0, 1, 2, 3, 4, 5, 6}}, {1, {4, 5, 6}}, {2, {6}}, {3, {}}, {9, {}}, {-4, {0, 1, 2, 3, 4, 5, 6}},
  };
  for (const auto& [saved, kept] : cases) {
    const auto tutorial = TutorialInfoData::Parse("t", file, saved);
    ASSERT_TRUE(tutorial) << saved;
    EXPECT_EQ(Kept(tutorial), kept) << "saved " << saved;
    EXPECT_EQ(tutorial->saveId, saved);
  }
}

TEST(StepFile, RejectsAFileWithOneBadStep) {
  const char* good = R"({"type":1,"saveid":0,"modal":0,"waitTime":0})";
  const std::string bad[] = {
      "{}",
      "not json",
      "[1]",
      R"([{"saveid":0,"modal":0,"waitTime":0}])",
      R"([{"type":3,"saveid":0,"modal":0,"waitTime":0}])",
      R"([{"type":0,"saveid":0,"modal":0,"waitTime":0}])",
      R"([{"type":"one","saveid":0,"modal":0,"waitTime":0}])",
      R"([{"type":1,"saveid":1.5,"modal":0,"waitTime":0}])",
      R"([{"type":1,"saveid":0,"waitTime":0}])",
      R"([{"type":1,"saveid":0,"modal":"dim","waitTime":0}])",
      R"([{"type":1,"saveid":0,"modal":0,"waitTime":"nan"}])",
      R"([{"type":1,"saveid":0,"modal":0,"waitTime":true}])",
      R"([{"type":1,"saveid":0,"modal":0,"waitTime":0,"optional":"yes"}])",
      R"([{"type":1,"saveid":0,"modal":0,"waitTime":0,"optional":0.5}])",
  };
  // Tried as the whole file and again behind a good step, since one bad entry has to reject
  // everything and not just itself.
  for (const std::string& text : bad) {
    EXPECT_FALSE(TutorialInfoData::Parse("t", text, 0)) << text;
    EXPECT_FALSE(TutorialInfoData::Parse("t", fmt::format("[{},{}]", good, text), 0)) << text;
  }
  // An empty list is a valid tutorial without steps, unlike the empty object above.
  EXPECT_TRUE(TutorialInfoData::Parse("t", "[]", 0));
}

TEST(StepFile, ReadsNumbersWrittenAsTextsAndKeepsEveryKey) {
  const auto tutorial = TutorialInfoData::Parse(
      "t",
      R"([{"type":"1","saveid":"4","modal":"0.5","waitTime":1.25,"sound":"click","extra":7},)"
      R"({"type":1,"saveid":0,"modal":0,"waitTime":0,"optional":"1"}])",
      0);
  ASSERT_TRUE(tutorial);
  // Without the key a step is not optional; the second step sets it with the text "1".
  EXPECT_FALSE(tutorial->steps.at(0).optional);
  EXPECT_TRUE(tutorial->steps.at(1).optional);
  const StepInfoData& step = tutorial->steps.at(0);
  EXPECT_EQ(step.type, StepInfoData::kPoint);
  EXPECT_EQ(step.saveid, 4);
  EXPECT_FLOAT_EQ(step.modal, 0.5f);
  EXPECT_FLOAT_EQ(step.waitTime, 1.25f);
  EXPECT_EQ(step.sound, "click");
  EXPECT_EQ(step.Get("extra"), "7");
  EXPECT_EQ(step.Get("absent"), "");
  EXPECT_EQ(step.parameters, std::vector<std::string>{""}) << "no parameters give one empty text";
}

TEST(StepFile, SplitsConditionsAndParameters) {
  using Names = std::optional<std::vector<std::string>>;
  // The first bar parts start from end, and commas part the names. The sides differ when empty:
  // "|c" has no start condition, while "a|" has an end condition holding one empty name. Without a
  // bar there is no end, and anything after a second bar is dropped.
  const struct {
    std::string condition;
    Names start, end;
  } cases[] = {
      {"a,b|c,d", {{"a", "b"}}, {{"c", "d"}}}, {"a|", {{"a"}}, {{""}}},
      {"|c", std::nullopt, {{"c"}}},           {"a", {{"a"}}, std::nullopt},
      {"a|b|ignored", {{"a"}}, {{"b"}}},       {"", std::nullopt, std::nullopt},
  };
  for (const auto& [condition, start, end] : cases) {
    const auto tutorial = TutorialInfoData::Parse(
        "t",
        fmt::format(
            R"([{{"type":2,"saveid":0,"modal":0,"waitTime":0,"condition":"{}","parameters":"x|2|0"}}])",
            condition),
        0);
    ASSERT_TRUE(tutorial) << condition;
    EXPECT_EQ(tutorial->steps[0].conditionStart, start) << condition;
    EXPECT_EQ(tutorial->steps[0].conditionEnd, end) << condition;
    EXPECT_EQ(tutorial->steps[0].parameters, (std::vector<std::string>{"x", "2", "0"}));
  }
}

}  // namespace
}  // namespace game
