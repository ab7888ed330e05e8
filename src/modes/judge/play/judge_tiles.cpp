/*
 * Shows an idiom as four tiles and plays their entrance, verdict and exit. The row builds its
 * tiles for the first question and reuses them afterwards, giving each its character before
 * starting its entrance. ShowResult then relies on what that update stored: the character, the
 * blank's flag and the question. The animations of a tile share one tween handle, which is why a
 * new one can cut the last short.
 */
#include "modes/judge/play/judge_tiles.h"

#include <utility>

#include "engine/animation/tweens.h"
#include "engine/core/utf.h"
#include "engine/scene/fields.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "modes/judge/play/judge_play_rules.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

constexpr int kTiles = 4;
constexpr float kAppearFrom = 0.5f;
constexpr float kAppearSeconds = 0.3f;
constexpr float kPopScale = 1.3f;
constexpr float kPopSeconds = 0.17f;
constexpr float kDropBy = 120;
constexpr float kDropSeconds = 0.2f;
// The shake of a wrong tile: offsets from where it stands and the time to reach each.
constexpr std::pair<float, float> kShake[] = {
    {-3, 0.025f}, {3, 0.055f}, {-2, 0.055f}, {1.5f, 0.055f}, {0, 0.025f}};

constexpr Color kInk = Color::Hex(0x3A2E2A);
constexpr Color kWhite = Color::Hex(0xFFFFFF);
constexpr Color kRed = Color::Hex(0xC8402F);

}  // namespace

REGISTER_COMPONENT(JudgeTile);
REGISTER_COMPONENT(JudgetAllTiles);

void JudgeTile::Restart(Sequence sequence) {
  seq.Kill();
  seq = std::move(sequence);
}

// Undoes the size and place that a pop, shake or drop cut short would leave behind; alpha is left
// to the callers.
void JudgeTile::Rest() {
  node().scale = {1, 1};
  node().anchoredPosition = {DefaultX, DefaultY};
}

void JudgeTile::UpdateInfo(const std::string& character, bool isEmpty) {
  // Killed before the reset, or a running tween would go on changing the tile afterwards.
  seq.Kill();
  Result_ = character;
  isAnswer_ = isEmpty;
  TileText->SetText(isEmpty ? std::string() : character);
  node().alpha = 1;
  Rest();
  TileImage->sprite = ResetSprite;
  TileText->color = kInk;
}

void JudgeTile::UpdateInfo() {
  // Result_ holds the true character even for the blank, so this is where the blank gets filled
  // in.
  TileText->SetText(Result_);
  TileImage->sprite = CorrectSprite;
  TileText->color = kWhite;
}

void JudgeTile::playAppearAnim() {
  Rest();
  // Has to follow Rest, which sets the scale back to 1.
  node().SetScale(kAppearFrom);
  node().alpha = 0;
  Restart(Sequence(node())
              .Append(ScaleTo(node(), 1, kAppearSeconds).SetEase(Ease::OutBack))
              .Join(FadeTo(node(), 1, kAppearSeconds).SetEase(Ease::OutBack)));
}

// A quick verdict cuts the tile's entrance short, so it is first shown whole.
void JudgeTile::Settle() {
  seq.Kill();
  node().alpha = 1;
  node().scale = {1, 1};
}

void JudgeTile::PlayCorrectAnim() {
  Settle();
  Restart(Sequence(node())
              .Append(ScaleTo(node(), kPopScale, kPopSeconds))
              .AppendCallback([this] { UpdateInfo(); })
              .Append(ScaleTo(node(), 1, kPopSeconds)));
}

void JudgeTile::PlayErrorAnim(const std::string& errorWord) {
  Settle();
  if (!errorWord.empty()) TileText->SetText(errorWord);
  TileImage->sprite = ErrorSprite;
  TileText->color = kRed;
  const float x = node().anchoredPosition.x;
  Sequence shake(node());
  // Each offset counts from the x read above, not from the one before, and the last is 0, so the
  // tile ends where it stood after 0.215 s.
  for (const auto& [offset, seconds] : kShake) shake.Append(MoveXTo(node(), x + offset, seconds));
  Restart(shake);
}

void JudgeTile::playDisappearAnim() {
  Rest();
  node().alpha = 1;
  Restart(Sequence(node())
              .Append(MoveYTo(node(), DefaultY - kDropBy, kDropSeconds))
              .Join(FadeTo(node(), 0, kDropSeconds)));
}

void JudgeTile::SaveDefaultPos() {
  DefaultX = node().anchoredPosition.x;
  DefaultY = node().anchoredPosition.y;
}

void JudgeTile::Describe(Fields& fields) {
  fields.Part("TileImage", TileImage);
  fields.Part("TileText", TileText);
  fields.Value("CorrectSprite", CorrectSprite);
  fields.Value("ErrorSprite", ErrorSprite);
  fields.Value("ResetSprite", ResetSprite);
}

// The row is laid out once; after that the tiles move by themselves and the layout would fight them.
void JudgetAllTiles::MakeTiles() {
  if (!AllTiles_.empty()) return;
  ThisHorLayout->SetEnabled(true);
  // The template serves as the first tile, so three copies make up the four.
  AllTiles_.push_back(Template);
  for (int i = 1; i < kTiles; ++i) {
    AllTiles_.emplace_back(Instantiate(Template->node(), node()).Require<JudgeTile>());
  }
  // Arranged while the layout is still on, because the positions saved below are the ones Rest
  // returns to.
  ThisHorLayout->Arrange();
  ThisHorLayout->SetEnabled(false);
  for (const Ref<JudgeTile>& tile : AllTiles_) tile->SaveDefaultPos();
}

void JudgetAllTiles::UpdateInfo(const ConfJudge& shown) {
  MakeTiles();
  question = shown;
  const std::u32string characters = ToUtf32(shown.idiom);
  // Counts from 1 to match idx: with idx 3, the tile at index 2 is the blank.
  for (int position = 1; position <= kTiles; ++position) {
    const auto at = static_cast<size_t>(position - 1);
    // A shorter idiom leaves its last tiles without text instead of reading past its end.
    const std::string character = at < characters.size() ? ToUtf8(characters[at]) : std::string();
    JudgeTile& tile = *AllTiles_[at];
    tile.UpdateInfo(character, position == shown.idx);
    tile.playAppearAnim();
  }
}

void JudgetAllTiles::ShowResult(bool bCorrect) {
  for (const Ref<JudgeTile>& tile : AllTiles_) {
    if (bCorrect) {
      tile->PlayCorrectAnim();
    } else {
      // Only the blank gets the typo. The others get an empty string, which keeps their own
      // character while they turn red and shake.
      tile->PlayErrorAnim(tile->isAnswer() && question ? question->typo : std::string());
    }
  }
}

void JudgetAllTiles::DisappearAnim() {
  for (const Ref<JudgeTile>& tile : AllTiles_) tile->playDisappearAnim();
}

void JudgetAllTiles::Describe(Fields& fields) {
  fields.Part("ThisHorLayout", ThisHorLayout);
  fields.Part("Template", Template);
}

}  // namespace game
