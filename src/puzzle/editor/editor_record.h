#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "config/tables/conf_first.h"

namespace game {

class TileCreateGroupManager;

// The record of the layout on the editor's board: its cells column by column, bottom to top, and its idioms
// the last placed first. It has no blanks and no barriers of its own.
ConfFirst EditorRecord(const TileCreateGroupManager& layout);

// The record as the upload carries it: compact, every member in order, blanks and barriers as null.
std::string UploadText(const ConfFirst& record);

// A record to preview, from the text that the server gave back; none, with a line in the log, for one that
// does not read or does not lay out as a board.
std::optional<ConfFirst> PreviewRecord(std::string_view text);

}  // namespace game
