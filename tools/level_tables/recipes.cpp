#include "level_tables/recipes.h"

#include <algorithm>
#include <cmath>

namespace levels {
namespace {

constexpr int kFirstBarrierLevel = 21;
constexpr int kBarrierEvery = 7;
constexpr int kMostIdioms = 10;

// Blanks as a share of the cells, from a third at the start to over a half.
int Blanks(int idioms, double share) {
  // Four cells for the first idiom and three for each further one: 6 idioms give 19 cells, and a
  // share of 0.45 makes 8.55, rounded to 9 blanks.
  const int cells = 3 * idioms + 1;
  return std::max(idioms, static_cast<int>(std::lround(cells * share)));
}

game::AutoLevelConf Recipe(int idioms, int middle, int hard, double share, int open) {
  game::AutoLevelConf recipe;
  recipe.sum = idioms;
  recipe.hard = hard;
  recipe.middle = middle;
  recipe.easy = idioms - middle - hard;
  recipe.take = Blanks(idioms, share);
  recipe.stay = open;
  return recipe;
}

}  // namespace

game::AutoLevelConf TableRecipe(int level) {
  int idioms = std::min(2 + (level - 2) / 10, kMostIdioms);
  // Every fifth level is a breather.
  if (level % 5 == 0 && idioms > 3) --idioms;
  const int hard = std::clamp((level - 45) / 25, 0, idioms / 3);
  // Hard idioms come off the cap first; idioms / 3 is at most idioms / 2, so the upper bound
  // cannot fall below 0, as clamp needs. Level 70 has 7 idioms: 1 hard, 2 middle, 4 easy.
  const int middle = std::clamp((level - 15) / 15, 0, idioms / 2 - hard);
  const double share = 0.34 + 0.24 * std::min(1.0, level / 150.0);
  // Level 21 has only 3 idioms and gets no barrier; level 28, with 4, is the first that does.
  const bool barrier = level >= kFirstBarrierLevel && level % kBarrierEvery == 0 && idioms >= 4;
  return Recipe(idioms, middle, hard, share, barrier ? std::max(2, idioms / 2) : 0);
}

game::AutoLevelConf BackupRecipe(int index) {
  const int idioms = 6 + index % 5;
  const int hard = index % 3 == 0 ? 1 : 0;
  return Recipe(idioms, 1 + index % 3, hard, 0.45 + 0.02 * (index % 5), 0);
}

}  // namespace levels
