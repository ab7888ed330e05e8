#include "config/config_host.h"

namespace game {
namespace {

Task<std::shared_ptr<const Json>> NoReply() { co_return nullptr; }

}  // namespace

// By value, as the overrides are coroutines that outlive the caller's strings.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
Task<std::shared_ptr<const Json>> ConfigHost::OnlineSync(std::string, std::string) { return NoReply(); }

Task<std::shared_ptr<const Json>> ConfigHost::FirstRange(int64_t, int, int) { return NoReply(); }

}  // namespace game
