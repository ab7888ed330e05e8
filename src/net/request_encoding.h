#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/http/http_request.h"
#include "net/http_method.h"
#include "net/request_fields.h"

namespace game {

// The texts of a form or a query, in order.
using RequestForm = std::vector<std::pair<std::string, std::string>>;

// The fields that are not null as texts, then "opTime", and for a form POST "t" and "isWxGame" too.
RequestForm BuildForm(const RequestFields& fields, HttpMethod method, int64_t serverTime);
// Compact, with every field and nulls written out; for a scrambled body.
std::string JsonBody(const RequestFields& fields);

// The whole request to `url` (the server root and the route). A scrambled body takes `key`.
engine::HttpRequest BuildHttpRequest(std::string url, HttpMethod method, const RequestForm& form,
                                     const RequestFields& fields, int key);

}  // namespace game
