/*
 * Shows the overlay for a run whose time is up and carries out the player's choice. Show reads the
 * shared IdiomChainData for the texts, pops the overlay in and then sends the tracking event. The
 * three tap handlers pass the choice on to the live IdiomChainGame and hide the overlay. They
 * share busy_, so while one of them is waiting, a tap on any of the three buttons does nothing.
 */
#include "modes/chain/timeover/time_over_tip.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/scoped_flag.h"
#include "engine/core/utf.h"
#include "engine/scene/fields.h"
#include "modes/chain/game/idiom_chain_game.h"
#include "modes/chain/state/idiom_chain_data.h"
#include "platform_bridge/analytics/track_util.h"
#include "ui_toolkit/buttons/only_one_click_button.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {

REGISTER_COMPONENT(IdiomChainTimeOverTip);

void IdiomChainTimeOverTip::OnCreate() {
  btnClose->onClick.Add(this, [this] { OnBtnCloseClick(); });
  btnConfirm->onClick.Add(this, [this] { OnBtnConfirmClick(); });
  btnContinue->onClick.Add(this, [this] { OnBtnContinueClick(); });
}

void IdiomChainTimeOverTip::OnDestroy() {
  for (const Ref<OnlyOneClickButton>& button : {btnClose, btnConfirm, btnContinue}) {
    if (button) button->onClick.RemoveAll(this);
  }
}

Task<> IdiomChainTimeOverTip::Show() {
  const IdiomChainData& data = IdiomChainData::Instance();
  node().SetActive(true);
  // With 5 levels completed out of 8 this shows 3.
  labelLevelCount->SetText(std::to_string(IdiomChainConstVal::MAX_LEVEL - data.curLevel));
  // The preferred size depends on the text, so the node is resized after SetText.
  labelLevelCount->node().SetSize({labelLevelCount->PreferredWidth(), labelLevelCount->PreferredHeight()});
  // Same test as in OnBtnConfirmClick: with no plays left that tap quits the level, otherwise it
  // asks for a restart.
  labelBtnQuit->SetText(data.timesLeft <= 0 ? "好的" : "再来一次");
  labelTimesLeft->SetText(fmt::format("今日还有 {} 次挑战机会", data.timesLeft));
  // Progress and start character are copied before the wait, so the report describes the run that
  // timed out even if the data changes meanwhile.
  const int progress = data.curLevel;
  // UTF-32 makes front() a whole character rather than the first byte of one. Without level data
  // the text is empty, and front() must not be called on it.
  const std::u32string start = data.levelData ? ToUtf32(data.levelData->startTile()) : std::u32string();
  // Reported even when the offer is taken away while it pops in.
  co_await Regardless(ChainOverlay::Show());
  LogInfo("timeout level:{},word:{}", progress, ToUtf8(start));
  if (start.empty()) {
    TrackUtil::Track("long_end", {{"progress", progress}, {"word", ""}});
  } else {
    TrackUtil::Track("long_end", {{"progress", progress}, {"word", start.front()}});
  }
}

Task<> IdiomChainTimeOverTip::OnBtnCloseClick() {
  if (busy_) co_return;
  const ScopedFlag busy(busy_);
  co_await Regardless(Hide());
  // The run is looked up after the wait, because it may have gone while the overlay was hiding.
  if (IdiomChainGame* game = IdiomChainGame::Instance()) game->QuitCurLevel();
}

Task<> IdiomChainTimeOverTip::OnBtnConfirmClick() {
  if (busy_) co_return;
  IdiomChainGame* game = IdiomChainGame::Instance();
  if (!game) co_return;
  const ScopedFlag busy(busy_);
  if (IdiomChainData::Instance().timesLeft <= 0) {
    // Hiding starts first and is awaited last, so the level quits while the overlay is still on
    // its way out.
    const Task<> hiding = Hide();
    game->QuitCurLevel();
    co_await Regardless(hiding);
    co_return;
  }
  // If no restart comes about the overlay stays open, and busy_ is released for another try.
  if (co_await game->ReStartGame()) co_await Hide();
}

Task<> IdiomChainTimeOverTip::OnBtnContinueClick() {
  if (busy_) co_return;
  IdiomChainGame* game = IdiomChainGame::Instance();
  if (!game) co_return;
  const ScopedFlag busy(busy_);
  if (co_await game->ExpendTime()) co_await Hide();
}

void IdiomChainTimeOverTip::Describe(Fields& fields) {
  fields.Part("labelLevelCount", labelLevelCount);
  fields.Part("labelBtnQuit", labelBtnQuit);
  fields.Part("labelTimesLeft", labelTimesLeft);
  fields.Part("btnClose", btnClose);
  fields.Part("btnConfirm", btnConfirm);
  fields.Part("btnContinue", btnContinue);
}

}  // namespace game
