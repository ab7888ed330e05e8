/*
 * Fills a scrolling book with the player's collected idioms, keeping item nodes just for the pages
 * in view. SortWords turns the collection into headers and one `wordDatas` record per idiom;
 * OnScroll compares those records with the live items in `itemCache`, returns the unwanted ones to
 * `wordPool` through Recycle and places the visible ones through Bind. Adding or removing an idiom
 * sorts again, while scrolling runs OnScroll alone. SortWords must end in OnScroll, because it
 * hides the whole list before rebuilding it.
 */
#include "rewards/collection/word_menu_pannel.h"

#include <cmath>

#include "config/config_mgr.h"
#include "config/online_conf.h"
#include "data/player_data.h"
#include "data/red_dot_mgr.h"
#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "framework/events/game_global.h"
#include "framework/windows/ui_manager.h"
#include "rewards/collection/word_book/idiom_word.h"
#include "rewards/collection/word_book/word_book_layout.h"
#include "ui_toolkit/effects/zoom_in.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.1f;
constexpr float kZoomFrom = 0.8f;

// An idiom the config does not know is filed under kOtherKey, so it still appears in the book.
std::string GroupKey(const std::string& idiom) {
  const auto info = ConfigMgr::Instance().GetWordDetail(idiom);
  return info ? WordBookLayout::FirstLetterKey(info->pron) : WordBookLayout::kOtherKey;
}

}  // namespace

REGISTER_COMPONENT(WordMenuPannel);

Task<> WordMenuPannel::Show() { co_await UIManager::ShowUI(UIPATH); }

Task<> WordMenuPannel::OnShowAsync(std::any /*args*/) {
  node().alpha = 0;
  FadeTo(node(), 1, kFadeSeconds);
  co_await ZoomIn(*content, kZoomFrom);
}

void WordMenuPannel::OnStart() {
  Events().OnNewBookIdiom.Add(this, &WordMenuPannel::SortWords);
  Events().OnDelBookIdiom.Add(this, &WordMenuPannel::SortWords);
  wordScroller->onValueChanged.Add(this, [this](Vec2) { OnScroll(); });
  RedDotMgr::Instance().SetInfo(RedDotType::AddIdiom, std::nullopt);
  SortWords();
}

void WordMenuPannel::SortWords() {
  const auto& book = PlayerData::Instance().collectIdiom;
  const size_t count = book ? book->size() : 0;
  // With 3 idioms collected and a strangeMax of 50 this reads "3/50".
  numLabel->SetText(std::to_string(count) + "/" +
                    std::to_string(ConfigMgr::Instance().GetOnlineConf().strangeMax));
  tips->SetActive(count == 0);
  wordScroller->node().SetActive(count > 0);
  if (!book || count == 0) {
    // The last idiom's item goes back to the pool too, rather than waiting hidden.
    wordDatas.clear();
    // With no records left, OnScroll matches none of the live items and so recycles them all.
    return OnScroll();
  }

  Node& list = *wordScroller->content;
  // Hides headers and items alike, so a letter that lost its last idiom leaves no header behind.
  // The loop below shows the headers still needed, and Bind shows the items.
  for (Node& child : list.children()) child.SetActive(false);
  const WordBookLayout layout = WordBookLayout::Build({book->begin(), book->end()}, GroupKey);
  for (const auto& header : layout.headers) {
    Node& shown = HeaderFor(header.key);
    shown.anchoredPosition = header.pos;
    shown.SetActive(true);
  }
  std::map<std::string, WordData> kept;
  for (const auto& item : layout.items) kept[item.word] = {item.word, item.pos, item.page};
  wordDatas = std::move(kept);
  list.sizeDelta.y = layout.contentHeight;
  OnScroll();
}

Node& WordMenuPannel::HeaderFor(const std::string& key) {
  // One header is made per key and kept for later sorts; it is hidden, not destroyed, while its
  // letter has no idioms.
  Ref<Label>& header = headCache[key];
  if (!header) header = &Instantiate(*headerItemRender, *wordScroller->content);
  header->SetText(key);
  return header->node();
}

void WordMenuPannel::OnScroll() {
  if (!wordScroller) return;
  const float y0 = wordScroller->content->anchoredPosition.y;
  // With pages of 400, an offset of 900 and a view 1000 high, first is 2 (900 / 400 = 2.25) and
  // last is 4 (1900 / 400 = 4.75), both included.
  const int first = static_cast<int>(std::floor(y0 / WordBookLayout::kPageHeight));
  const float viewHeight = wordScroller->viewport().rect().height();
  const int last = static_cast<int>(std::floor((y0 + viewHeight) / WordBookLayout::kPageHeight));
  const auto visible = [&](int page) { return page >= first && page <= last; };

  // The names are gathered first because Recycle erases from `itemCache`, which would invalidate
  // this loop's iterator. Recycling before binding also lets Bind reuse the nodes just freed.
  std::vector<std::string> toDel;
  for (const auto& [idiom, item] : itemCache) {
    const auto record = wordDatas.find(idiom);
    if (!item || record == wordDatas.end() || !visible(record->second.page)) toDel.push_back(idiom);
  }
  for (const std::string& idiom : toDel) Recycle(idiom);
  for (const auto& [idiom, record] : wordDatas) {
    if (visible(record.page)) Bind(record);
  }
}

void WordMenuPannel::Recycle(const std::string& idiom) {
  if (Ref<IdiomWord> item = itemCache[idiom]) item->node().SetParent(*wordPool);
  itemCache.erase(idiom);
}

void WordMenuPannel::Bind(const WordData& record) {
  // A reference into the map, so assigning `item` below also caches it. An item already live keeps
  // its text, since its key is its idiom; a new sort can only have moved it.
  Ref<IdiomWord>& item = itemCache[record.word];
  if (!item) {
    const auto pooled = wordPool->children();
    item = pooled.empty() ? &Instantiate(*wordItemRender, *wordScroller->content)
                          : &pooled.back().Require<IdiomWord>();
    item->node().SetParent(*wordScroller->content);
    item->SetValue(record.word);
  }
  item->node().SetActive(true);
  if (item->node().anchoredPosition != record.pos) item->node().anchoredPosition = record.pos;
}

void WordMenuPannel::OnClose() { node().Destroy(); }

void WordMenuPannel::Describe(Fields& fields) {
  fields.Part("wordScroller", wordScroller);
  fields.Part("content", content);
  fields.Part("numLabel", numLabel);
  fields.Part("tips", tips);
  fields.Part("headerItemRender", headerItemRender);
  fields.Part("wordItemRender", wordItemRender);
  fields.Part("wordPool", wordPool);
  fields.Action("OnScroll", this, &WordMenuPannel::OnScroll);
  fields.Action("OnClose", this, &WordMenuPannel::OnClose);
}

}  // namespace game
