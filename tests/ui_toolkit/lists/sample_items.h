/*
 * Declares the sample views, each bound to a number or a word, and the helpers that make their
 * data. Lists call Show with an element, while the carousel calls UpdateItem with a running place.
 */
#pragma once

#include <numeric>
#include <string>
#include <vector>

#include "ui_toolkit/lists/fast_list/list_view_item.h"
#include "ui_toolkit/lists/infinite_scroll.h"
#include "ui_toolkit/lists/scroll_list/select_able_item.h"

// The item views of the layouts in Fixtures/Lists/.
namespace game::sample {

// Gives 0 to count - 1, so an element equals its own index.
inline std::vector<int> Numbers(int count) {
  std::vector<int> numbers(count);
  std::iota(numbers.begin(), numbers.end(), 0);
  return numbers;
}

std::string Idiom(int number);

struct RankRow : ListViewItemOf<int> {
  void Show(const int& index) override;
};

struct PortraitCard : ListViewItemOf<int> {
  void Show(const int& index) override;
};

struct WordSlip : ListViewItemOf<std::string> {
  void Show(const std::string& word) override;
};

struct ChoiceRow : SelectAbleItemOf<int> {
  void Show(const int& index) override;
  void OnSelectChange() override;
};

struct PrizeCard : ScrollItem {
  // Must equal the number of prize icons, since a wrapped place is used as an index into them.
  static constexpr int kPrizes = 6;

  void UpdateItem(int count) override;
  void OnCenter(bool centered) override;
};

}  // namespace game::sample
