/*
 * Lays idioms out in a three-slot grid of pooled IdiomWord buttons. Positions follows the same
 * long-idiom rule as WordBookLayout, but keeps the given order and uses its own spacing. SetWords
 * takes one copy of Item per idiom, places it and records its component in items.
 */
#include "rewards/collection/word_book/word_list.h"

#include "engine/scene/fields.h"
#include "framework/pools/pool_manager.h"
#include "rewards/collection/word_book/idiom_word.h"

namespace game {
namespace {

constexpr int kItemsKept = 5;

}  // namespace

REGISTER_COMPONENT(WordList);

std::vector<Vec2> WordList::Positions(const std::vector<std::string>& idioms) {
  std::vector<Vec2> positions;
  int slot = 0;
  for (const std::string& idiom : idioms) {
    const bool isLong = IdiomWord::isLongWord(idiom);
    // For two short idioms and a long one, the third moves from slot 2 to slot 3 and lands at x
    // 15, y -55.
    if (isLong && slot % kSlotsPerRow == 2) ++slot;
    const int row = slot / kSlotsPerRow;
    positions.push_back({static_cast<float>(slot % kSlotsPerRow) * kColumnPitch + kColumnX,
                         static_cast<float>(row) * kRowPitch});
    slot += isLong ? 2 : 1;
  }
  return positions;
}

void WordList::SetWords(const std::vector<std::string>& idioms) {
  auto& pool = PoolManager::Pool(Item, kItemsKept);
  const std::vector<Vec2> positions = Positions(idioms);
  for (size_t i = 0; i < idioms.size(); ++i) {
    // A pooled copy may have served before, so its parent, value, position and name are all set
    // anew.
    Ref<Node> copy = pool.Get();
    auto& word = copy->Require<IdiomWord>();
    copy->SetActive(true);
    copy->SetParent(*Content);
    word.SetValue(idioms[i]);
    copy->SetLocalPosition(positions[i]);
    copy->name = "item" + std::to_string(i);
    items.emplace_back(&word);
  }
}

void WordList::Describe(Fields& fields) {
  fields.Part("Item", Item);
  fields.Part("Content", Content);
}

}  // namespace game
