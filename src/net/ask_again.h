#pragma once

#include <functional>
#include <memory>

#include "net/http_context.h"
#include "net/request_base.h"

namespace game {

// For a route whose server answers the very same request a second time as it did the first, without doing it
// again. A reply that never came, broke off or does not read (`reads` false) is asked for again with the same
// bytes, its time included, up to `times` more after a pause: what the server carried out is learnt of, and
// what never reached it is carried out now, once. A refusal is final. Null once the client is gone.
Task<std::shared_ptr<HttpContext>> SendAskingAgain(const Requets::Base& request, int times = 2,
                                                   std::function<bool(const HttpContext&)> reads = {});

}  // namespace game
