#include <benchmark/benchmark.h>

#include "engine/core/utf.h"
#include "engine/layout/layout.h"
#include "engine/scene/scene.h"
#include "engine/task/wait.h"
#include "framework/events/event_bus.h"
#include "headless_game.h"
#include "puzzle/board/cells/tile_actor.h"
#include "puzzle/board/tiles_manager.h"

namespace bench {
namespace {

constexpr char kScreen[] = R"(
  <node name="screen" inset="0">
    <EventBus/>
    <include layout="InGamePrefabs/Board" name="board"/>
  </node>)";

// Every cell of the board in use: nine rows and nine columns of nine characters, a third of them blanks and
// a few blocked.
game::ConfFirst FullestBoard() {
  const std::u32string pool =
      U"一二三四五六七八九十百千万山水风云雨雪花鸟虫鱼龙虎马牛羊春夏秋冬东南西北金木火土日月星";
  game::ConfFirst level;
  std::vector<std::u32string> rows(9), columns(9);
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      const char32_t character = pool[(x * 7 + y * 5) % pool.size()];
      level.word.push_back(engine::ToUtf8(character));
      level.posx.push_back(x);
      level.posy.push_back(y);
      columns[x].insert(columns[x].begin(), character);  // Read from the top.
      rows[y].push_back(character);
      const int index = static_cast<int>(level.word.size()) - 1;
      if ((x + y) % 3 == 0) level.answer.push_back(index);
      if (x == 8 && y % 4 == 0) level.barrier.push_back(index);
    }
  }
  for (const auto& line : columns) level.idiom.push_back(engine::ToUtf8(line));
  for (const auto& line : rows) level.idiom.push_back(engine::ToUtf8(line));
  return level;
}

engine::Task<> Settle() { co_await engine::Delay(1.5); }

// One frame in which every cell is drawn anew, as after a judging: the update and the draw list, before any
// pixel is rasterised.
void FullestBoardFrame(benchmark::State& state) {
  HeadlessGame game;
  engine::Engine& engine = engine::Engine::Instance();
  engine::Node& screen = engine::Layout("bench.ui", kScreen).Instantiate(engine::Scene::Instance().root());
  game::TilesManager& board = screen.Find("board")->Require<game::TilesManager>();
  board.LoadLevel(FullestBoard(), "");
  game.Await(Settle());
  engine.Paint();  // Pictures and glyphs are decoded once, on their first draw.

  size_t drawCalls = 0;
  size_t quads = 0;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the library's own loop
    for (auto& column : board.tileDatas) {
      for (auto& cell : column) cell->SetDirty();
    }
    engine.Frame();
    const engine::DrawList& list = engine.Paint();
    drawCalls = list.batches.size();
    quads = list.vertices.size() / 4;
  }
  state.counters["drawCalls"] = static_cast<double>(drawCalls);
  state.counters["quads"] = static_cast<double>(quads);
  state.counters["cells"] = static_cast<double>(board.config().word.size());
}
BENCHMARK(FullestBoardFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
