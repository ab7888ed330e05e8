/*
 * Points the poem links of the mode menu and the notice board at PoemLayer::Show.
 */
#include "app/poem_wiring.h"

#include "home/menu/menu_links.h"
#include "home/notice_board/notify_links.h"
#include "modes/poem/panel/poem_layer.h"

namespace game {

void WirePoem() {
  MenuLinks::Instance().showPoem = PoemLayer::Show;
  NotifyLinks::Instance().showPoem = PoemLayer::Show;
}

}  // namespace game
