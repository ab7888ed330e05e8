/*
 * Shows a message with either one OK button or a yes and no pair, and runs the caller's callback
 * when a button is pressed. Both Show methods go through Open, which brings up the layout and has
 * Fill set the texts, buttons and height; callbacks and button labels are then set on the returned
 * box. A click ends in Close, which runs the callback and destroys the node. Open refuses while
 * OnlyMsgBox() holds a box.
 */
#include "framework/dialogs/message_box.h"

#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "framework/windows/top_ui_order.h"
#include "framework/windows/ui_manager.h"

namespace game {
namespace {

constexpr float kLeastMessageHeight = 70;

// Nothing here resets it: the Ref reads as empty once its box is destroyed, and then new boxes can
// open again.
Ref<MessageBox>& OnlyMsgBox() { return Singleton<Ref<MessageBox>>(); }

void Relabel(Label& label, const std::string& text) {
  if (!text.empty()) label.SetText(text);
}

}  // namespace

REGISTER_COMPONENT(MessageBox);

MessageBox* MessageBox::ShowOK(std::string title, std::string msg, Callback okOnly,
                               const std::string& okText) {
  MessageBox* box = Open(Mode::OK, std::move(title), std::move(msg));
  if (!box) return nullptr;
  box->onOk = std::move(okOnly);
  Relabel(*box->t_ok, okText);
  return box;
}

MessageBox* MessageBox::ShowYesNo(std::string title, std::string msg, Callback onYes, Callback onNo,
                                  const std::string& yesText, const std::string& noText) {
  MessageBox* box = Open(Mode::YesNo, std::move(title), std::move(msg));
  if (!box) return nullptr;
  box->onYes = std::move(onYes);
  box->onNo = std::move(onNo);
  Relabel(*box->t_y, yesText);
  Relabel(*box->t_n, noText);
  return box;
}

MessageBox* MessageBox::Open(Mode mode, std::string titleText, std::string msgText) {
  if (OnlyMsgBox()) return nullptr;
  UIManager::PreventMultiButtonClick(1);
  Node* node = UIManager::ShowUISync(UIPATH);
  if (!node) return nullptr;
  auto& box = node->Require<MessageBox>();
  box.Fill(mode, std::move(titleText), std::move(msgText));
  return &box;
}

void MessageBox::Fill(Mode mode, std::string titleText, std::string msgText) {
  title->SetText(std::move(titleText));
  msg->SetText(std::move(msgText));
  b_ok->SetActive(mode == Mode::OK);
  b_y->SetActive(mode == Mode::YesNo);
  b_n->SetActive(mode == Mode::YesNo);

  // For a text that stretches with the window, this is the space below plus the space above it.
  // With offsetMin.y 80 and offsetMax.y -120 it is 200, so a text 50 high counts as 70 and the
  // window becomes 270 high.
  const float margins = msg->node().offsetMin().y - msg->node().offsetMax().y;
  window->sizeDelta.y = std::max(msg->PreferredHeight(), kLeastMessageHeight) + margins;
  window->SetScale(0.5f);
  ScaleTo(*window, 1, 0.1f).SetEase(Ease::OutBack);
}

void MessageBox::SetOnlyMsgBox() { OnlyMsgBox() = this; }

void MessageBox::Close(const Callback& action) {
  // The callback goes first because `action` refers to a function stored in this box, which goes
  // away with the node.
  if (action) action();
  node().Destroy();
}

void MessageBox::OnCreate() { TopUIOrder::Add(node()); }

void MessageBox::OnDestroy() { TopUIOrder::Remove(node()); }

void MessageBox::Describe(Fields& fields) {
  fields.Part("b_ok", b_ok);
  fields.Part("b_y", b_y);
  fields.Part("b_n", b_n);
  fields.Part("t_ok", t_ok);
  fields.Part("t_y", t_y);
  fields.Part("t_n", t_n);
  fields.Part("title", title);
  fields.Part("msg", msg);
  fields.Part("window", window);
  fields.Action("SetOnlyMsgBox", this, &MessageBox::SetOnlyMsgBox);
  fields.Action("OnOKClick", this, &MessageBox::OnOKClick);
  fields.Action("OnYesClick", this, &MessageBox::OnYesClick);
  fields.Action("OnNoClick", this, &MessageBox::OnNoClick);
}

}  // namespace game
