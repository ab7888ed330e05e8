/*
 * Animates the hand scroll through a run: it rolls open, loads a story picture with its pieces
 * hidden, reveals a piece for each solved level, celebrates and rolls shut. Opening and closing
 * each take a new number from ticket_. After its wait, such an animation goes on only if its
 * number is still the current one, so an older one cannot disturb a newer one. The level
 * animations take no ticket and work on whatever picture is current.
 */
#include "modes/chain/views/group_picture.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/layout/layout.h"
#include "engine/scene/fields.h"
#include "engine/task/wait.h"
#include "engine/ui/image.h"
#include "framework/assets/assets_manager.h"
#include "modes/chain/state/idiom_chain_data.h"

namespace game {
namespace {

constexpr float kSeconds = 0.5f;
constexpr float kMottoAlpha = 0.16f;

std::string PiecePath(int id) { return fmt::format("Assets/Res/UI/IdiomChain/Picture/Picture_{}.ui", id); }
// Bones count from 1 and pieces from 0: piece 0 is bone piece_1.
std::string PieceBone(int piece) { return fmt::format("piece_{}", piece + 1); }

}  // namespace

REGISTER_COMPONENT(IdiomChainGroupPicture);

void IdiomChainGroupPicture::OnCreate() {
  imgScrollRight->anchoredPosition = {kRollerClosedX, -5};
  imgPaper->fillAmount = kPaperClosed;
  for (const Ref<Animator>& each : {aniPen, aniLight, aniStar}) each->node().SetActive(false);
  // The motto is looked up by name and may be absent, hence the null checks wherever it is used.
  motto_ = node().FindDescendant("motto");
}

Task<bool> IdiomChainGroupPicture::Finished(Tween tween, int ticket) {
  // Polling for the end treats a killed tween like a finished one, so the awaiting animation
  // resumes in both cases and the ticket decides whether it continues.
  co_await Until([tween] { return !tween.alive(); });
  co_return ticket == ticket_;
}

void IdiomChainGroupPicture::HideEffects() {
  for (const Ref<Animator>& each : {aniLight, aniStar}) {
    KillTweens(each->node());
    each->Stop();
    each->node().SetActive(false);
  }
}

// Resets the id and the piece count together with the picture, so that no state of the old story
// carries over to the next.
void IdiomChainGroupPicture::DropPicture() {
  if (curPicture_) curPicture_->node().Destroy();
  curPicture_ = nullptr;
  pictureId_ = 0;
  piecesShown_ = 0;
}

Task<> IdiomChainGroupPicture::PlayBeginAni() {
  const int ticket = ++ticket_;
  HideEffects();
  DropPicture();
  KillTweens(*imgPen);
  imgPen->color = Color{1, 1, 1, 0};
  KillTweens(*imgPaper);
  TweenTo(*imgPaper, imgPaper->fillAmount, 1.f, kSeconds).SetEase(Ease::InOutQuad);
  KillTweens(*imgScrollRight);
  if (motto_) {
    KillTweens(*motto_);
    motto_->alpha = 0;
  }
  // The roller stops short of the right edge: at a width of 600 it comes to rest at 572.
  const float open = node().size().x - kRollerMargin;
  if (!co_await Finished(MoveXTo(*imgScrollRight, open, kSeconds).SetEase(Ease::InOutQuad), ticket))
    co_return;
  FadeTo(*imgPen, 1, kSeconds);
  if (motto_) FadeTo(*motto_, kMottoAlpha, kSeconds);
}

void IdiomChainGroupPicture::PlayStartLevelAni() {
  KillTweens(*imgPen);
  FadeTo(*imgPen, 0, 0.3f);
  const int chipId = IdiomChainData::Instance().chipId;
  // A chip's story is its id without the last digit, so chip 57 belongs to story 5. An id of -1
  // means no chip, and a story is drawn from arrIds.
  const int id =
      chipId != -1
          ? chipId / 10
          : arrIds[static_cast<size_t>(Engine::Instance().random().Int(0, static_cast<int>(arrIds.size())))];
  // Loading comes before DropPicture, so a missing layout leaves the present picture in place.
  const LayoutPtr layout = AssetsManager::Load<Layout>(PiecePath(id));
  if (!layout) {
    LogWarning("no picture for the story {}", id);
    return;
  }
  DropPicture();
  Node& picture = layout->Instantiate(*groupPicture);
  auto* figure =
      picture.Get<Animator>() ? picture.Get<Animator>() : picture.GetInChildren<Animator>(Among::All);
  if (!figure) {
    picture.Destroy();
    return;
  }
  curPicture_ = Ref(*figure);
  pictureId_ = id;
  // All pieces start invisible; PlayFinishOneLevelAni fades them in one at a time.
  for (int piece = 0; piece < kPieces; ++piece) figure->SetBoneAlpha(PieceBone(piece), 0);
}

Task<> IdiomChainGroupPicture::PlayFinishOneLevelAni() {
  // A timer left from the previous level would otherwise switch the pen off in the middle of this
  // stroke.
  tweenAniPen_.Kill();
  aniPen->node().SetActive(true);
  aniPen->Play(fmt::format("Writingbrush_{}", Engine::Instance().random().Int(1, 3)), 1);
  // curLevel counts completed levels: after the third, the index is 2 and the bone piece_3. The
  // range check below skips the reveal for a count of 0 or above 8.
  const int piece = IdiomChainData::Instance().curLevel - 1;
  if (curPicture_ && piece >= 0 && piece < kPieces) {
    const Ref<Animator> figure = curPicture_;
    const std::string bone = PieceBone(piece);
    // The piece waits 1 second and fades in for 0.5, so it is complete at 1.5 seconds, just when
    // the pen is hidden and the task ends.
    Timer(*figure, 1).SetUnscaled().OnComplete(this, [this, figure, bone] {
      if (!figure) return;
      ++piecesShown_;
      TweenTo(
          *figure, [] { return 0.f; }, [figure, bone](float alpha) { figure->SetBoneAlpha(bone, alpha); },
          1.f, kSeconds);
    });
  }
  const Ref<Animator> pen = aniPen;
  tweenAniPen_ = Timer(aniPen->node(), 1.5f).SetUnscaled().OnComplete(this, [this, pen] {
    if (pen) pen->node().SetActive(false);
    tweenAniPen_ = Tween();
  });
  co_await RealDelay(1.5);
}

Task<> IdiomChainGroupPicture::PlayFinishAllLevel() {
  aniLight->node().SetActive(true);
  aniLight->Play("light", 1);
  co_await Delay(0.5);
  aniLight->node().SetActive(false);
  aniStar->node().SetActive(true);
  // The star loops without an end of its own; HideEffects stops it when the scroll next opens or
  // closes.
  aniStar->Play("star", Animator::kForever);
  co_await Delay(1.5);
}

Task<> IdiomChainGroupPicture::PlayEndAni() {
  const int ticket = ++ticket_;
  HideEffects();
  DropPicture();
  if (motto_) {
    KillTweens(*motto_);
    motto_->alpha = 0;
  }
  KillTweens(*imgScrollRight);
  MoveXTo(*imgScrollRight, kRollerClosedX, kSeconds);
  KillTweens(*imgPaper);
  // Roller and paper move for the same time, so waiting for the paper covers both.
  if (!co_await Finished(TweenTo(*imgPaper, imgPaper->fillAmount, kPaperClosed, kSeconds), ticket)) co_return;
  // A fade-out from PlayStartLevelAni may still be running and would work against this fade-in.
  KillTweens(*imgPen);
  FadeTo(*imgPen, 1, kSeconds);
}

void IdiomChainGroupPicture::Describe(Fields& fields) {
  fields.Part("imgPaper", imgPaper);
  fields.Part("imgPen", imgPen);
  fields.Part("imgScrollRight", imgScrollRight);
  fields.Part("groupPicture", groupPicture);
  fields.Part("aniPen", aniPen);
  fields.Part("aniLight", aniLight);
  fields.Part("aniStar", aniStar);
}

}  // namespace game
