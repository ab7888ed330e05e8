#pragma once

#include <functional>
#include <string>

#include "framework/common.h"

namespace engine {
class Label;
}

namespace game {

// A plain box above all windows, which is up by the time its Show returns.
class MessageBox : public Component {
 public:
  static constexpr char UIPATH[] = "Common/MessageBox";
  enum class Mode { YesNo = 0, OK = 1 };
  using Callback = std::function<void()>;

  // Both answer null, and open nothing, while an exclusive box is up. An empty button text keeps the
  // layout's.
  static MessageBox* ShowOK(std::string title, std::string msg, Callback okOnly = {},
                            const std::string& okText = "");
  static MessageBox* ShowYesNo(std::string title, std::string msg, Callback onYes = {}, Callback onNo = {},
                               const std::string& yesText = "", const std::string& noText = "");

  // Makes this box the exclusive one.
  void SetOnlyMsgBox();
  void OnOKClick() { Close(onOk); }
  void OnYesClick() { Close(onYes); }
  void OnNoClick() { Close(onNo); }

  void Describe(Fields& fields) override;

 private:
  static MessageBox* Open(Mode mode, std::string titleText, std::string msgText);
  void OnCreate() override;
  void OnDestroy() override;
  void Fill(Mode mode, std::string titleText, std::string msgText);
  void Close(const Callback& action);

  Ref<Node> b_ok, b_y, b_n;
  Ref<Label> t_ok, t_y, t_n;
  Ref<Label> title;
  Ref<Label> msg;
  Ref<Node> window;
  Callback onYes, onNo, onOk;
};

}  // namespace game
