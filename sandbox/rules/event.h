#pragma once

#include <optional>
#include <string_view>

namespace sandbox {

// The event that the server runs. A festival masks the spring beast, and the beast masks gold levels.
enum class Event { None, Spring, Festival };

std::optional<Event> EventNamed(std::string_view name);

}  // namespace sandbox
