#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string_view>

#include "framework/common.h"
#include "framework/json/json_fields.h"

namespace game {

class HttpContext;
class OnlineConf;
struct ProgressLinks;

namespace Requets {
class Base;
}

namespace progress {

// The one online flag; every report looks at it first.
bool Online();
// Saves what came from the server, which need not be pushed back to it.
void SaveServerState();
OnlineConf& Conf();
ProgressLinks& Links();

// Sends the request as it is now and waits for the outcome; null once the client has stopped for good.
Task<std::shared_ptr<HttpContext>> Exchange(const Requets::Base& request);
// Logs how a background report ended; answers whether it succeeded.
bool LogReport(std::string_view what, const HttpContext& context);
// The reply's "data" when it is an object, else null.
const Json* DataObject(const HttpContext& context);
const Json* DataObject(const Json* reply);
// The member, or null when the object has none.
const Json* Member(const Json& object, std::string_view key);
// A whole number of the object, or `fallback` when the member is absent or no whole number.
int IntMember(const Json& object, std::string_view key, int fallback = 0);

// Adds without overflowing, since grants and infinite energy can meet.
int SaturatingAdd(int value, int64_t add);

}  // namespace progress
}  // namespace game
