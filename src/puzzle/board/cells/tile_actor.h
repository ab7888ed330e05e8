#pragma once

#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/color.h"
#include "engine/layout/layout.h"
#include "engine/render/sprite.h"
#include "framework/common.h"
#include "puzzle/board/cells/tile_data.h"

namespace engine {
class Image;
}

namespace game {

class AnswerTile;
class EventBus;
class ISpecialItemBase;
class TextEx;
class TilesManager;
struct TileSave;

// One cell of the board: its play rules, its drawing, its taps and its animations. The board fires its
// events with the cell itself (TileActor*) as the payload.
class TileActor : public Component {
 public:
  // Set by the board.
  Ref<EventBus> eventBus;
  Ref<TilesManager> manager;
  TileDataPtr data;
  int indexX = 0;
  int indexY = 0;
  // The candidate placed here, or none.
  Ref<AnswerTile> answer;
  TileState mark = TileState::Invalid;
  // An idiom holding the cell was reported right; cleared when the board is laid out again.
  bool isRight = false;
  bool hasRedbag = false;

  // From the cell's layout.
  Ref<Node> labelObj;
  Ref<Node> displayer;
  LayoutPtr blockerPrefab;
  Color colorSet;
  Color colorFill;
  Color colorWrong;
  Color colorRight;
  SpritePtr spriteFill;
  SpritePtr spriteWrong;
  SpritePtr spriteRight;
  SpritePtr spriteSelectWrong;

  float OriginScale() const { return originScale_; }
  // Also scales the cell.
  void SetOriginScale(float scale);

  // Predicates on the model and the placed candidate.
  bool IsWaitToHandle() const;
  bool IsIdiomPart() const;
  bool IsFilled() const;
  bool IsFilledByPlayer() const;
  bool IsFillRight() const;
  bool IsFillWrong() const;
  bool IsSeemsRight() const;
  bool IsOk() const;
  // The character the placed candidate shows; empty when none is placed.
  std::string PlacedWord() const;

  // Play rules.
  void SetIndex(int x, int y);
  // Only while the cell waits; the caller marks the candidate used.
  void Fill(AnswerTile& candidate, bool isForce);
  // Empties a hinted or player-filled cell; the caller returns the candidate to the row first.
  void Clean();
  void ResetState();
  void MarkNormal();
  void MarkWrong();
  void MarkRight();
  void MarkState(TileState raiseTo);
  void ApplyMark();
  // Frees a blocked cell at once; its blocker opens after the delay.
  void UnBlock(float delay);
  // Adds the cell's entry of the in-level save, when it has one.
  void Save(std::vector<TileSave>& tileList) const;

  // The view.
  void OnClick();
  void PerformState();
  void RightAct(float delay);
  void WrongAct();
  void OnRedBag(bool value) { hasRedbag = value; }
  Task<> OpenRedbag();
  // Drops the blocker and the red bag, for a new layout of the board.
  void ForgetDecorations();
  SpritePtr GetTileSprite(const std::string& name) const;
  bool showsBlocker() const { return static_cast<bool>(blocker_); }

  // The special levels' items (mod 3 gold, 4 boss, 5 festival).
  Task<> SpecialAppear(int mod, Ref<ISpecialItemBase> lastSpecialItem);
  Task<> SpecialFlyTo(int mod, Vec2 worldTarget, std::function<void()> onComplete);
  Task<> SpecialDisappear(int mod);
  Ref<ISpecialItemBase> specialItem() const { return specialObj_; }
  // An item that moves on to another cell changes hands at once, before it lands.
  void SetSpecialItem(Ref<ISpecialItemBase> item) { specialObj_ = std::move(item); }

  void Describe(Fields& fields) override;

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnUpdate() override;
  void OnItem(const std::string& type, int id);
  bool IsSelected() const;
  void ShowBlocker();
  void ShowRedbag();

  Ref<TextEx> label_;
  Ref<engine::Image> background_;
  Ref<Node> blocker_;
  Ref<Node> redBagObj_;
  Ref<ISpecialItemBase> specialObj_;
  Tween actionRight_;
  Tween actionWrong_;
  Vec2 restPosition_;
  float rightDelay_ = 0;
  int dressId_ = 1;
  float originScale_ = 1;
};

}  // namespace game
