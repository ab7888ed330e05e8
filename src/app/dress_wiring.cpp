#include "app/dress_wiring.h"

#include "data/progress/progress_links.h"
#include "home/dress/dress.h"
#include "home/dress/dress_events.h"
#include "home/home.h"
#include "home/home_links.h"
#include "puzzle/board/board_links.h"

namespace game {
namespace {

// The board follows the skin, as the scenery follows the rest.
void PassToBoard(const std::string& type, int id) { BoardLinks::Instance().onDressChange.Raise(type, id); }

}  // namespace

void WireDress() {
  DressEvents& events = DressEvents::Instance();
  events.OnDressChange.Clear();
  events.OnDressChange.Add(&PassToBoard);
  ProgressLinks& progress = ProgressLinks::Instance();
  // The board listens from the start, so the worn set is announced as soon as it is read.
  progress.hasDressListeners = [] { return !DressEvents::Instance().OnDressChange.empty(); };
  progress.dressChanged = [](const std::string& type, int id) {
    DressEvents::Instance().OnDressChange.Raise(type, id);
  };
  HomeLinks::Instance().showDress = [] {
    if (const Ref<Home>& home = Home::instance(); home && home->dressGroup) home->dressGroup->ShowDress(true);
  };
}

}  // namespace game
