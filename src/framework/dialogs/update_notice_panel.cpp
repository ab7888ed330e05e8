#include "framework/dialogs/update_notice_panel.h"

#include "data/init_mark.h"
#include "engine/scene/fields.h"
#include "framework/windows/ui_manager.h"
#include "platform_bridge/analytics/track_util.h"
#include "platform_bridge/native_interface.h"
#include "ui_toolkit/buttons/only_one_click_button.h"
#include "ui_toolkit/panels/on_show_ani.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {

REGISTER_COMPONENT(UpdateNoticePanel);

Task<> UpdateNoticePanel::Show() { co_await UIManager::ShowUI("Common/UpdateNoticePanel"); }

Task<> UpdateNoticePanel::OnShowAsync(std::any) {
  // Only a player whom the button can take to the new version is held here; elsewhere it would be a trap.
  closeBtn->node().SetActive(!InitMark::Instance().isNativeApp);
  confirmBtn->node().anchoredPosition.x = 0;
  contentLabel->SetText("游戏需要更新以保证正常体验");
  TrackUtil::Track("notice_update", {{"step", "show"}});
  // Not awaited: the notice is there at once.
  animation->PlayOnShowAnimation();
  co_return;
}

void UpdateNoticePanel::onConfirmBtnTap() {
  TrackUtil::Track("notice_update", {{"step", "click"}});
  UpdateApp();
}

void UpdateNoticePanel::UpdateApp() {
  if (InitMark::Instance().isNativeApp) NativeInterface::GotoAppStore();
}

Task<> UpdateNoticePanel::ClosePanel() {
  co_await animation->PlayOnCloseAnimation();
  node().Destroy();
}

void UpdateNoticePanel::Describe(Fields& fields) {
  fields.Part("closeBtn", closeBtn);
  fields.Part("confirmBtn", confirmBtn);
  fields.Part("contentLabel", contentLabel);
  fields.Sibling("animation", animation);
  fields.Action("onConfirmBtnTap", this, &UpdateNoticePanel::onConfirmBtnTap);
  fields.Action("ClosePanel", this, &UpdateNoticePanel::ClosePanel);
}

}  // namespace game
