#pragma once

#include <string>

#include "engine/ui/label.h"
#include "framework/common.h"

namespace game::TextExt {

// Shows `value`, or as much of it as fits with "..." after it: in the height of a label that wraps and
// truncates, in the one line of a label that does not wrap.
void SetTextWithEllipsis(Label& text, const std::string& value);

}  // namespace game::TextExt
