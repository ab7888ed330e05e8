#pragma once

#include <array>

#include "engine/animation/tween.h"
#include "framework/common.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace game {

// The hand scroll: it opens on the mode's home page and shows a story picture, one piece for each solved
// level. A newer animation takes over the scroll from an older one, which then ends early but never unwinds
// whoever awaits it.
class IdiomChainGroupPicture : public Component {
 public:
  static constexpr float kRollerClosedX = 62;
  static constexpr float kRollerMargin = 28;
  static constexpr float kPaperClosed = 0.05f;
  // The stories drawn for a run that carries no chip.
  static constexpr std::array<int, 10> arrIds = {2, 5, 6, 7, 8, 10, 12, 13, 16, 18};
  static constexpr int kPieces = 8;

  Ref<Image> imgPaper;
  Ref<Image> imgPen;
  Ref<Node> imgScrollRight;
  Ref<Node> groupPicture;
  Ref<Animator> aniPen;
  Ref<Animator> aniLight;
  Ref<Animator> aniStar;

  Task<> PlayBeginAni();
  void PlayStartLevelAni();
  Task<> PlayFinishOneLevelAni();
  Task<> PlayFinishAllLevel();
  Task<> PlayEndAni();

  // The story shown, 0 for none.
  int pictureId() const { return curPicture_ ? pictureId_ : 0; }
  Animator* curPicture() const { return curPicture_.get(); }
  // The pieces of the current picture that have begun to show.
  int piecesShown() const { return curPicture_ ? piecesShown_ : 0; }
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  // Answers whether this animation still owns the scroll once the tween is over, killed or not.
  Task<bool> Finished(Tween tween, int ticket);
  void HideEffects();
  void DropPicture();

  Node* motto_ = nullptr;
  Ref<Animator> curPicture_;
  int pictureId_ = 0;
  int piecesShown_ = 0;
  Tween tweenAniPen_;
  int ticket_ = 0;
};

}  // namespace game
