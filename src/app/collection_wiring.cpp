#include "app/collection_wiring.h"

#include "app/start_up.h"
#include "data/data_links.h"
#include "rewards/collection/chips/chip_data.h"

namespace game {
namespace {

// An old save's chips, taken as they were; the next change of the store writes them.
void ImportChips(const LegacyChipState& old) {
  ChipData& chips = ChipData::Instance();
  if (old.remainingChip) chips.CurrentChip = *old.remainingChip;
  if (old.nextChip) chips.NextChip = *old.nextChip;
  if (old.got) chips.HasGotChips = *old.got;
  if (old.rewardIdiom) chips.GotRewordIdioms = *old.rewardIdiom;
}

}  // namespace

void WireCollections() {
  StartUpLinks::Instance().loadChips = [] { ChipData::Instance().LoadFromLocal(); };
  DataLinks::Instance().importChipState = ImportChips;
}

}  // namespace game
