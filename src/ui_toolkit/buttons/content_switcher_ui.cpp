/*
 * Walks the children once, showing those that a test picks and hiding the others; the two setters
 * differ in that test.
 */
#include "ui_toolkit/buttons/content_switcher_ui.h"

#include "engine/scene/fields.h"

namespace game {

REGISTER_COMPONENT(ContentSwitcherUI);

template <class Chosen>
Node* ContentSwitcherUI::ShowOnly(Chosen chosen) {
  Node* shown = nullptr;
  // Downwards, so that with matches at 1 and 3 both are shown and child 1 is the answer.
  for (int i = node().childCount() - 1; i >= 0; --i) {
    Node& child = node().child(i);
    if (chosen(i)) shown = &child;
    child.SetActive(shown == &child);
  }
  return shown;
}

Node* ContentSwitcherUI::SetIdx(int position) {
  idx = position;
  return ShowOnly([&](int i) { return i == position; });
}

Node* ContentSwitcherUI::SetName(std::string_view name) {
  return ShowOnly([&](int i) { return node().child(i).name == name; });
}

void ContentSwitcherUI::Describe(Fields& fields) { fields.Value("idx", idx); }

}  // namespace game
