/*
 * Shows a toggle for each page and switches on the current one. Dots are made when first needed
 * and hidden, not destroyed, when pages go away. UpdatePage touches them only on a change.
 */
#include "ui_toolkit/lists/fast_list/page_dots.h"

#include "engine/scene/fields.h"
#include "engine/scene/instantiate.h"

namespace game {

REGISTER_COMPONENT(GridPageView_Page);

void GridPageView_Page::UpdatePage(int curPage, int maxPage) {
  if (pageToggles_.empty()) pageToggles_.push_back(pageSeed);
  if (std::exchange(maxPage_, maxPage) != maxPage) ShowDots(maxPage);
  if (std::exchange(curPage_, curPage) == curPage) return;
  for (int i = 0; i < maxPage; ++i) pageToggles_[i]->SetIsOn(i == curPage);
}

void GridPageView_Page::ShowDots(int count) {
  while (std::ssize(pageToggles_) < count) {
    pageToggles_.emplace_back(Instantiate(*pageSeed, *pageSeed->node().parent()));
  }
  for (int i = 0; const Ref<Toggle>& dot : pageToggles_) dot->node().SetActive(i++ < count);
  // Matches no page, so UpdatePage sets the toggles again, new ones included.
  curPage_ = -1;
}

void GridPageView_Page::Describe(Fields& fields) { fields.Part("pageSeed", pageSeed); }

}  // namespace game
