/*
 * Shows one candidate below the board, animates it and reports clicks on it as "game_answer". The
 * tile has no character of its own: it reads the one in the model of its blank, so data must be
 * bound before Word is called. Size changes go through ScaleTo, which ends the running one first,
 * so that a press and a state change do not pull the scale two ways.
 */
#include "puzzle/board/widgets/answer_tile.h"

#include "data/player_data.h"
#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "framework/assets/assets_manager.h"
#include "framework/events/event_bus.h"
#include "framework/sound/sound_effect_manager.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

constexpr float kChangeSeconds = 0.25f;
constexpr float kPressSeconds = 0.1f;
constexpr float kPressScale = 1.25f;
constexpr float kFontSize = 42;
constexpr float kRise = 200;
constexpr float kRiseSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(AnswerTile);

void AnswerTile::OnCreate() {
  label_ = text->Require<TextEx>();
  SetState(AnswerState::Normal);
}

void AnswerTile::OnEnable() {
  const int skin = PlayerData::Instance().GetDressedId("Level");
  bg->sprite = AssetsManager::Load<Sprite>(fmt::format("Assets/Res/Dress/Level/word_answer_{}.png", skin));
}

const std::string& AnswerTile::Word() const { return data->word; }

void AnswerTile::ScaleTo(float scale, float seconds, Ease ease) {
  scaling_.Kill();
  scaling_ = engine::ScaleTo(node(), scale, seconds).SetEase(ease);
}

void AnswerTile::SetState(AnswerState newState) {
  if (newState == state_) return;
  state_ = newState;
  if (newState == AnswerState::Used) return ScaleTo(0, kChangeSeconds, Ease::InBack);
  // data may still be unbound on the first call, since SetupAnswers assigns it only after
  // Instantiate.
  label_->SetText(data ? data->word : std::string());
  ScaleTo(originScale, kChangeSeconds, Ease::OutBack);
  // Drawn at twice the size and shown at half, so that the character stays sharp.
  scaling_.OnComplete(this, [this] {
    // At originScale 0.5 the font is 42 and the text scale 1, which the tile's own scale brings to
    // 21; at originScale 1 they are 84 and 0.5, giving 42.
    label_->style.fontSize = static_cast<int>(originScale * kFontSize * 2);
    text->scale = Vec2{0.5f, 0.5f} / originScale;
  });
}

void AnswerTile::ActionShow(float delay) {
  const float restY = node().anchoredPosition.y;
  node().anchoredPosition.y -= kRise;
  MoveYTo(node(), restY, kRiseSeconds).SetDelay(delay).SetEase(Ease::OutBack);
  node().alpha = 0;
  FadeTo(node(), 1, kRiseSeconds).SetDelay(delay);
}

void AnswerTile::OnClick() {
  if (Isvalid()) eventBus->FireEvent("game_answer", this);
}

void AnswerTile::OnPointerDown(const PointerEvent&) {
  if (!Isvalid()) return;
  SoundEffectManager::instance().PlaySoundEffect("click");
  ScaleTo(originScale * kPressScale, kPressSeconds, Ease::OutQuad);
}

void AnswerTile::OnPointerUp(const PointerEvent&) {
  // Checked again, because the candidate may be placed between press and release, and growing back
  // would undo its shrinking.
  if (Isvalid()) ScaleTo(originScale, kPressSeconds, Ease::OutQuad);
}

void AnswerTile::Describe(Fields& fields) {
  fields.Part("bg", bg);
  fields.Part("text", text);
  fields.Action("OnClick", this, &AnswerTile::OnClick);
}

}  // namespace game
