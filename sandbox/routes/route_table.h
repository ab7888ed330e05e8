#pragma once

#include <nlohmann/json_fwd.hpp>

#include <span>
#include <string_view>

namespace sandbox {

struct Context;

enum class Method { Post, Get, SafePost };

// Answers the reply envelope, or throws Refusal or Malformed, which undo whatever it did.
using Handler = nlohmann::json (*)(const Context&);

struct Route {
  std::string_view path;
  Method method;
  // None for a route that a later version of the server will answer; until then it refuses.
  Handler handler = nullptr;
  // A form or query that comes again with the very same bytes is a retry: it gets the first reply and
  // changes nothing. A scrambled body has no time in it, so those routes keep to what is due instead. Not
  // for a spend or a count that a player may well repeat within the second that opTime counts.
  bool once = false;
};

// Only the routes that the game sends; any other path is unknown.
const Route* FindRoute(std::string_view path);
// All of them, for tests that must try every route.
std::span<const Route> Routes();

}  // namespace sandbox
