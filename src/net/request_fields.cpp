/*
 * Keeps the entries in a vector searched from the front, which preserves the wire order that a map
 * would lose.
 */
#include "net/request_fields.h"

#include <algorithm>

namespace game {

const RequestFields::Value* RequestFields::Find(std::string_view name) const {
  const auto found = std::ranges::find(entries_, name, &Entry::name);
  return found == entries_.end() ? nullptr : &found->value;
}

void RequestFields::Set(std::string_view name, Value value) {
  const auto found = std::ranges::find(entries_, name, &Entry::name);
  if (found != entries_.end()) {
    found->value = std::move(value);
  } else {
    entries_.push_back({std::string(name), std::move(value)});
  }
}

// Cuts the first name off the macro's list: "uid, secret" gives "uid" and leaves "secret".
std::string_view RequestFields::TakeName(std::string_view& names) {
  const std::string_view name = names.substr(0, names.find_first_of(", "));
  // After the last name the search returns npos, and min turns that into the remaining length.
  names.remove_prefix(std::min(names.find_first_not_of(", ", name.size()), names.size()));
  return name;
}

}  // namespace game
