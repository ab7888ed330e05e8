#pragma once

#include <optional>
#include <vector>

#include "engine/layout/layout.h"
#include "engine/render/sprite.h"
#include "framework/common.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

// Clouds that drift to the right across an area at random heights and speeds, a few at a time, and come
// round again once they have left it. The layout sets its numbers.
class RandomCloudMove : public Component {
 public:
  struct Cloud {
    Ref<Image> imgCloud;
    float speed = 0;
    // The anchored x past which it has left the area.
    float desX = 0;
  };

  int maxCloudCount = 2;
  Ref<Node> father;
  Vec2 minAndMaxY;
  Vec2 minAndMaxSpeed;
  float randomStartInterval = 5;
  std::vector<SpritePtr> sprites;
  LayoutPtr cloudPrefab;

  const std::vector<Cloud>& cloudsUsed() const { return cloudsUsed_; }
  const std::vector<Cloud>& cloudsPool() const { return cloudsPool_; }

  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void TrySpawn(bool first);
  std::optional<Cloud> TakeCloud();
  std::optional<Cloud> MakeCloud();
  void Launch(Cloud& cloud, bool first);
  void Move(float seconds);

  std::vector<Cloud> cloudsPool_;
  std::vector<Cloud> cloudsUsed_;
  std::optional<double> lastRandomTime_;
};

}  // namespace game
