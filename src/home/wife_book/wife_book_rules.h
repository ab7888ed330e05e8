#pragma once

#include <vector>

namespace game::wife_book {

struct Entry {
  int id = 0;
  // How many times the player has her; 0 for one not yet met.
  int count = 0;
};

// A chapter of the book as it is shown: the companions the player has, in the chapter's order, then those
// still to meet. The same companion may be owned several times.
std::vector<Entry> Order(const std::vector<int>& chapter, const std::vector<int>& owned);

// The card scrolled to the top to show a portrait: the portrait itself from the fourth on, else the chapter's
// heading, so that the first row stays under its title.
inline bool ScrollsToPortrait(int placeInChapter) { return placeInChapter > 3; }

}  // namespace game::wife_book
