#include <benchmark/benchmark.h>

#include "engine/render/bitmap.h"

namespace bench {
namespace {

// The size of the loading screen's art, which a phone-sized window shows at 662 by 875 pixels.
engine::Bitmap LoadingArt() {
  engine::Bitmap art(1118, 1477);
  for (int y = 0; y < art.height; ++y)
    for (int x = 0; x < art.width; ++x)
      art.at(x, y) = {static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(x ^ y), 255};
  return art;
}

// What a first drawing of it already costs, for comparison with the shrinking below.
void DecodeLoadingArt(benchmark::State& state) {
  const std::string png = LoadingArt().EncodePng();
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the library's own loop
    benchmark::DoNotOptimize(engine::Bitmap::Decode(png));
  }
}
BENCHMARK(DecodeLoadingArt)->Unit(benchmark::kMillisecond);

void ShrinkLoadingArtToAPhoneWindow(benchmark::State& state) {
  const engine::Bitmap art = LoadingArt();
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the library's own loop
    benchmark::DoNotOptimize(engine::Shrunk(art, 662, 875));
  }
}
BENCHMARK(ShrinkLoadingArtToAPhoneWindow)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
