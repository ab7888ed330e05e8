#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "framework/windows/window.h"

namespace engine {
class Animator;
class Button;
class ScrollView;
}  // namespace engine

namespace game {

// How to play: one animated page for each rule, side by side on a strip that slides from page to page. The
// level's help button opens it.
class TutorialPanel : public WindowBaseWithGrayBg {
 public:
  static constexpr char kPath[] = "Common/TutorialPanel";
  static constexpr float kPageSpacing = 520;

  // Ends once the panel has opened.
  static Task<> Show();
  Task<> OnShowAsync(std::any args) override;

  // Clamped to the pages there are; the page's figure starts when the strip has arrived.
  void SetPage(int page);
  void OnLeftBtnTap() { SetPage(currPage - 1); }
  void OnRightBtnTap() { SetPage(currPage + 1); }
  void OnClose() { node().Destroy(); }

  int pageCount() const { return static_cast<int>(dots.size()); }
  int page() const { return currPage; }

  void Describe(Fields& fields) override;

 private:
  Ref<Node> content;
  Ref<Button> leftBtn, rightBtn;
  Ref<ScrollView> scrollerGroup;
  Ref<Node> pointer;
  std::vector<Ref<Animator>> anis;
  std::vector<Ref<Node>> dots;
  Ref<Node> cg;
  int currPage = -1;
  Tween scroll_;
};

}  // namespace game
