#pragma once

#include <string>

#include "engine/ui/label.h"
#include "framework/common.h"

namespace game::TextExt {

// Shows `value`, or as much of it as fits with "..." after it. Only a label that wraps and truncates ever
// runs out of room.
void SetTextWithEllipsis(Label& text, const std::string& value);

}  // namespace game::TextExt
