#pragma once

#include <string>
#include <vector>

#include "framework/windows/window.h"

namespace engine {
class Button;
class Label;
class LayoutGroup;
}  // namespace engine

namespace game {

struct ConfWordInfo;

// One idiom explained: each character with its pinyin, the dictionary text, and buttons to put it into the
// word book, take it out, or report it as wrong. Its argument is the idiom.
class WordDetail : public WindowBaseWithGrayBg {
 public:
  static constexpr const char* UIPATH = "Common/WordDetail";

  // Opens the window on the idiom and waits until it has opened.
  static Task<> Show(std::string idiom);

  Task<> OnShowAsync(std::any args) override;
  void OnWordMenuBtnTap();
  void OnDelWordBtnTap();
  void OnReportBtnTap();
  void OnClose();

  const std::string& Word() const { return word; }
  void Describe(Fields& fields) override;

 private:
  void InitPanel();
  void FillLetters();
  void DisplayIdiomInfo(const ConfWordInfo* info);
  void ShowReported(bool reported);
  void SwitchToCollectState(bool inBook);
  void FitToText();

  Ref<Node> content;
  Ref<Button> iconReport;
  Ref<Label> reportLabel;
  Ref<Node> letterContainer;
  Ref<Node> letterItem;
  Ref<Label> explLabel;
  Ref<Label> fromLabel;
  Ref<Label> sourceLabel;
  Ref<Button> wordMenuBtn;
  Ref<Button> delWordBtn;
  Ref<Label> wordTip;
  Ref<LayoutGroup> layoutGroup;
  std::vector<Ref<Node>> letters;
  std::string word;
};

}  // namespace game
