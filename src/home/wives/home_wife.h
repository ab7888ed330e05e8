#pragma once

#include <optional>

#include "framework/common.h"

namespace game {

class TipBubble;

// One companion standing in the yard. Her figure loads on its own; a tap opens her page of the book.
class HomeWife : public Component {
 public:
  // How long an arrival waits for a figure that is still loading.
  static constexpr double kFigureWait = 2;

  int WifeID = -1;
  Ref<Node> WifeObj;

  void UpdateInfo(int wifeId);
  // She pops in with a flourish. Ends at once when her figure never came.
  Task<> NewInTeam();
  void ShowUpgrade();
  // Over her head, pointing at her, within `area` and clear of `keepClear` where it can be.
  void ShowBubble(TipBubble& wifeBubble, Rect area, std::optional<Rect> keepClear);
  void OnPointerClick();

  void Describe(Fields& fields) override;

 private:
  Task<> LoadFigure(int wifeId);

  // Each load is for the id given last; an earlier one that lands later is dropped.
  int loading_ = 0;
};

// The empty place that invites the next recruit.
class HomeEmptyWIfe : public Component {
 public:
  Ref<Node> EmptyWife;
  void Describe(Fields& fields) override;
};

}  // namespace game
