/*
 * Opens a dialog on one idiom with its characters, pinyin, explanation and source, and lets the
 * player keep it in the word book or report it. Show hands the idiom to OnShowAsync through
 * UIManager, and InitPanel fills the window before it fades and zooms in. The order in InitPanel
 * matters: DisplayIdiomInfo writes pinyin into the cells that FillLetters made, and FitToText
 * measures texts already set. Adding and removing go to PlayerData first, and the buttons switch
 * only when it returns no message.
 */
#include "rewards/collection/word_detail.h"

#include "config/config_mgr.h"
#include "data/player_data.h"
#include "data/red_dot_mgr.h"
#include "engine/animation/tweens.h"
#include "engine/core/utf.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "framework/events/game_global.h"
#include "framework/pools/pool_manager.h"
#include "framework/util/common_utils.h"
#include "framework/windows/ui_manager.h"
#include "framework/windows/ui_root.h"
#include "rewards/collection/word_menu_pannel.h"
#include "ui_toolkit/effects/zoom_in.h"

namespace game {
namespace {

constexpr int kToastMs = 3000;
constexpr int kCellsKept = 5;
constexpr float kFadeSeconds = 0.1f;
constexpr float kZoomFrom = 0.8f;
// Measured from the dialog's top: where the explanation begins, and the least room it is given.
constexpr float kExplTop = 232;
constexpr float kExplLeast = 60;
constexpr float kSourceGap = 20;
// Under the text: the buttons and the word-book note.
constexpr float kButtonsBand = 210;
constexpr float kDialogMost = 1000;

// A space would let the line break inside a phrase.
std::string NoBreakSpaces(const std::string& text) {
  std::string out;
  // The no-break space takes two bytes in UTF-8, so strings are appended rather than single chars.
  // Going byte by byte works because the bytes of a multi-byte character are never equal to a
  // space.
  for (char c : text) out += c == ' ' ? std::string("\u00A0") : std::string(1, c);
  return out;
}

std::vector<std::string> SplitAtSpaces(const std::string& text) {
  // Starting with one empty part means back() is valid from the first char. Empty text gives one
  // empty part, and two spaces in a row leave an empty part between them.
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == ' ') {
      parts.emplace_back();
    } else {
      parts.back().push_back(c);
    }
  }
  return parts;
}

// Empty text counts as blank too.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

bool WordBookIsOpen() {
  const Ref<UIRoot> root = UIRoot::instance();
  // Without a root or a game UI the word book counts as closed.
  return root && root->gameUI && root->gameUI->GetInChildren<WordMenuPannel>(Among::All);
}

void SetChildText(Node& cell, std::string_view child, std::string text) {
  // A cell that lacks the child, or whose child has no label, is left as it is.
  if (Node* found = cell.FindDescendant(child)) {
    if (auto* label = found->Get<Label>()) label->SetText(std::move(text));
  }
}

}  // namespace

REGISTER_COMPONENT(WordDetail);

// Taken by value, so the coroutine holds its own copy of the idiom however long the caller's
// string lives.
Task<> WordDetail::Show(std::string idiom) { co_await UIManager::ShowUI(UIPATH, std::move(idiom)); }

Task<> WordDetail::OnShowAsync(std::any args) {
  const std::string* given = std::any_cast<std::string>(&args);
  // An argument of another type leaves the word empty, and the dialog then has no letter cells.
  word = given ? *given : std::string();
  InitPanel();
  // The window starts invisible, and the fade is not awaited, so it runs alongside the zoom.
  node().alpha = 0;
  FadeTo(node(), 1, kFadeSeconds);
  co_await ZoomIn(*content, kZoomFrom);
}

void WordDetail::InitPanel() {
  FillLetters();
  ShowReported(PlayerData::Instance().IdiomHaveReport(word));
  const auto info = ConfigMgr::Instance().GetWordDetail(word);
  // An entry without an explanation is treated as no entry, which hides its pinyin and source as
  // well. The raw pointer is used only during the call.
  DisplayIdiomInfo(info && !info->expl.empty() ? info.get() : nullptr);
  SwitchToCollectState(PlayerData::Instance().IsIdiomRecorded(word));
  layoutGroup->Arrange();
  FitToText();
}

// The dialog is as tall as its text: a short explanation leaves no empty band over the buttons, and a long
// one and its source are never cut.
void WordDetail::FitToText() {
  // An explanation 40 high still gets 60, so the text ends at 292 and the dialog is 502 tall. With
  // a source 30 high and a fromLabel no taller, the source begins at 312, ends at 342, and the
  // dialog is 552 tall.
  const float explHeight = std::max(kExplLeast, explLabel->PreferredHeight());
  explLabel->node().SetSize({explLabel->node().size().x, explHeight});
  float textBottom = kExplTop + explHeight;
  // DisplayIdiomInfo switches this node off when there is no source, so that has to happen before
  // the fit.
  if (sourceLabel->node().activeSelf()) {
    const float sourceTop = textBottom + kSourceGap;
    // Positions run downwards from the top, hence the minus sign; both labels start on the same
    // line.
    fromLabel->node().anchoredPosition.y = -sourceTop;
    sourceLabel->node().anchoredPosition.y = -sourceTop;
    const float sourceHeight = sourceLabel->PreferredHeight();
    sourceLabel->node().SetSize({sourceLabel->node().size().x, sourceHeight});
    textBottom = sourceTop + std::max(sourceHeight, fromLabel->node().size().y);
  }
  // The dialog stops growing at 1000, which it reaches when the text ends at 790.
  content->SetSize({content->size().x, std::min(kDialogMost, textBottom + kButtonsBand)});
}

