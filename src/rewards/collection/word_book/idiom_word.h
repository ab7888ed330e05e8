#pragma once

#include <string>

#include "ui_toolkit/lists/fast_list/list_view_item.h"

namespace engine {
class Label;
}

namespace game {

// One idiom button; a tap opens its detail. Used by the word book and the level-complete idiom grid.
class IdiomWord : public ListViewItemOf<std::string> {
 public:
  static bool isLongWord(const std::string& idiom);

  const std::string& Word() const { return word; }
  void OnClick();
  void Describe(Fields& fields) override;

 private:
  void Show(const std::string& idiom) override;
  void ShowNothing() override;
  void Refresh();

  Ref<Label> wordLabel;
  Ref<Label> worddiffLabel;
  std::string word;
};

}  // namespace game
