/*
 * Gives views to the elements in sight and parks the others in a pool as the list scrolls.
 * UpdateVisibleItems is the pass that does this, late in each frame and at once after a start or
 * new data: it notes changed properties, sizes the content, parks views, then places and binds
 * those needed. The layouts answer where an element stands and which are in view. `rePos_` and
 * `dnum_` tell the later steps what must be redone.
 */
#include "ui_toolkit/lists/fast_list/fast_list_ui.h"

#include <fmt/format.h>

#include "engine/scene/fields.h"
#include "engine/scene/instantiate.h"

namespace game {

void FastListUI::SetDataSource(ListElements elements) {
  dataSource_ = std::move(elements);
  preloadIdx_ = 0;
  preload = true;
  if (started_) UpdateVisibleItems();
}

void FastListUI::Refresh() {
  // A copy, since a view may change the list while it binds.
  for (const auto& [idx, item] : std::map(items_)) {
    // The live count, because an earlier view may have shortened the list.
    if (idx < dataCount()) item->SetData(dataSource_[idx]);
  }
}

void FastListUI::GoToItem(int idx, bool tween) {
  if (dataSource_.empty()) return;
  EnsureStarted();
  Reveal(idx, tween);
}

void FastListUI::GoToItem(const ListElement& item, bool tween) {
  if (const int idx = IndexOf(dataSource_, item); idx >= 0) GoToItem(idx, tween);
}

void FastListUI::EnsureStarted() {
  // Set before the work, so a pass that comes back here, as a page jump does, returns at once.
  if (std::exchange(started_, true)) return;
  if (itemSeed) itemSeed->node().SetActive(false);
  InitContent();
  UpdateVisibleItems();
}

void FastListUI::OnPropChanged() {
  // Measured against the size last laid out, not last frame's, so a slow drift adds up until it
  // counts.
  const bool resized = (viewport->size() - viewSize_).length() >= 1e-5f;
  rePos_ = resized || padding != laidOutPadding_;
  if (resized) viewSize_ = viewport->size();
  laidOutPadding_ = padding;
  UpdateScrollbar();
}

void FastListUI::UpdateVisibleItems() {
  OnPropChanged();
  if (dnum_ != dataCount()) FitContent();
  const IndexRange range = dnum_ > 0 ? GetIdxInView() : IndexRange{};
  // Before DoItem, so that views just parked can serve the indices that come in during the same
  // pass.
  PoolItemsOutside(range);
  for (int idx = range.first; idx <= range.last; ++idx) DoItem(idx);
  if (aligning_) DoAligning();
  if (preload) PreloadOne();
  // Last, because PreloadOne places its view by this flag too.
  rePos_ = false;
}

void FastListUI::FitContent() {
  dnum_ = dataCount();
  scrollRect->SetEnabled(SetContenSize());
  if (scrollRect->enabled()) return;
  // A glide would carry the content off, with no scroll view left to bring it back.
  StopGliding();
  content->anchoredPosition = {};
  SetScrollbarAlpha(0);
}

// The default range ends at -1, so an empty list parks all its views.
void FastListUI::PoolItemsOutside(IndexRange range) {
  std::vector<Ref<ListViewItem>> unused;
  std::erase_if(items_, [&](const auto& entry) {
    const bool outside = entry.first < range.first || entry.first > range.last;
    if (outside) unused.push_back(entry.second);
    return outside;
  });
  for (const Ref<ListViewItem>& item : unused) item->node().SetParent(*poolRoot);
}

void FastListUI::PreloadOne() {
  while (items_.contains(preloadIdx_)) ++preloadIdx_;
  // If it is still out of range, the next pass parks this view again; it was needed only to bind
  // the element once.
  if (preloadIdx_ < dnum_) DoItem(preloadIdx_++);
  if (preloadIdx_ < dnum_) return;
  preload = false;
  preloadIdx_ = 0;
}

std::pair<ListViewItem&, bool> FastListUI::GetItem(int idx) {
  if (const auto found = items_.find(idx); found != items_.end()) return {*found->second, false};
  ListViewItem& item = TakeSpareItem();
  item.node().name = fmt::format("{}_{}", itemSeed->node().name, idx);
  items_[idx] = item;
  return {item, true};
}

ListViewItem& FastListUI::TakeSpareItem() {
  if (poolRoot->childCount() > 0) {
    // A parked view keeps its anchors and pivot, so InitItem is not repeated.
    Node& pooled = poolRoot->child(poolRoot->childCount() - 1);
    pooled.SetParent(*content);
    return pooled.Require<ListViewItem>();
  }
  ListViewItem& item = Instantiate(*itemSeed, *content);
  InitItem(item);
  // EnsureStarted switched the seed off, and the copy starts out the same.
  item.node().SetActive(true);
  return item;
}

void FastListUI::DoItem(int idx) {
  // An earlier view of this pass may have shortened the list.
  if (idx >= dataCount()) return;
  // A copy, since SetData may change the list and leave a reference dangling.
  const ListElement element = dataSource_[idx];
  const auto [item, assigned] = GetItem(idx);
  if (assigned || rePos_) {
    item.node().sizeDelta = cellSize();
    item.node().anchoredPosition = GetItemPos(idx);
  }
  // Skips the bind when a view comes back to its own, unchanged element.
  if (item.data() == element && !element.dirty()) return;
  item.SetData(element);
  element.ClearDirty();
}

void FastListUI::Describe(Fields& fields) {
  fields.Part("itemSeed", itemSeed);
  fields.Value("scrollRect", scrollRect);
  fields.Part("poolRoot", poolRoot);
  fields.Part("viewport", viewport);
  fields.Value("content", content);
  fields.OptionalPart("scrollbar", scrollbar);
  fields.Value<Insets>("padding", padding);
  fields.Value("useScrollbar", useScrollbar);
  fields.Value("autoHideScrollbar", autoHideScrollbar);
  fields.Value("preload", preload);
  fields.Check([this] { CheckParts(); });
}

void FastListUI::CheckParts() {
  if (!scrollRect) scrollRect = node().Require<ScrollView>();
  // Looked for in the viewport only, because the seed may have a `content` of its own.
  if (!content) content = RequireDescendant(*viewport, "content");
  if (useScrollbar && !scrollbar) throw std::runtime_error("useScrollbar needs a scrollbar");
  // TakeSpareItem expects a ListViewItem on each child.
  if (poolRoot->childCount() > 0) throw std::runtime_error("poolRoot must start empty");
}

}  // namespace game
