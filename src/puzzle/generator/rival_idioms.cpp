/*
 * Indexes the idioms by character and place, then looks for one that could fill another idiom's
 * blanks. RivalPlace narrows the search to a short list from the index, and Differs judges each
 * entry on it. The index holds positions in the idiom list, so the two must be rebuilt together,
 * as Init does.
 */
#include "puzzle/generator/rival_idioms.h"

#include <algorithm>

#include "puzzle/generator/words_factory.h"

namespace game {

void RivalIdioms::Init(const WordsFactory& factory) {
  idioms_.clear();
  byPlace_.clear();
  for (const WordsFactory::Pool* pool : {&factory.easy, &factory.normal, &factory.hard})
    idioms_.insert(idioms_.end(), pool->begin(), pool->end());
  for (int entry = 0; entry < static_cast<int>(idioms_.size()); ++entry) {
    for (int place = 0; place < kIdiomLength; ++place)
      byPlace_[Key(place, idioms_[entry][place])].push_back(entry);
  }
}

const std::vector<int>* RivalIdioms::Holding(int place, char32_t character) const {
  const auto found = byPlace_.find(Key(place, character));
  return found == byPlace_.end() ? nullptr : &found->second;
}

std::optional<int> RivalIdioms::RivalPlace(const Idiom& idiom, const Blanks& blanks,
                                           const Candidates& candidates) const {
  // Every rival has the idiom's given characters, so the shortest list of one of them holds all rivals.
  const std::vector<int>* shortest = nullptr;
  bool anyGiven = false;
  for (int place = 0; place < kIdiomLength; ++place) {
    if (blanks[place]) continue;
    anyGiven = true;
    const std::vector<int>* holding = Holding(place, idiom[place]);
    // No indexed idiom has this given character here, so none can fit.
    if (!holding) return std::nullopt;
    if (!shortest || holding->size() < shortest->size()) shortest = holding;
  }
  const auto search = [&](const std::vector<int>& entries) -> std::optional<int> {
    for (const int entry : entries) {
      // The idiom itself is usually on the list too; Differs answers -1 for it, as it does for a
      // repeated entry.
      if (const int place = Differs(idiom, idioms_[entry], blanks, candidates); place >= 0) return place;
    }
    return std::nullopt;
  };
  if (anyGiven) return search(*shortest);
  // With every cell blank there is no given character to narrow by, but a rival's first character
  // must still come from the candidates.
  for (const auto& [character, count] : candidates) {
    if (const std::vector<int>* holding = Holding(0, character)) {
      if (const auto place = search(*holding)) return place;
    }
  }
  return std::nullopt;
}

int RivalIdioms::Differs(const Idiom& idiom, const Idiom& rival, const Blanks& blanks,
                         const Candidates& candidates) {
  int differs = -1;
  for (int place = 0; place < kIdiomLength; ++place) {
    if (rival[place] == idiom[place]) continue;
    // A different character in a given cell rules the rival out.
    if (!blanks[place]) return -1;
    if (differs < 0) differs = place;
  }
  if (differs < 0) return -1;
  // The rival's characters in the blanks, each needing a candidate of its own.
  for (int place = 0; place < kIdiomLength; ++place) {
    if (!blanks[place]) continue;
    const char32_t wanted = rival[place];
    int needed = 0;
    // Counts the blanks that want the same character: a rival with one character in two blanks
    // needs two candidates showing it. Blanks where the rival agrees with the idiom count as well.
    for (int other = 0; other < kIdiomLength; ++other) needed += blanks[other] && rival[other] == wanted;
    const auto held = std::ranges::find(candidates, wanted, &std::pair<char32_t, int>::first);
    if (held == candidates.end() || held->second < needed) return -1;
  }
  return differs;
}

}  // namespace game
