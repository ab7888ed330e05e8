/*
 * Draws the cell from its model and turns taps into events for the board. OnUpdate redraws when
 * the model is dirty, a dress change redraws at once, and both go through PerformState, which also
 * builds the blocker and cash bag when first needed. Taps change no state here. RightAct and
 * WrongAct animate the node itself and must put back its scale or position when restarted.
 */
#include "data/player_data.h"
#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "framework/assets/assets_manager.h"
#include "framework/events/event_bus.h"
#include "framework/events/game_global.h"
#include "framework/sound/sound_effect_manager.h"
#include "puzzle/board/board_links.h"
#include "puzzle/board/cells/tile_actor.h"
#include "puzzle/board/tiles_manager.h"
#include "puzzle/board/widgets/answer_tile.h"
#include "ui_toolkit/text/text_ex.h"

// What a cell shows, and how it answers taps.
namespace game {
namespace {

using enum TileState;

// Serves both to look up the worn item and to filter the change signal, so it must match the type
// the signal is raised with.
constexpr char kDressType[] = "Level";
constexpr Vec2 kRightPunch{0.3f, 0.3f};
constexpr float kRightSeconds = 0.34f;
constexpr Vec2 kWrongShake{6, 0};
constexpr float kWrongSeconds = 0.2f;
constexpr int kWrongVibrato = 30;
constexpr float kWrongElasticity = 0.7f;

}  // namespace

REGISTER_COMPONENT(TileActor);

void TileActor::SetOriginScale(float scale) {
  originScale_ = scale;
  node().scale = {scale, scale};
}

void TileActor::OnStart() {
  label_ = labelObj->Require<TextEx>();
  BoardLinks::Instance().onDressChange.Add(this, &TileActor::OnItem);
}

void TileActor::OnEnable() {
  background_ = displayer->Require<engine::Image>();
  dressId_ = PlayerData::Instance().GetDressedId(kDressType);
}

// The signal holds a raw pointer to this cell; left in place, the next dress change would call a
// destroyed object.
void TileActor::OnDestroy() { BoardLinks::Instance().onDressChange.RemoveAll(this); }

void TileActor::OnUpdate() {
  if (!data || !data->isDirty) return;
  // Several changes to the model since the last frame cost one redraw.
  PerformState();
  data->Solved();
}

void TileActor::OnItem(const std::string& type, int id) {
  if (type != kDressType) return;
  dressId_ = id;
  // Redraws directly because the worn item is not part of the model, so nothing would mark the
  // cell dirty.
  PerformState();
}

void TileActor::OnClick() {
  const char* event = nullptr;
  // Tested first, so a blocked cell gives the tip whatever its state. Given, hinted and right
  // cells match no branch and stay silent.
  if (data->block) {
    event = "tip_block_tile";
  } else if (data->state == Empty) {
    event = "game_tile_select";
  } else if (IsFilledByPlayer()) {
    event = "game_tile_select_and_clean";
  }
  if (!event) return;
  SoundEffectManager::instance().PlaySoundEffect("choose");
  eventBus->FireEvent(event, this);
}

bool TileActor::IsSelected() const { return manager && manager->SelectedTile() == this; }

SpritePtr TileActor::GetTileSprite(const std::string& name) const {
  // With dress 1, "word_normal" becomes "Assets/Res/Dress/Level/word_normal_1.png".
  return AssetsManager::Load<Sprite>(fmt::format("Assets/Res/Dress/Level/{}_{}.png", name, dressId_));
}

void TileActor::PerformState() {
  // Fetched here as well, so a redraw that comes before OnStart or OnEnable still has its parts.
  if (!label_) label_ = labelObj->Require<TextEx>();
  if (!background_) background_ = displayer->Require<engine::Image>();
  const auto show = [this](SpritePtr sprite, Color color, std::string text) {
    displayer->SetActive(sprite != nullptr);
    background_->sprite = std::move(sprite);
    label_->color = color;
    label_->SetText(std::move(text));
  };
  switch (data->state) {
    // Leaves the last picture as it is and skips the blocker and the bag below.
    case Invalid: return;
    case None: show(nullptr, colorSet, ""); break;
    case Empty: show(GetTileSprite(IsSelected() ? "word_select" : "word_unselect"), colorSet, ""); break;
    // Filled and wrong cells show the placed character, which may differ from the answer; right,
    // given and hinted ones show the model's own word.
    case TileState::Fill: show(spriteFill, colorFill, PlacedWord()); break;
    case Wrong: show(IsSelected() ? spriteSelectWrong : spriteWrong, colorWrong, PlacedWord()); break;
    case Right: show(spriteRight, colorRight, data->word); break;
    case Set:
    case TipSet: show(GetTileSprite("word_normal"), colorSet, data->word); break;
  }
  if (data->block && !blocker_) ShowBlocker();
  // OnRedBag only sets the flag, so the bag appears at the next redraw, not at that call.
  if (hasRedbag && !redBagObj_) ShowRedbag();
}

void TileActor::ShowBlocker() {
  if (!blockerPrefab || !node().parent()) return;
  Node& made = blockerPrefab->Instantiate(*node().parent());
  made.SetWorldPosition(node().worldPosition());
  made.scale = {originScale_, originScale_};
  blocker_ = made;
}

void TileActor::RightAct(float delay) {
  // Two idioms completed together may both call this for a shared cell. The punch starts over from
  // the true scale, since a killed one can leave the node enlarged, and keeps the first delay:
  // calls with 0.2 and then 0.5 both use 0.2.
  if (actionRight_.alive()) {
    actionRight_.Kill();
    node().scale = {originScale_, originScale_};
    delay = rightDelay_;
  }
  rightDelay_ = delay;
  actionRight_ = PunchScale(node(), kRightPunch, kRightSeconds, 1, 0).SetDelay(delay).OnComplete([this] {
    actionRight_ = {};
    // Started without waiting, once the punch is over; a cell without a bag returns from it at
    // once.
    OpenRedbag();
  });
}

void TileActor::WrongAct() {
  // Read before Kill, because the check at the end needs to know whether a shake was already under
  // way. That check also skips a cell whose own character is correct, which can shake as part of a
  // wrong idiom.
  const bool running = actionWrong_.alive();
  if (running) {
    actionWrong_.Kill();
    // Without this a shake stopped at 103 on a cell resting at 100 would make 103 the new rest
    // position, and the cell would drift with each restart.
    node().anchoredPosition = restPosition_;
  }
  restPosition_ = node().anchoredPosition;
  actionWrong_ =
      PunchPosition(node(), kWrongShake, kWrongSeconds, kWrongVibrato, kWrongElasticity).OnComplete([this] {
        actionWrong_ = {};
      });
  // A shake that only starts over has been reported already.
  if (!running && answer && answer->Word() != data->word) Events().OnWrongTile.Raise(*this);
}

void TileActor::ForgetDecorations() {
  if (blocker_) blocker_->Destroy();
  if (redBagObj_) redBagObj_->Destroy();
  // Cleared references let PerformState build both again. `hasRedbag` is not touched here, so a
  // cell still flagged gets a new bag at its next redraw.
  blocker_ = nullptr;
  redBagObj_ = nullptr;
}

void TileActor::Describe(Fields& fields) {
  fields.Part("labelObj", labelObj);
  fields.Part("displayer", displayer);
  fields.Value("blockerPrefab", blockerPrefab);
  fields.Value("colorSet", colorSet);
  fields.Value("colorFill", colorFill);
  fields.Value("colorWrong", colorWrong);
  fields.Value("colorRight", colorRight);
  fields.Value("spriteFill", spriteFill);
  fields.Value("spriteWrong", spriteWrong);
  fields.Value("spriteRight", spriteRight);
  fields.Value("spriteSelectWrong", spriteSelectWrong);
  fields.Action("OnClick", this, &TileActor::OnClick);
}

}  // namespace game
