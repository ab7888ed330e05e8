#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "config/config_test.h"
#include "framework/assets/assets_manager.h"
#include "home/dress/dress_pictures.h"
#include "rewards/collection/stories/idiom_story_cell.h"

namespace test {
namespace {

using BuiltNames = ConfigTest;

// Pictures whose names the code builds from an id: one for every id that the tables can hand it, where the
// content check can only see that some picture fits the name.
TEST_F(BuiltNames, EveryIdOfTheTablesHasItsPicture) {
  const auto& levels = config.confDress.Value->at("Level");
  ASSERT_FALSE(levels.empty());
  std::vector<std::string> paths = {game::LevelBackgroundPicture(1)};  // what the undressed are given
  for (const game::ConfDressInfo& item : levels) paths.push_back(game::LevelBackgroundPicture(item.did));
  ASSERT_FALSE(config.confStory.Value->empty());
  for (const auto& [sid, story] : *config.confStory.Value)
    paths.push_back(game::IdiomStoryCell::BannerPicture(sid));
  for (const std::string& path : paths)
    EXPECT_NE(game::AssetsManager::Load<engine::Sprite>(path), nullptr) << path;
}

}  // namespace
}  // namespace test
