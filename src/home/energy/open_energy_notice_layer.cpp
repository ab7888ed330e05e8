/*
 * Runs a small prompt window that pops in from half size; accepting initialises local
 * notifications and then closes it, as the close button does alone. Show marks the prompt as shown
 * but does not test the mark, so callers ask NeedOpenEnergyNotice first. The open window sits in a
 * shared slot where the static Hide finds it.
 */
#include "home/energy/open_energy_notice_layer.h"

#include "engine/animation/tweens.h"
#include "engine/engine.h"
#include "engine/scene/fields.h"
#include "framework/windows/ui_manager.h"
#include "platform_bridge/notify/local_notification.h"

namespace game {

REGISTER_COMPONENT(OpenEnergyNoticeLayer);

namespace {

constexpr float kOpenScale = 0.5f;
constexpr float kOpenSeconds = 0.2f;

struct OpenNotice {
  Ref<OpenEnergyNoticeLayer> instance;
};

OpenNotice& Open() { return Singleton<OpenNotice>(); }

}  // namespace

bool OpenEnergyNoticeLayer::NeedOpenEnergyNotice() {
  return Engine::Instance().preferences().GetInt(kShownKey, 0) == 0;
}

Task<> OpenEnergyNoticeLayer::Show() {
  Engine::Instance().preferences().SetInt(kShownKey, 1);
  co_await UIManager::ShowUI(kPath);
}

Task<> OpenEnergyNoticeLayer::Hide() {
  // The slot is empty before the window shows and after it closes, and Hide then does nothing.
  if (Open().instance) Open().instance->OnClickClose();
  co_return;
}

Task<> OpenEnergyNoticeLayer::OnShowAsync(std::any) {
  Open().instance = this;
  node().SetScale(kOpenScale);
  co_await ScaleTo(node(), 1, kOpenSeconds).SetEase(Ease::OutBack);
}

void OpenEnergyNoticeLayer::OnClickClose() {
  node().Destroy();
  Open().instance = {};
}

void OpenEnergyNoticeLayer::OnClickOpenNotice() {
  LocalNotification::Init();
  OnClickClose();
}

void OpenEnergyNoticeLayer::Describe(Fields& fields) {
  fields.Action("OnClickClose", this, &OpenEnergyNoticeLayer::OnClickClose);
  fields.Action("OnClickOpenNotice", this, &OpenEnergyNoticeLayer::OnClickOpenNotice);
}

}  // namespace game
