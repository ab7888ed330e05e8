/*
 * Builds a record's list of members and walks it both ways: writing follows the list, reading
 * follows the incoming object and looks up each key.
 */
#include "framework/json/json_fields.h"

#include <nlohmann/json.hpp>

#include "framework/json/json_codecs.h"

namespace game {

// Called from the inside out: "expected a whole number" becomes "2: expected a whole number", then
// "Adorn.2: expected a whole number".
JsonError JsonError::Within(std::string_view key) const {
  JsonError outer(std::string(key) + (hasPath_ ? "." : ": ") + what());
  outer.hasPath_ = true;
  return outer;
}

// From "goodsID, rewards" it takes "goodsID" and leaves "rewards"; the last name leaves an empty
// view.
std::string_view JsonFields::TakeName(std::string_view& names) {
  const std::string_view name = names.substr(0, names.find_first_of(", "));
  names.remove_prefix(std::min(names.find_first_not_of(", ", name.size()), names.size()));
  return name;
}

JsonFields& JsonFields::AcceptNumericText() {
  for (Member& member : latest()) member.numericText = true;
  return *this;
}

JsonFields& JsonFields::OnRead(const std::function<void()>& callback) {
  for (Member& member : latest()) member.onRead = callback;
  return *this;
}

void JsonFields::Read(const Json& object) const {
  json_detail::ForEachMember(object, [this](const std::string& key, const Json& value) {
    const auto member = std::ranges::find(members_, key, &Member::key);
    if (member == members_.end()) return;
    if (member->numericText && value.is_string()) {
      // The parsed number is wrapped as Json again, so the member's own codec still checks its
      // range.
      member->read(json_detail::ParseWhole(value.get_ref<const std::string&>()), member->address);
    } else {
      member->read(value, member->address);
    }
    // Not reached if the read threw.
    if (member->onRead) member->onRead();
  });
}

void JsonFields::Write(Json& object) const {
  json_detail::MakeObject(object);
  for (const Member& member : members_)
    member.write(json_detail::MemberOf(object, member.key), member.address);
}

}  // namespace game
