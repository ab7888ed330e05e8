// The tags of rich text, which server texts and tables carry.
#include "engine/text/markup.h"
#include "fuzz/fuzz_env.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  for (const bool rich : {true, false}) {
    int last = -1;
    for (const engine::StyledCharacter& styled : engine::ParseMarkup(text, 30, false, rich)) {
      // Characters keep the order of the text they came from.
      if (styled.index <= last || !(styled.size >= 0)) __builtin_trap();
      last = styled.index;
    }
  }
  return 0;
}
