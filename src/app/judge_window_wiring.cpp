/*
 * Stores the one function JudgeLayer::Show in two links, so a change to its signature must suit
 * both.
 */
#include "app/judge_window_wiring.h"

#include "home/menu/menu_links.h"
#include "home/notice_board/notify_links.h"
#include "modes/judge/window/judge_layer.h"

namespace game {

void WireJudgeWindow() {
  MenuLinks::Instance().showJudge = JudgeLayer::Show;
  NotifyLinks::Instance().showJudge = JudgeLayer::Show;
}

}  // namespace game
