// The choices for the player's next idiom.
#include <algorithm>
#include <ranges>
#include <unordered_set>

#include "engine/core/log.h"
#include "puzzle/editor/tile_create_group_manager.h"

namespace game {
namespace {

using Fits = std::vector<std::vector<IdiomJoint>>;

// Files the idiom under the first of the joints that takes it.
void AddFit(const TileCreateGroupManager& layout, const std::u32string& idiom,
            const std::vector<LetterJoint*>& joints, Fits& byJoint,
            std::unordered_set<std::u32string>& taken) {
  const auto joint =
      std::ranges::find_if(joints, [&](LetterJoint* at) { return at->JointPlace(idiom) >= 0; });
  if (joint == joints.end() || layout.IsPlaced(idiom) || !taken.insert(idiom).second) return;
  byJoint[joint - joints.begin()].push_back(IdiomJoint{*joint, (*joint)->JointPlace(idiom), idiom});
}

}  // namespace

void TileCreateGroupManager::GenerateIdioms(int count, std::vector<IdiomJoint>& outList) {
  if (groups_.empty()) return factory.RandomIdioms(count, outList);
  Update();
  tempList.clear();
  jointList.clear();
  for (const Layer& layer : std::views::reverse(groups_)) layer.group.TakeJoints(jointList);
  if (jointList.empty()) return engine::LogInfo("no jointable");
  GatherCrossings(count);
  if (tempList.empty()) return engine::LogInfo("no joint word");
  engine::Random draw(rd_.Next());
  for (int i = 0; i < count && !tempList.empty(); ++i) {
    const int at = draw.Int(0, static_cast<int>(tempList.size()));
    factory.IgnoreIdiom(tempList[at].words);
    outList.push_back(std::move(tempList[at]));
    tempList.erase(tempList.begin() + at);
  }
}

// Every idiom of the pools that crosses the layout, and has been neither placed nor offered, goes to one
// joint that takes it: easy ones first, then normal and hard ones, each pool in a random order. The pool for
// the draw then takes as few from each joint as give `count` in all, so that the player has nine to choose
// from whenever nine exist, and they do not all hang from the most common character.
void TileCreateGroupManager::GatherCrossings(int count) {
  std::vector<LetterJoint*> joints = jointList;
  rd_.Shuffle(joints);
  std::unordered_set<std::u32string> taken(factory.ignoreList.begin(), factory.ignoreList.end());
  Fits byJoint(joints.size());
  for (const WordsFactory::Pool* pool : {&factory.easy, &factory.normal, &factory.hard}) {
    std::vector<const std::u32string*> order;
    for (const std::u32string& idiom : *pool) order.push_back(&idiom);
    rd_.Shuffle(order);
    for (const std::u32string* idiom : order) AddFit(*this, *idiom, joints, byJoint, taken);
  }
  size_t each = 0, gathered = 0, longest = 0;
  for (const auto& fits : byJoint) longest = std::max(longest, fits.size());
  while (gathered < static_cast<size_t>(count) && each < longest) {
    ++each;
    gathered = 0;
    for (const auto& fits : byJoint) gathered += std::min(fits.size(), each);
  }
  for (auto& fits : byJoint) {
    for (IdiomJoint& fit : fits | std::views::take(each)) {
      if (std::ssize(tempList) < kPoolSize) tempList.push_back(std::move(fit));
    }
  }
}

}  // namespace game
