/*
 * Gathers the parameter rows into one list, picks rows at even steps and has a single maker build
 * them one after another.
 */
#include "puzzle/generator/level_samples.h"

#include "engine/engine.h"
#include "puzzle/generator/auto_level_gennerator.h"
#include "puzzle/generator/level_maker.h"

namespace game {

std::vector<ConfFirst> SampleLevels(int count) {
  const AutoLevelTables& tables = AutoLevelGennerator::Instance().tables();
  std::vector<AutoLevelConf> recipes;
  for (const auto* table : {&tables.normal, &tables.barrier}) {
    for (const auto& [key, row] : *table) recipes.push_back(row);
  }
  std::vector<ConfFirst> levels;
  if (recipes.empty() || count <= 0) return levels;
  LevelMaker maker(engine::Engine::Instance().random().Next());
  maker.Init();
  const size_t rows = recipes.size();
  for (int i = 0; i < count; ++i) {
    // With 10 rows and a count of 4 the rows are 0, 2, 5 and 7; a count of 12 wraps round to rows
    // 0 and 1.
    const size_t row = static_cast<size_t>(count) >= rows ? i % rows : i * rows / static_cast<size_t>(count);
    if (auto level = maker.CreateConfFirstSync(recipes[row])) levels.push_back(std::move(*level));
  }
  return levels;
}

}  // namespace game
