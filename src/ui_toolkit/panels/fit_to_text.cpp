#include "ui_toolkit/panels/fit_to_text.h"

#include <algorithm>

#include "engine/ui/label.h"

namespace game {

void FitFrameToText(engine::Label& text, Node& frame, const TextFit& fit) {
  const float room = std::max(0.f, fit.mostFrame - fit.above - fit.below);
  const float height = std::min(room, text.PreferredHeight());
  text.node().SetSize({text.node().size().x, height});
  // Its top stays where it was laid out, over the title of any window of the same kind underneath.
  const float newHeight = fit.above + height + fit.below;
  frame.anchoredPosition.y += (frame.size().y - newHeight) * (1 - frame.pivot.y);
  frame.SetSize({frame.size().x, newHeight});
}

}  // namespace game
