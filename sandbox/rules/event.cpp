/*
 * Turns an exact, case-sensitive event name into its value, and any other text into nullopt.
 */
#include "sandbox/rules/event.h"

namespace sandbox {

std::optional<Event> EventNamed(std::string_view name) {
  if (name == "none") return Event::None;
  if (name == "spring") return Event::Spring;
  if (name == "festival") return Event::Festival;
  return std::nullopt;
}

}  // namespace sandbox
