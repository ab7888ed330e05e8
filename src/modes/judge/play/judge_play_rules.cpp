/*
 * Picks the disputed character out of an idiom and deals wife ids from a pool that refills itself.
 */
#include "modes/judge/play/judge_play_rules.h"

#include "engine/core/random.h"
#include "engine/core/utf.h"

namespace game::judge {

std::string TrueCharacter(const ConfJudge& question) {
  const std::u32string characters = engine::ToUtf32(question.idiom);
  if (question.idx < 1 || static_cast<size_t>(question.idx) > characters.size()) return {};
  return engine::ToUtf8(characters[static_cast<size_t>(question.idx - 1)]);
}

int WifePool::Draw(engine::Random& random) {
  // The refill copies the whole table, so the id that ended one round may open the next.
  if (left_.empty()) left_ = table_;
  if (left_.empty()) return 0;
  const auto at = left_.begin() + random.Int(0, static_cast<int>(left_.size()));
  const int id = *at;
  left_.erase(at);
  return id;
}

}  // namespace game::judge
