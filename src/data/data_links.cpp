/*
 * Gives every caller the same hook table, made through Singleton.
 */
#include "data/data_links.h"

namespace game {

DataLinks& DataLinks::Instance() { return Singleton<DataLinks>(); }

}  // namespace game
