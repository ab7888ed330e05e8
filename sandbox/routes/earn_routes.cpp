#include <nlohmann/json.hpp>

#include "sandbox/routes/context.h"
#include "sandbox/routes/handlers.h"
#include "sandbox/rules/random.h"
#include "sandbox/wire/envelope.h"

namespace sandbox {

// A watched video. Each report hands out the seed that the next one carries; the counting is the client's.
nlohmann::json AdCount(const Context& context) {
  context.PlayerByUid();
  context.fields.OptionalText("seed");
  context.fields.Text("adType");
  return Ok({{"seed", context.random.Token()}});
}

}  // namespace sandbox
