#include "net/ask_again.h"

#include "engine/core/log.h"
#include "engine/task/wait.h"

namespace game {
namespace {

// Real seconds between two attempts: long enough for a dropped line to come back, short enough that the
// player is still looking.
constexpr double kPause = 1;

Task<std::shared_ptr<HttpContext>> AskUntilAnswered(std::shared_ptr<HttpContext> context, int times,
                                                    std::function<bool(const HttpContext&)> reads) {
  for (int left = times; context; --left) {
    co_await context->WaitForResponseAsync();
    const bool answered = context->code > ResponseCode::OK ||
                          (context->code == ResponseCode::OK && (!reads || reads(*context)));
    if (answered || left == 0) co_return context;
    LogWarning("{} is asked again: {}", context->path,
               context->error.empty() ? "the reply does not read" : context->error);
    co_await RealDelay(kPause);
    context = HttpClient::Instance().SendAgain(std::move(context));
  }
  co_return context;
}

}  // namespace

Task<std::shared_ptr<HttpContext>> SendAskingAgain(const Requets::Base& request, int times,
                                                   std::function<bool(const HttpContext&)> reads) {
  return AskUntilAnswered(request.Send(), times, std::move(reads));
}

}  // namespace game
