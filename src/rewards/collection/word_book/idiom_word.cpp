/*
 * Shows one idiom on a button as wide as its text and opens WordDetail on a tap.
 */
#include "rewards/collection/word_book/idiom_word.h"

#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "rewards/collection/word_book/word_book_layout.h"
#include "rewards/collection/word_detail.h"

namespace game {
namespace {

constexpr float kPaddingX = 80;
constexpr float kHeight = 47;

}  // namespace

REGISTER_COMPONENT(IdiomWord);

// Shares the word book's rule, so WordList and WordBookLayout agree on which idioms take two
// slots.
bool IdiomWord::isLongWord(const std::string& idiom) { return WordBookLayout::IsLong(idiom); }

void IdiomWord::Show(const std::string& idiom) {
  word = idiom;
  Refresh();
}

// An empty word makes OnClick ignore taps.
void IdiomWord::ShowNothing() { word.clear(); }

void IdiomWord::Refresh() {
  wordLabel->SetText(word);
  worddiffLabel->node().SetActive(false);
  // Measured after SetText, so the width follows the new idiom: a text 100 wide gives a button of
  // 180.
  node().sizeDelta = {wordLabel->PreferredWidth() + kPaddingX, kHeight};
}

void IdiomWord::OnClick() {
  if (!word.empty()) WordDetail::Show(word);
}

void IdiomWord::Describe(Fields& fields) {
  ListViewItem::Describe(fields);
  fields.Part("wordLabel", wordLabel);
  fields.Part("worddiffLabel", worddiffLabel);
  fields.Action("OnClick", this, &IdiomWord::OnClick);
}

}  // namespace game
