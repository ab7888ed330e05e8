#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "net/http_client.h"

namespace game::Requets {

// Where a request class goes and how; each class names its own.
struct RequestAttribute {
  std::string_view path;
  HttpMethod method = HttpMethod::POST;
};

// A server operation. The fields are copied when it is sent, so changing the object afterwards changes
// nothing.
class Base {
 public:
  Base();
  virtual ~Base() = default;

  // The client version, sent after the class's own fields.
  std::string ver;

  static HttpClient& http() { return HttpClient::Instance(); }

  // Await the answer with `co_await request.Send()->WaitForResponseAsync()`. Null once the client is
  // destroyed.
  std::shared_ptr<HttpContext> Send(HttpContext::Callback callback = {}, bool isMode = false) const;
  // The class's fields in declaration order, then `ver`.
  RequestFields Fields() const;

  virtual const RequestAttribute& attribute() const = 0;

 protected:
  virtual void DescribeFields(RequestFields& fields) const = 0;
};

// The base of a concrete request class, which declares `static constexpr RequestAttribute route`.
template <class Self>
class Request : public Base {
 public:
  const RequestAttribute& attribute() const final { return Self::route; }

 private:
  friend Self;
  Request() = default;
};

}  // namespace game::Requets
