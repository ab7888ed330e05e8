/*
 * Opens the editor window, swaps the music on the way in and out, and hands the level text to the
 * controller.
 */
#include "puzzle/editor/in_creation.h"

#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "framework/sound/sound_effect_manager.h"
#include "framework/windows/ui_manager.h"
#include "puzzle/editor/create_controller.h"
#include "puzzle/editor/editor_record.h"
#include "ui_toolkit/tween/tween_ext.h"

namespace game {

REGISTER_COMPONENT(InCreation);

namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

Task<> InCreation::Show(std::string args) {
  // Checked ahead of the window, so a bad record opens nothing; StartCreate parses the text again
  // for its own use.
  if (!args.empty() && !PreviewRecord(args)) co_return;
  co_await UIManager::ShowUI(kPath, std::move(args));
}

Task<> InCreation::OnShowAsync(std::any args) {
  SoundEffectManager::instance().PlaySoundEffect_Loop("bg_game");
  // On false the controller has already run its endAction, so the fade is skipped.
  if (!controller->StartCreate(WindowArgument<std::string>(args).value_or(""))) co_return;
  cg->alpha = 0;
  co_await TweenExt::WaitForCompletionAsync(FadeTo(*cg, 1, kFadeSeconds));
}

void InCreation::End() {
  SoundEffectManager::instance().PlaySoundEffect_Loop("bg_main");
  node().Destroy();
}

void InCreation::Describe(Fields& fields) {
  fields.Part("cg", cg);
  fields.Part("controller", controller);
  fields.Action("End", this, &InCreation::End);
}

}  // namespace game
