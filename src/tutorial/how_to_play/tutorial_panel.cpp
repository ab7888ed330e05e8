/*
 * Slides a strip of pages sideways and plays the figure of the page it lands on. Opening the panel
 * and both arrow buttons go through SetPage, which moves the strip, the dot marker and the
 * buttons' state together. The number of dots is the page count, and the check in Describe holds
 * `anis` to the same length.
 */
#include "tutorial/how_to_play/tutorial_panel.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "framework/windows/ui_manager.h"

namespace game {
namespace {

constexpr float kFadeIn = 0.1f;
constexpr float kGrow = 0.5f;
constexpr float kOpeningScale = 0.8f;
constexpr float kSlide = 0.5f;

}  // namespace

REGISTER_COMPONENT(TutorialPanel);

Task<> TutorialPanel::Show() { co_await UIManager::ShowUI(kPath); }

Task<> TutorialPanel::OnShowAsync(std::any) {
  // `currPage` starts at -1, so page 0 counts as a change here and is set up in full rather than
  // returning early.
  SetPage(0);
  cg->alpha = 0;
  content->SetScale(kOpeningScale);
  FadeTo(*cg, 1, kFadeIn);
  co_await ScaleTo(*content, 1, kGrow).SetEase(Ease::OutBack);
}

void TutorialPanel::SetPage(int page) {
  // The inner max keeps the upper bound at 0 when there are no pages, since clamp needs its low
  // bound not to exceed the high one.
  page = std::clamp(page, 0, std::max(0, pageCount() - 1));
  if (page == currPage) return;
  for (const Ref<Animator>& ani : anis) {
    if (ani) ani->Stop();
  }
  // A quick second tap takes over: the first page's figure must not start once the strip has passed it.
  scroll_.Kill();
  // Page 2 puts the strip at x = -1040, two spacings to the left.
  scroll_ = MoveTo(*scrollerGroup->content, {-kPageSpacing * static_cast<float>(page), 0}, kSlide)
                .OnComplete(this, [this, page] {
                  if (page < static_cast<int>(anis.size()) && anis[page]) {
                    // Clip names count from 1, so page 0 plays "page_1".
                    anis[page]->Play(fmt::format("page_{}", page + 1), Animator::kAsAuthored);
                  }
                });
  if (page < pageCount() && dots[page]) pointer->anchoredPosition = dots[page]->anchoredPosition;
  leftBtn->SetInteractable(page > 0);
  rightBtn->SetInteractable(page < pageCount() - 1);
  currPage = page;
}

void TutorialPanel::Describe(Fields& fields) {
  fields.Part("content", content);
  fields.Part("leftBtn", leftBtn);
  fields.Part("rightBtn", rightBtn);
  fields.Part("scrollerGroup", scrollerGroup);
  fields.Part("pointer", pointer);
  fields.Value("anis", anis);
  fields.Value("dots", dots);
  fields.Part("cg", cg);
  fields.Check([this] {
    if (dots.empty() || dots.size() != anis.size())
      throw std::runtime_error("a figure and a dot for every page");
  });
  fields.Action("OnLeftBtnTap", this, &TutorialPanel::OnLeftBtnTap);
  fields.Action("OnRightBtnTap", this, &TutorialPanel::OnRightBtnTap);
  fields.Action("OnClose", this, &TutorialPanel::OnClose);
}

}  // namespace game
