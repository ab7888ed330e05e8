/*
 * Answers the configuration's requests from values that the test has set, and notes each request
 * as text so that a test can check what was asked.
 */
#include "config_test.h"

#include <algorithm>

namespace test {
namespace {

// Finishes without waiting for anything; the reply is taken by value, so the coroutine keeps its
// own share of it.
engine::Task<std::shared_ptr<const game::Json>> Answer(std::shared_ptr<const game::Json> reply) {
  co_return reply;
}

}  // namespace

std::optional<bool> FakeConfigHost::HasBoughtDress(std::string_view dtype, int did) const {
  // No purchases at all means "not known", which differs from false, the answer for a kind or an
  // id that is not in the map.
  if (!purchases) return std::nullopt;
  const auto kind = purchases->find(std::string(dtype));
  return kind != purchases->end() && std::ranges::find(kind->second, did) != kind->second.end();
}

engine::Task<std::shared_ptr<const game::Json>> FakeConfigHost::OnlineSync(std::string uid, std::string ver) {
  // Noted at the call itself, even if the task is never awaited, because this function is not a
  // coroutine.
  requests.push_back(fmt::format("OnlineSync uid={} ver={}", uid, ver));
  return Answer(onlineReply);
}

engine::Task<std::shared_ptr<const game::Json>> FakeConfigHost::FirstRange(int64_t playerId, int start,
                                                                           int end) {
  requests.push_back(fmt::format("FirstRange playerId={} start={} end={}", playerId, start, end));
  return Answer(rangeReply);
}

}  // namespace test
