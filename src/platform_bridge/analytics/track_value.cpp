/*
 * Turns one event property into the typed and the textual form by visiting its variant, with an
 * overload for each kind that needs its own spelling and a generic lambda for the rest.
 */
#include "platform_bridge/analytics/track_value.h"

#include <fmt/format.h>

#include "engine/core/utf.h"

namespace game {
namespace {

template <class... Ways>
struct Overloaded : Ways... {
  using Ways::operator()...;
};

std::string Utf8(char32_t character) { return engine::ToUtf8(character); }

}  // namespace

Json TrackValue::ToJson() const {
  // The exact overloads win over the generic one. Without its own, a char32_t would go out as a
  // number: 65 instead of "A".
  return std::visit(Overloaded{[](const auto& plain) { return Json(plain); },
                               [](char32_t character) { return Json(Utf8(character)); },
                               [](Enumeration enumeration) { return Json(enumeration.value); }},
                    kind_);
}

std::string TrackValue::ToText() const {
  // Without the flag's own overload, fmt would write "true" in small letters.
  return std::visit(Overloaded{[](const auto& number) { return fmt::format("{}", number); },
                               [](bool flag) { return std::string(flag ? "True" : "False"); },
                               [](const std::string& text) { return text; },
                               [](char32_t character) { return Utf8(character); },
                               [](Enumeration enumeration) { return std::to_string(enumeration.value); }},
                    kind_);
}

}  // namespace game