void WordDetail::FillLetters() {
  auto& pool = PoolManager::Pool(letterItem, kCellsKept);
  // The old cells go back to the pool before new ones are taken, so they can be used again for
  // this idiom. References that have become empty are passed over.
  for (Ref<Node>& old : letters) {
    if (!old) continue;
    old->SetActive(false);
    pool.Put(old);
  }
  letters.clear();
  // Split by code point, because a Chinese character takes several bytes in UTF-8.
  const std::u32string characters = ToUtf32(word);
  // Four characters keep full size; each further one takes a tenth off, so eight are drawn at 0.6,
  // while three are drawn at 1.1.
  const float scale = 1 - 0.1f * (static_cast<float>(characters.size()) - 4);
  for (char32_t character : characters) {
    Ref<Node> cell = pool.Get();
    cell->SetParent(*letterContainer);
    cell->SetActive(true);
    cell->SetScale(scale);
    SetChildText(*cell, "wordLabel", ToUtf8(character));
    letters.push_back(cell);
  }
}

void WordDetail::DisplayIdiomInfo(const ConfWordInfo* info) {
  const std::vector<std::string> syllables = SplitAtSpaces(info ? info->pron : std::string());
  for (size_t i = 0; i < letters.size(); ++i) {
    // Syllables pair with letters by index. Letters without a syllable get empty text, which also
    // wipes the pinyin that a pooled cell showed for an earlier idiom.
    SetChildText(*letters[i], "pronLabel", info && i < syllables.size() ? syllables[i] : std::string());
  }
  explLabel->SetText(info ? NoBreakSpaces(info->expl) : std::string());
  // A source of nothing but white space counts as none, and both it and its caption are hidden.
  const bool hasSource = info && !IsBlank(info->source);
  sourceLabel->SetText(hasSource ? NoBreakSpaces(info->source) : std::string());
  sourceLabel->node().SetActive(hasSource);
  fromLabel->node().SetActive(hasSource);
}

void WordDetail::ShowReported(bool reported) {
  iconReport->SetInteractable(!reported);
  reportLabel->SetText(reported ? "已报错" : "报错");
}

void WordDetail::SwitchToCollectState(bool inBook) {
  // Exactly one of the two buttons is visible, so each tap can only reverse the current state.
  wordMenuBtn->node().SetActive(!inBook);
  delWordBtn->node().SetActive(inBook);
  wordTip->SetText(inBook ? "已加入生词本" : "随时复习");
}

void WordDetail::OnWordMenuBtnTap() {
  // A returned message is shown as a toast and ends the tap, leaving the red dot and the buttons
  // unchanged.
  if (auto message = PlayerData::Instance().RecordIdiom(word)) {
    CommonUtils::ShowToast(std::move(*message), kToastMs);
    return;
  }
  if (!WordBookIsOpen()) RedDotMgr::Instance().AddInfo(RedDotType::AddIdiom, word);
  SwitchToCollectState(true);
}

void WordDetail::OnDelWordBtnTap() {
  if (auto message = PlayerData::Instance().DelIdiom(word)) {
    CommonUtils::ShowToast(std::move(*message), kToastMs);
    return;
  }
  // Mirrors the AddInfo call made on adding, with the same type and idiom.
  if (!WordBookIsOpen()) RedDotMgr::Instance().UseInfo(RedDotType::AddIdiom, word);
  SwitchToCollectState(false);
}

void WordDetail::OnReportBtnTap() {
  // The button is disabled before the report is made, so a second tap does not report the idiom
  // again. InitPanel restores this state from PlayerData when the dialog is next opened.
  ShowReported(true);
  PlayerData::Instance().ReportIdiom(word);
}

void WordDetail::OnClose() {
  node().Destroy();
  Events().OnFlowAdState.Raise(true);
}

void WordDetail::Describe(Fields& fields) {
  fields.Part("content", content);
  fields.Part("iconReport", iconReport);
  fields.Part("reportLabel", reportLabel);
  fields.Part("letterContainer", letterContainer);
  fields.Part("letterItem", letterItem);
  fields.Part("explLabel", explLabel);
  fields.Part("fromLabel", fromLabel);
  fields.Part("sourceLabel", sourceLabel);
  fields.Part("wordMenuBtn", wordMenuBtn);
  fields.Part("delWordBtn", delWordBtn);
  fields.Part("wordTip", wordTip);
  fields.Part("layoutGroup", layoutGroup);
  fields.Action("OnWordMenuBtnTap", this, &WordDetail::OnWordMenuBtnTap);
  fields.Action("OnDelWordBtnTap", this, &WordDetail::OnDelWordBtnTap);
  fields.Action("OnReportBtnTap", this, &WordDetail::OnReportBtnTap);
  fields.Action("OnClose", this, &WordDetail::OnClose);
}

}  // namespace game
