/*
 * Runs the scratch card from grant to farewell. OnShowAsync has TakeChip choose and grant the chip
 * first, then UpdateInfo builds the cover while the card pops up. Pointer events pass through
 * PointInUI and CleanAimPos to the ScratchCover, which tells which cells to hide and when the card
 * opens; OpenChip then brings in the button whose click ends the card. isShowGray ties these
 * together: it is true only from the finished cover to the opening, and rubbing counts only then.
 */
#include "rewards/collection/scratch/chip_receive_layer.h"

#include "data/red_dot_mgr.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/sound/sound_effect_manager.h"
#include "rewards/collection/chips/chip_data.h"
#include "rewards/collection/collection_links.h"
#include "rewards/collection/scratch/scratch_cover.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

constexpr float kPopSeconds = 0.375f;
// Shorter than the title's pop, so the content starts to grow while the title is still growing.
constexpr double kContentAfter = 0.12;
constexpr int kFramesForFirstCells = 5;
constexpr double kGuideEvery = 5;
constexpr float kButtonAfter = 0.25f;
constexpr float kButtonFrom = 0.5f;
constexpr float kFlightSeconds = 0.6f;
constexpr float kFlightScale = 0.1f;

// A soft sheen from the lower left to the upper right, as foil catches the light.
Color CellShade(int index) {
  // Indexes run through one column after another. Cell 0 has across 0 and shade 0.70, cell 312
  // (column 12, row 12) has 24 of 48 and 0.76, and cell 624 reaches 0.82.
  const int column = index / ChipReceiveLayer::MaskY;
  const int row = index % ChipReceiveLayer::MaskY;
  const float across = static_cast<float>(column + row);
  const float shade = 0.70f + 0.12f * across / (ChipReceiveLayer::MaskX + ChipReceiveLayer::MaskY - 2);
  return Color{shade, shade + 0.02f, shade + 0.04f, 1};
}

}  // namespace

REGISTER_COMPONENT(ChipReceiveLayer);

// Defined here because the header only declares ScratchCover, and the unique_ptr needs the full
// type to delete it.
ChipReceiveLayer::ChipReceiveLayer() = default;
ChipReceiveLayer::~ChipReceiveLayer() = default;

Task<> ChipReceiveLayer::OnShowAsync(std::any args) {
  // Both start at nothing, as the tweens below grow them from their current scale.
  Title->SetScale(0);
  Content->SetScale(0);
  // No chip to show: the player goes back where a confirm would have taken them.
  if (!TakeChip(args)) {
    node().Destroy();
    if (const auto& reShow = CollectionLinks::Instance().reShowMenu) reShow();
    co_return;
  }
  isShowGray = false;
  ConformBtn->onClick.Add(this, &ChipReceiveLayer::OnClickGetReward);
  ConformBtn->node().SetActive(false);
  // Not awaited, so the card pops up while the cover is being built. The handle lets a confirm
  // stop it.
  building_ = UpdateInfo();
  ScaleTo(*Title, 1, kPopSeconds).SetEase(Ease::OutBack);
  co_await Delay(kContentAfter);
  co_await ScaleTo(*Content, 1, kPopSeconds).SetEase(Ease::OutBack);
  guide_ = ShowGuide();
}

bool ChipReceiveLayer::TakeChip(const std::any& args) {
  ChipData& chips = ChipData::Instance();
  // Null for an empty argument and for one of another type, so both lead to the challenge chip.
  if (const int* index = std::any_cast<int>(&args)) {
    ShowIndex = *index;
    chips.ReceiveChip(ShowIndex);
  } else {
    // Must come before receiveChipRwd, which takes its chip from CurrentChip and does nothing when
    // that is 0. ShowIndex keeps the index after the claim has cleared CurrentChip.
    ShowIndex = chips.getRewardChipIdx();
    // Also for a chip that we cannot show: the server's claim clears it, or every later card would close.
    chips.receiveChipRwd();
  }
  if (ChipData::IsKnownChip(ShowIndex)) return true;
  LogWarning("The scratch card has no story chip {} to show; it closes", ShowIndex);
  return false;
}

Routine ChipReceiveLayer::UpdateInfo() {
  Node& grid = *MaskTemplate->parent();
  const Rect area = grid.rect();
  // Built from the grid's own rect, so the cover works in the same local space into which
  // CleanAimPos converts a touch.
  cover_ = std::make_unique<ScratchCover>((area.min + area.max) / 2, area.size());
  Masks.clear();
  Masks.reserve(ScratchCover::kCells);
  for (int i = 0; i < ScratchCover::kCells; ++i) {
    Node& cell = Instantiate(*MaskTemplate, grid);
    cell.SetActive(true);
    cell.sizeDelta = cover_->cellSize();
    cell.SetLocalPosition(cover_->Position(i));
    if (auto* image = cell.Get<Image>()) image->color = CellShade(i);
    // Kept in the cover's order, since CleanAimPos uses the cover's cell indexes to look up nodes
    // here.
    Masks.emplace_back(cell);
    // The first five cells get a frame each; the rest are then made in one go.
    if (i < kFramesForFirstCells) co_await NextFrame();
  }
  LogInfo("获得奖励ID:{}", ShowIndex);
  // Set only once every cell is in place, so the word cannot show through a half-built cover.
  WordImg->SetText(ChipData::getChipWordOfIdx(ShowIndex));
  isShowGray = true;
}

