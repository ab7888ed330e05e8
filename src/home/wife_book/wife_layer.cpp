#include "home/wife_book/wife_layer.h"

#include "config/config_mgr.h"
#include "data/player_data.h"
#include "engine/scene/fields.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/scroll_view.h"
#include "framework/util/game_util.h"
#include "framework/windows/ui_manager.h"
#include "home/wife_book/wife_book_rules.h"
#include "home/wife_book/wife_cell.h"
#include "ui_toolkit/effects/zoom_in.h"

namespace game {
namespace {

constexpr float kZoomFrom = 0.6f;

}  // namespace

REGISTER_COMPONENT(WifeLayer);

Task<> WifeLayer::Show(std::optional<int> wifeId) {
  co_await UIManager::ShowUI(UIPATH, wifeId ? std::any(*wifeId) : std::any());
}

Task<> WifeLayer::OnShowAsync(std::any args) {
  m_selectWife = WindowArgument<int>(args).value_or(-1);
  initWifeScroller();
  co_await ZoomIn(*content, kZoomFrom);
}

void WifeLayer::initWifeScroller() {
  const std::vector<int> owned = PlayerData::Instance().GetWifeIdArr();
  Ref<WifeCell> aimed;
  for (const auto& [id, chapter] : *ConfigMgr::Instance().confHandBook.Value) {
    if (chapter.OpenLevel > 0 && !lockTitle)
      lockTitle = Ref(GameUtil::InstantiateAndActive(*LockTitle, *ItemFather));
    WifeTitle& title = GameUtil::InstantiateAndActive(*Title, *ItemFather);
    title.node().name = "chapter_" + std::to_string(id);
    title.UpdateInfo(chapter.Name);
    for (const wife_book::Entry& entry : wife_book::Order(chapter.Wifeid, owned)) {
      WifeCell& cell = GameUtil::InstantiateAndActive(*WifeCell_, *ItemFather);
      cell.node().name = "wife_" + std::to_string(entry.id);
      cell.UpdateInfo(entry.id, entry.count);
      title.AddChild(cell);
      if (entry.id == m_selectWife) aimed = Ref(cell);
    }
  }
  MoveToAimOne(aimed);
}

// Once the layout has placed every card, the target goes to the top of the view.
Routine WifeLayer::MoveToAimOne(Ref<WifeCell> cell) {
  co_await NextFixedStep();
  co_await EndOfFrame();
  if (!cell) co_return;
  Node& target = wife_book::ScrollsToPortrait(cell->InTitleIndex) || !cell->ThisWifeTitle
                     ? cell->node()
                     : cell->ThisWifeTitle->node();
  const Vec2 top = ItemFather->WorldToLocal(target.localToWorld().Map({0, target.rect().max.y}));
  ItemFather->anchoredPosition.y = -top.y;
  ThisScrollRect->StopMovement();
}

void WifeLayer::OnClose() { node().Destroy(); }

void WifeLayer::Describe(Fields& fields) {
  fields.Part("ThisScrollRect", ThisScrollRect);
  fields.Part("ItemFather", ItemFather);
  fields.Part("WifeCell", WifeCell_);
  fields.Part("Title", Title);
  fields.Part("LockTitle", LockTitle);
  fields.Part("content", content);
  fields.Action("OnClose", this, &WifeLayer::OnClose);
}

}  // namespace game
