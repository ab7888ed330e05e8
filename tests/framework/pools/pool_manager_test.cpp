/*
 * Takes copies from template pools and values from class pools, and returns them. A pool is found
 * by its template node or by its class, so asking twice gives the same pool with its first
 * settings. Destruction shows only after the driver has run a frame, which is why the tests run
 * one before they look at a reference or count nodes.
 */
#include "framework/pools/pool_manager.h"

#include "support/engine_test.h"

namespace game {

// Stands outside the unnamed namespace because a test expects its name to read game::PooledScrap.
struct PooledScrap {
  int mark = 0;
};

namespace {

using testing::ThrowsMessage;
using PoolManagerTest = test::EngineTest;

TEST_F(PoolManagerTest, ATemplatePoolReusesTheLatestCopyAndDestroysTheSurplus) {
  Node& letter = root().AddChild("letter");
  TemplatePool& pool = PoolManager::Pool(letter, 2, 5);
  EXPECT_EQ(&PoolManager::Pool(letter, 9), &pool);
  EXPECT_EQ(pool.PoolCount(), 0);

  const Ref<Node> a = pool.Get(), b = pool.Get(), c = pool.Get();
  // The pool keeps two waiting copies, so c, returned third, is destroyed. Get then hands out b,
  // the latest one kept.
  for (const Ref<Node>& copy : {a, b, c}) pool.Put(copy);
  driver.Frames();
  EXPECT_FALSE(c);
  EXPECT_EQ(pool.Get(), b);

  // Now a is the only copy waiting. Had Get returned it, fresh would be empty after the next
  // frame.
  a->Destroy();
  const Ref<Node> fresh = pool.Get();
  driver.Frames();
  EXPECT_TRUE(fresh) << "a copy that was destroyed while waiting is passed over";
}

// A window that lists from a template of its own, as the level-complete screen does at every level.
TEST_F(PoolManagerTest, AWindowOpenedAgainAndAgainLeavesNoPoolOrCopyBehind) {
  std::vector<size_t> nodes;
  for (int opening = 0; opening < 3; ++opening) {
    Node& window = root().AddChild("window");
    TemplatePool& pool = PoolManager::Pool(window.AddChild("letter"), 5);
    EXPECT_EQ(pool.PoolCount(), 0) << "a new template starts an empty pool";
    // Copies start at the scene's root, so that those waiting outlive the window.
    const Ref<Node> a = pool.Get(), b = pool.Get();
    pool.Put(a);
    pool.Put(b);
    window.Destroy();
    driver.Frames();
    // Counts the whole scene after each closing. Two copies left behind per opening would make
    // every later count larger by two.
    nodes.push_back(root().Subtree().size());
  }
  EXPECT_EQ(nodes[1], nodes[0]);
  EXPECT_EQ(nodes[2], nodes[0]);
}

TEST_F(PoolManagerTest, AMissingPoolOrTemplateIsAnError) {
  const Ref<Node> letter = root().AddChild("letter");
  EXPECT_THAT([&] { PoolManager::GetPool(letter); },
              ThrowsMessage<std::runtime_error>(testing::StrEq("\"letter\" pool does not exist.")));
  PoolManager::Pool(letter, 5);
  // Once the template is gone its pool is gone as well, and the emptied reference can no longer
  // start a new one.
  letter->Destroy();
  driver.Frames();
  EXPECT_FALSE(PoolManager::HasPool(letter));
  EXPECT_THROW(PoolManager::Pool(letter, 5), std::invalid_argument);
}

TEST_F(PoolManagerTest, AClassHasOnePool) {
  EXPECT_THAT(
      PoolManager::GetPool<PooledScrap>,
      ThrowsMessage<std::runtime_error>(testing::StrEq("\"game::PooledScrap\" pool does not exist.")));
  PoolManager::Pool<PooledScrap>(1).Put({7});
  // The pool exists already, so the 5 is ignored and its limit stays at 1. The 8 finds no room and
  // is dropped: the first Get gives 7, the second a new value with mark 0.
  PoolManager::Pool<PooledScrap>(5).Put({8});
  ObjectPool<PooledScrap>& pool = PoolManager::GetPool<PooledScrap>();
  EXPECT_EQ(pool.name, "PooledScrap");
  EXPECT_EQ(pool.Get().mark, 7);
  EXPECT_EQ(pool.Get().mark, 0);
}

}  // namespace
}  // namespace game
