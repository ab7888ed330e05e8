/*
 * Sizes and places the handle afresh in each late update from the scroll view's own state.
 */
#include "ui_toolkit/lists/scroll_indicator.h"

#include "engine/scene/fields.h"

namespace game {

REGISTER_COMPONENT(ScrollIndicator);

void ScrollIndicator::OnLateUpdate() {
  const auto* view = node().GetInParents<ScrollView>();
  if (!view) return;
  const int axis = view->vertical ? 1 : 0;
  const float track = node().size()[axis];
  // A view of 400 on content of 1000 gives 0.4 of the track. The floor of 1 keeps empty content
  // from dividing by zero.
  const float seen = view->viewport().size()[axis] / std::max(1.f, view->content->size()[axis]);
  const float length = std::min(track, std::max(minLength, track * seen));
  const float position = std::clamp(view->normalizedPosition()[axis], 0.f, 1.f);
  // With anchors and pivot at one fraction, the handle lies flush with the track's ends at 0 and
  // 1.
  handle->anchorMin[axis] = handle->anchorMax[axis] = handle->pivot[axis] = position;
  handle->sizeDelta[axis] = length;
}

void ScrollIndicator::Describe(Fields& fields) {
  fields.Part("handle", handle);
  fields.Value("minLength", minLength);
}

}  // namespace game