// Loops until OnClickGetReward stops it. It looks every five seconds and plays the hint only while
// the cover can be rubbed and no touch is marked.
Routine ChipReceiveLayer::ShowGuide() {
  while (true) {
    if (!isTouch && isShowGray && GuideAnim) {
      GuideAnim->node().SetActive(true);
      GuideAnim->Play("guide", 1);
    }
    co_await Delay(kGuideEvery);
  }
}

void ChipReceiveLayer::OnBeginDrag(const PointerEvent& event) {
  isTouch = true;
  if (GuideAnim) {
    GuideAnim->node().SetActive(false);
    GuideAnim->Stop();
  }
  if (coverHint && isShowGray) coverHint->SetActive(false);
  // Set before the first rub; otherwise a line would be cleared from the end of the last stroke to
  // this point.
  oldPos = event.position;
  PointInUI(event.position);
}

void ChipReceiveLayer::OnEndDrag(const PointerEvent& event) {
  isTouch = false;
  PointInUI(event.position);
}

void ChipReceiveLayer::PointInUI(Vec2 screenPoint) {
  if (!isShowGray) return;
  // Rubs the points along the way as well, so a quick drag does not clear only its two ends.
  for (Vec2 step : ScratchCover::StepsBetween(oldPos, screenPoint)) CleanAimPos(step);
  oldPos = screenPoint;
}

void ChipReceiveLayer::CleanAimPos(Vec2 screenPoint) {
  // Tested for each step, because an earlier step of the same stroke may have opened the card.
  if (!isShowGray || !cover_) return;
  const Vec2 local = MaskTemplate->parent()->WorldToLocal(screenPoint);
  for (int index : cover_->ClearAround(local)) {
    if (const Ref<Node>& cell = Masks[static_cast<size_t>(index)]) cell->SetActive(false);
  }
  if (cover_->TakeOpening()) OpenChip();
}

void ChipReceiveLayer::OpenChip() {
  // Stops further rubbing, which also keeps CleanAimPos from opening the card twice.
  isShowGray = false;
  opened_ = true;
  GrayUpImg->node().SetActive(false);
  ConformBtn->node().SetActive(false);
  ConformBtn->node().SetScale(kButtonFrom);
  FinishAnim->node().SetActive(true);
  FinishAnim->Play("finish", 1);
  // The button appears after 0.25 s at half size and is full size at about 0.63 s.
  Sequence(*ConformBtn)
      .AppendInterval(kButtonAfter)
      .AppendCallback([button = Ref(ConformBtn->node())] {
        if (button) button->SetActive(true);
      })
      .Append(ScaleTo(ConformBtn->node(), 1, kPopSeconds).SetEase(Ease::OutBack));
  SoundEffectManager::instance().PlaySoundEffect("Wow");
}

void ChipReceiveLayer::OnClickGetReward() {
  building_.Stop();
  guide_.Stop();
  // Must precede Destroy: it moves Content out of this window, which would otherwise take the chip
  // with it.
  MoveChipToCollect();
  SoundEffectManager::instance().PlaySoundEffect("getPrize");
  node().Destroy();
  if (const auto& reShow = CollectionLinks::Instance().reShowMenu) reShow();
}

void ChipReceiveLayer::MoveChipToCollect() {
  const auto& links = CollectionLinks::Instance();
  const Ref<Node> home = links.homeHub ? links.homeHub() : nullptr;
  const Ref<Node> target = links.collectBtn ? links.collectBtn() : nullptr;
  if (!home || !target) {
    // With no flight there is no landing callback, so the red dot is added at once.
    RedDotMgr::Instance().Add(RedDotType::GetStoryChip, 1);
    return;
  }
  Node& chip = *Content;
  // Keeps its place on screen under the new parent, so the flight starts where the player sees the
  // chip.
  chip.SetParent(*home, Keep::World);
  // The shrinking is inserted at time 0 and runs alongside the move. The callback holds only the
  // chip, not this layer, which is destroyed before the chip lands.
  Sequence(chip)
      .Append(MoveWorldTo(chip, target->worldPosition(), kFlightSeconds).SetEase(Ease::InSine))
      .Insert(0, ScaleTo(chip, chip.scale * kFlightScale, kFlightSeconds).SetEase(Ease::InSine))
      .AppendCallback([chip = Ref(chip)] {
        if (chip) chip->Destroy();
        RedDotMgr::Instance().Add(RedDotType::GetStoryChip, 1);
      });
}

// The two optional parts are tested before each use; the others are used without a test and must
// be present.
void ChipReceiveLayer::Describe(Fields& fields) {
  fields.Part("Title", Title);
  fields.Part("Content", Content);
  fields.Part("ConformBtn", ConformBtn);
  fields.Part("FinishAnim", FinishAnim);
  fields.OptionalPart("GuideAnim", GuideAnim);
  fields.Part("WordImg", WordImg);
  fields.Part("GrayUpImg", GrayUpImg);
  fields.Part("MaskTemplate", MaskTemplate);
  fields.OptionalPart("coverHint", coverHint);
  fields.Action("OnClickGetReward", this, &ChipReceiveLayer::OnClickGetReward);
}

}  // namespace game
