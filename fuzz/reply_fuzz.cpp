// The envelope of every server reply, as it comes off the wire.
#include "fuzz/fuzz_env.h"
#include "net/http_context.h"
#include "net/reply_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::Game game;
  game::HttpContext context;
  if (game::ReadReply(context, fuzz::Text(data, size))) {
    if (!context.response) __builtin_trap();
  } else if (context.code != -1) {
    __builtin_trap();
  }
  return 0;
}
