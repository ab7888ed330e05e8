#pragma once

#include <functional>
#include <string>

#include "content_builder/core/element.h"

namespace content {

// May change the id that it is shown.
using IdVisitor = std::function<void(std::string& id, const Element& holder)>;

// Visits each id="..." in a tree.
void VisitIds(Element& tree, const IdVisitor& visit);
// Visits each url(#...) and href="#..." in a tree.
void VisitReferences(Element& tree, const IdVisitor& visit);

// Renames the ids of one drawing of a part, and the references to them, so that no other drawing meets them.
// Ids that are private to a part within it stay as they are.
void MakeIdsPrivate(Element& tree, int drawing);

}  // namespace content
