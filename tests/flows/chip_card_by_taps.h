/*
 * Rubs a scratch card open by dragging across its cover row by row, then taps its button and waits
 * for the card to leave the scene.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "playtest/driver.h"
#include "rewards/collection/scratch/chip_receive_layer.h"

namespace test {

// The story chip's scratch card, rubbed open row by row and taken.
inline void RubTheChipCard(playtest::Driver& driver) {
  engine::Node& root = engine::Scene::Instance().root();
  const auto card = [&root] { return root.GetInChildren<game::ChipReceiveLayer>(engine::Among::All); };
  ASSERT_TRUE(card());
  const engine::Rect cover = root.FindDescendant("GrayUpImg")->worldBounds();
  for (int i = 0; i < 8 && !card()->isOpened(); ++i) {
    // The rows run from 10 inside one edge to 10 inside the other; a cover 90 high gets them 10
    // apart.
    const float y = cover.min.y + 10 + static_cast<float>(i) * (cover.height() - 20) / 7;
    driver.Drag({cover.min.x - 20, y}, {cover.max.x + 20, y}, 0.4);
  }
  ASSERT_TRUE(card()->isOpened());
  driver.Wait(0.8);
  driver.Tap("ConformBtn");
  ASSERT_TRUE(driver.WaitFor([&] { return card() == nullptr; }, 5));
}

}  // namespace test
