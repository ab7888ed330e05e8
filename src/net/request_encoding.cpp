/*
 * Turns a request's fields into an HTTP request. BuildForm makes the ordered text pairs, which
 * Join writes as a query for GET or as a body for POST; SAFE_POST passes the form by and sends the
 * fields as JSON, compressed and scrambled with the key. What BuildForm adds, such as "opTime", is
 * therefore absent from a scrambled body.
 */
#include "net/request_encoding.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "framework/json/json_fields.h"
#include "net/gzip.h"
#include "net/percent_encoding.h"

namespace game {
namespace {

// One overload for each alternative of the variant, as std::visit demands. Flags read "True" or
// "False" with a capital, unlike the fixed "false" of isWxGame.
struct TextOf {
  std::string operator()(std::monostate) const { return {}; }
  std::string operator()(const std::string& text) const { return text; }
  std::string operator()(int64_t number) const { return std::to_string(number); }
  std::string operator()(bool flag) const { return flag ? "True" : "False"; }
};

struct JsonOf {
  Json operator()(std::monostate) const { return nullptr; }
  // Keeps the type, so 5 stays a JSON number and a flag a JSON boolean.
  template <class T>
  Json operator()(const T& value) const {
    return value;
  }
};

// A key given twice keeps its first place.
void Put(RequestForm& form, std::string key, std::string value) {
  const auto found = std::ranges::find(form, key, &RequestForm::value_type::first);
  if (found != form.end()) {
    found->second = std::move(value);
  } else {
    form.emplace_back(std::move(key), std::move(value));
  }
}

std::string Join(const RequestForm& form, bool query) {
  std::string out;
  for (const auto& [key, value] : form) {
    if (!out.empty()) out += '&';
    // A query key goes out unescaped, so field names must be plain; its value "x y" becomes "x+y",
    // but "x%20y" in a form.
    out += query ? key : PercentEncode(key, false);
    out += '=';
    out += PercentEncode(value, query);
  }
  return out;
}

}  // namespace

RequestForm BuildForm(const RequestFields& fields, HttpMethod method, int64_t serverTime) {
  RequestForm form;
  for (const auto& [name, value] : fields.entries()) {
    // Null is dropped here, while an empty text still goes out as "name=".
    if (!std::holds_alternative<std::monostate>(value)) Put(form, name, std::visit(TextOf(), value));
  }
  const std::string opTime = std::to_string(serverTime);
  // Put rather than append: a field of the same name is overwritten where it stands, so the key
  // appears once.
  Put(form, "opTime", opTime);
  if (method == HttpMethod::POST) {
    Put(form, "t", opTime);
    Put(form, "isWxGame", "false");
  }
  return form;
}

std::string JsonBody(const RequestFields& fields) {
  Json body = Json::object();
  for (const auto& [name, value] : fields.entries()) body[name] = std::visit(JsonOf(), value);
  // Bytes that are not valid UTF-8 are replaced instead of making dump throw.
  return body.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

engine::HttpRequest BuildHttpRequest(std::string url, HttpMethod method, const RequestForm& form,
                                     const RequestFields& fields, int key) {
  engine::HttpRequest request{.url = std::move(url), .maxBodySize = Gzip::kMaxSize};
  switch (method) {
    case HttpMethod::GET: request.url += '?' + Join(form, true); break;
    case HttpMethod::POST:
      request.verb = engine::HttpVerb::Post;
      request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
      request.body = Join(form, false);
      break;
    case HttpMethod::SAFE_POST:
      request.verb = engine::HttpVerb::Post;
      request.headers.emplace_back("Content-Type", "application/octet-stream");
      request.body = Gzip::XorEncode(JsonBody(fields), key);
      break;
  }
  return request;
}

}  // namespace game
