/*
 * Joins a request's fields with the client version and hands them to the shared client under the
 * class's route.
 */
#include "net/request_base.h"

#include "data/init_mark.h"

namespace game::Requets {

Base::Base() : ver(InitMark::Instance().version) {}

RequestFields Base::Fields() const {
  RequestFields fields;
  DescribeFields(fields);
  // A class that already listed "ver" keeps its place but takes this value.
  fields.Field("ver", ver);
  return fields;
}

std::shared_ptr<HttpContext> Base::Send(HttpContext::Callback callback, bool isMode) const {
  const RequestAttribute& route = attribute();
  return http().Send(std::string(route.path), Fields(), route.method, std::move(callback), isMode);
}

}  // namespace game::Requets
