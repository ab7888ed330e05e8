#pragma once

#include <vector>

#include "engine/ui/toggle.h"
#include "framework/common.h"

namespace game {

// A dot for each page. The seed is the first dot; a layout group on its parent lines them up.
class GridPageView_Page : public Component {
 public:
  Ref<Toggle> pageSeed;

  void UpdatePage(int curPage, int maxPage);
  void Describe(Fields& fields) override;

 private:
  void ShowDots(int count);

  std::vector<Ref<Toggle>> pageToggles_;
  int maxPage_ = 1;
  int curPage_ = -1;
};

}  // namespace game
