/*
 * Opens a window through the UI manager, fades its content in over half a second, and closes by
 * switching the node off.
 */
#include "ui_toolkit/diagnostics/sample.h"

#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "framework/windows/ui_manager.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(Sample);

Task<> Sample::Show(std::any args) { co_await UIManager::ShowUI(instance(), "Sample", std::move(args)); }

Task<> Sample::OnShowAsync(std::any) {
  // Cleared first, so that the fade starts from nothing.
  cg->alpha = 0;
  co_await FadeTo(*cg, 1, kFadeSeconds);
}

void Sample::Describe(Fields& fields) {
  fields.Part("cg", cg);
  fields.Action("OnClickClose", this, &Sample::OnClickClose);
}

}  // namespace game
