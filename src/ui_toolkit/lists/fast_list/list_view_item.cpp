/*
 * Registers the view for layout tests and describes the part that views may have.
 */
#include "ui_toolkit/lists/fast_list/list_view_item.h"

#include "engine/scene/fields.h"

namespace game {

REGISTER_COMPONENT(ListViewItemTest);

void ListViewItem::Describe(Fields& fields) { fields.OptionalPart("content", content); }

}  // namespace game
