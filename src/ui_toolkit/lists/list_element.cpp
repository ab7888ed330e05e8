/*
 * Keeps the parts of ListElement that need no template: the throw behind Expect and the search by
 * identity.
 */
#include "ui_toolkit/lists/list_element.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/scene/component_registry.h"

namespace game {

void ListElement::ThrowWrongType(const std::type_info& wanted) const {
  throw std::logic_error(fmt::format("a list item shows {} but was given {}", engine::TypeName(wanted),
                                     engine::TypeName(*type_)));
}

// Two objects with equal contents do not match, and an empty element finds the first empty one.
int IndexOf(const ListElements& elements, const ListElement& element) {
  const auto found = std::ranges::find(elements, element);
  return found == elements.end() ? -1 : static_cast<int>(found - elements.begin());
}

}  // namespace game
