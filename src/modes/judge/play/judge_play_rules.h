#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/tables/conf_words.h"
#include "framework/json/json_codecs.h"

namespace engine {
class Random;
}

namespace game::judge {

constexpr int kGameSeconds = 120;
constexpr int kQuestions = 21;
constexpr int kAnswersPerGrade = 3;
// The clock ticks aloud from here down.
constexpr int64_t kCountdownFrom = 10;

// The character that belongs at the question's blank: "idiom" at the 1-based "idx"; empty when out of range.
std::string TrueCharacter(const ConfJudge& question);
// The impostor holds the typo, so any other character is the right pick, even when both sides agree.
inline bool IsRightPick(const ConfJudge& question, const std::string& picked) {
  return picked != question.typo;
}

// The judge's grade after that many right answers: 1 to 7.
inline int GradeFor(int correct) { return correct / kAnswersPerGrade + 1; }
// Every third right answer promotes him, up to the 20th; the 21st ends the game instead.
inline bool PromotesAt(int correct) {
  return correct > 0 && correct < kQuestions && correct % kAnswersPerGrade == 0;
}

// The clock and the saved start follow each other: start + 120 - now is what is left.
inline int64_t SecondsLeft(int64_t startTime, int64_t now) { return startTime + kGameSeconds - now; }
inline int64_t StartFor(int64_t secondsLeft, int64_t now) { return now + secondsLeft - kGameSeconds; }
// A game to take up again: started, its time not over (a start in the future counts as long ago), not
// stopped at a wrong answer.
inline bool CanResume(int64_t startTime, int64_t now, bool stoppedWrong) {
  return !stoppedWrong && static_cast<uint64_t>(now - startTime) <= static_cast<uint64_t>(kGameSeconds);
}

// The wives who stand as claimants: each once before any comes back.
class WifePool {
 public:
  explicit WifePool(std::vector<int> table) : table_(std::move(table)) {}
  // 0 when the table is empty.
  int Draw(engine::Random& random);

 private:
  std::vector<int> table_;
  std::vector<int> left_;
};

}  // namespace game::judge
