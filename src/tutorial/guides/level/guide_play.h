#pragma once

#include <vector>

#include "framework/common.h"
#include "tutorial/guides/guide_base.h"

namespace game {

class AnswerTile;
class InGame;
class TipBubble;
class Toolbar;

// The first level's guide: dims the screen but for the idiom to finish and the candidate that finishes it,
// points at that candidate, then asks for the rest of the board. The tool bar and the way home stay away
// until the level is complete.
class GuidePlay : public GuideBase {
 public:
  static constexpr char kPath[] = "Guide/Play";
  static constexpr char kAnswer[] = "腾";
  static constexpr char kStep2Text[] = "试着填充全部成语吧";
  // The side that the hand reaches in from.
  static constexpr Vec2 kHandOffset{135, 0};
  static constexpr float kTipBelow = 150;

  Ref<Node> mask;
  Ref<Node> hand;
  Ref<TipBubble> tip;
  // Over the borrowed board pieces, so the hand and the tip are never hidden by them.
  Ref<Node> top;

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  // A board piece shown above the mask while pointing, and where it came from.
  struct Borrowed {
    Ref<Node> node;
    Ref<Node> parent;
    int index;
  };

  void OnUpdate() override;
  Routine Run();
  Task<> PointAtAnswer();
  Ref<AnswerTile> Answer() const;
  // The idiom's cells, the selected cell and the cash-bag markers, which show above the mask.
  std::vector<Ref<Node>> Pieces() const;
  bool Away() const;
  void Borrow(Node& piece);
  // Puts every borrowed piece back where it was; one whose place is gone goes with the guide.
  void GiveBack();
  void FreePlay();
  void ShowControls(bool show);

  Ref<InGame> root_;
  Ref<Toolbar> toolBar_;
  Ref<Node> btnHome_;
  std::vector<Borrowed> borrowed_;
  Ref<Button> hooked_;
  bool tapped_ = false;
  bool pointing_ = false;
  bool shown_ = false;
  bool hidControls_ = false;
};

}  // namespace game
