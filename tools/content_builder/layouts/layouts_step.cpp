/*
 * Passes the bytes of each .ui file on unchanged, parsing it first so that malformed XML throws
 * before anything is written for it.
 */
#include "content_builder/layouts/layouts_step.h"

#include "content_builder/core/files.h"

namespace content {
namespace {

// "ui/_Res/a.ui" becomes "a.ui" and "ui/menu.ui" becomes "UI/menu.ui"; the longer prefix must be
// tested first, as it also starts with "ui/".
std::string AssetPathOf(const std::string& source) {
  constexpr std::string_view kElsewhere = "ui/_Res/";
  if (source.starts_with(kElsewhere)) return source.substr(kElsewhere.size());
  return source.starts_with("ui/") ? "UI" + source.substr(2) : source;
}

}  // namespace

void BuildLayouts(Context& context) {
  for (const auto& file : FilesBelow(context.source(), ".ui")) {
    const Element root = Element::Load(file);
    context.Write(AssetPathOf(file.lexically_relative(context.source())), ReadFile(file), root.where);
  }
}

}  // namespace content
