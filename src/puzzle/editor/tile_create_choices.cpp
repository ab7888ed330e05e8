// The choices for the player's next idiom.
#include <algorithm>
#include <ranges>
#include <set>

#include "engine/core/log.h"
#include "puzzle/editor/tile_create_group_manager.h"

namespace game {
namespace {

using Fits = std::vector<std::vector<IdiomJoint>>;

// Files the idiom under the first of the joints that takes it.
void AddFit(const TileCreateGroupManager& layout, const Idiom& idiom, const std::vector<LetterJoint*>& joints,
            Fits& byJoint, std::set<Idiom>& taken) {
  const auto joint =
      std::ranges::find_if(joints, [&](LetterJoint* at) { return at->JointPlace(idiom) >= 0; });
  if (joint == joints.end() || layout.IsPlaced(idiom) || !taken.insert(idiom).second) return;
  byJoint[joint - joints.begin()].push_back(IdiomJoint{*joint, (*joint)->JointPlace(idiom), idiom});
}

}  // namespace

// Idioms that were offered before come back only when too few new ones cross, so that a take-back never
// leaves the player with fewer choices than the layout allows.
void TileCreateGroupManager::GenerateIdioms(int count, std::vector<IdiomJoint>& outList) {
  if (groups_.empty()) return factory.RandomIdioms(count, outList);
  Update();
  jointList.clear();
  for (const Layer& layer : std::views::reverse(groups_)) layer.group.TakeJoints(jointList);
  if (jointList.empty()) return engine::LogInfo("no jointable");
  const std::set<Idiom> offered(factory.ignoreList.begin(), factory.ignoreList.end());
  const size_t before = outList.size();
  for (const bool again : {false, true}) {
    const int wanted = count - static_cast<int>(outList.size() - before);
    if (wanted <= 0) break;
    tempList.clear();
    GatherCrossings(wanted, offered, again);
    Draw(wanted, outList);
  }
  if (outList.size() == before) engine::LogInfo("no joint word");
}

void TileCreateGroupManager::Draw(int count, std::vector<IdiomJoint>& outList) {
  engine::Random draw(rd_.Next());
  for (int i = 0; i < count && !tempList.empty(); ++i) {
    const int at = draw.Int(0, static_cast<int>(tempList.size()));
    factory.IgnoreIdiom(tempList[at].words);
    outList.push_back(tempList[at]);
    tempList.erase(tempList.begin() + at);
  }
}

// Every idiom of the pools that crosses the layout and is not on it, of those offered before or of the
// others, goes to one joint that takes it: easy ones first, then normal and hard ones, each pool in a random
// order. The draw then gets as few from each joint as give `count` in all, so that the player has nine to
// choose from whenever nine exist, and they do not all hang from the most common character.
void TileCreateGroupManager::GatherCrossings(int count, const std::set<Idiom>& offered, bool offeredOnes) {
  std::vector<LetterJoint*> joints = jointList;
  rd_.Shuffle(joints);
  std::set<Idiom> taken;
  Fits byJoint(joints.size());
  for (const WordsFactory::Pool* pool : {&factory.easy, &factory.normal, &factory.hard}) {
    std::vector<const Idiom*> order;
    for (const Idiom& idiom : *pool) {
      if (offered.contains(idiom) == offeredOnes) order.push_back(&idiom);
    }
    rd_.Shuffle(order);
    for (const Idiom* idiom : order) AddFit(*this, *idiom, joints, byJoint, taken);
  }
  size_t each = 0, gathered = 0, longest = 0;
  for (const auto& fits : byJoint) longest = std::max(longest, fits.size());
  while (gathered < static_cast<size_t>(count) && each < longest) {
    ++each;
    gathered = 0;
    for (const auto& fits : byJoint) gathered += std::min(fits.size(), each);
  }
  for (auto& fits : byJoint) {
    for (const IdiomJoint& fit : fits | std::views::take(each)) {
      if (std::ssize(tempList) < kPoolSize) tempList.push_back(fit);
    }
  }
}

}  // namespace game
