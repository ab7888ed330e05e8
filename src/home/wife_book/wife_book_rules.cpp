/*
 * Lists a chapter's entries with the owned ones first, each group in chapter order.
 */
#include "home/wife_book/wife_book_rules.h"

#include <algorithm>

namespace game::wife_book {

std::vector<Entry> Order(const std::vector<int>& chapter, const std::vector<int>& owned) {
  std::vector<Entry> met;
  std::vector<Entry> unmet;
  for (const int id : chapter) {
    // Chapter 3, 1, 2 with owned 2, 2, 3 gives 3 once, 2 twice, then 1 with 0.
    const int count = static_cast<int>(std::ranges::count(owned, id));
    (count > 0 ? met : unmet).push_back({id, count});
  }
  met.insert(met.end(), unmet.begin(), unmet.end());
  return met;
}

}  // namespace game::wife_book
