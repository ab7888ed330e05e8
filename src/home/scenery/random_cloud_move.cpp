#include "home/scenery/random_cloud_move.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "framework/util/game_util.h"

namespace game {
namespace {

constexpr float kAlpha = 0.8f;

float Between(float low, float high) { return Engine::Instance().random().Real(low, high); }

}  // namespace

REGISTER_COMPONENT(RandomCloudMove);

// Every cloud is made with the sky, so that the scene is as large from the start as it will ever be.
void RandomCloudMove::OnStart() {
  while (std::ssize(cloudsPool_) < maxCloudCount) {
    std::optional<Cloud> cloud = MakeCloud();
    if (!cloud) break;
    GameUtil::SetActiveEx(cloud->imgCloud->node(), false);
    cloudsPool_.push_back(*cloud);
  }
  TrySpawn(true);
}

void RandomCloudMove::OnUpdate() {
  TrySpawn(false);
  Move(Engine::Instance().time().delta());
}

// A later draw fails half the time, and still uses up the interval.
void RandomCloudMove::TrySpawn(bool first) {
  if (static_cast<int>(cloudsUsed_.size()) >= maxCloudCount || sprites.empty()) return;
  const double now = Engine::Instance().time().real();
  if (lastRandomTime_ && now - *lastRandomTime_ < randomStartInterval) return;
  lastRandomTime_ = now;
  if (!first && Between(0, 1) <= 0.5f) return;
  std::optional<Cloud> cloud = TakeCloud();
  if (!cloud) return;
  Launch(*cloud, first);
  cloudsUsed_.push_back(*cloud);
}

std::optional<RandomCloudMove::Cloud> RandomCloudMove::TakeCloud() {
  if (!cloudsPool_.empty()) {
    Cloud cloud = cloudsPool_.back();
    cloudsPool_.pop_back();
    return cloud;
  }
  return MakeCloud();
}

std::optional<RandomCloudMove::Cloud> RandomCloudMove::MakeCloud() {
  if (!cloudPrefab) return std::nullopt;
  Image* image = cloudPrefab->Instantiate(node()).Get<Image>();
  if (!image) return std::nullopt;
  return Cloud{Ref(*image)};
}

// The first cloud starts in view, so that the sky is never bare; the others come in from the left.
void RandomCloudMove::Launch(Cloud& cloud, bool first) {
  Image& image = *cloud.imgCloud;
  Node& shape = image.node();
  image.sprite =
      sprites[static_cast<size_t>(Engine::Instance().random().Int(0, static_cast<int>(sprites.size())))];
  image.SetNativeSize();
  shape.alpha = kAlpha;
  const Vec2 size = shape.size();
  const float width = father ? father->size().x : node().size().x;
  shape.anchoredPosition = {
      first ? Between(0, width) : -size.x / 2,
      Between(minAndMaxY.x + size.y / 2, std::max(minAndMaxY.x + size.y / 2, minAndMaxY.y - size.y / 2))};
  cloud.speed = Between(minAndMaxSpeed.x, minAndMaxSpeed.y);
  cloud.desX = width + size.x / 2;
  GameUtil::SetActiveEx(shape, true);
}

// Only a cloud wholly past the right edge goes back to the pool.
void RandomCloudMove::Move(float seconds) {
  std::erase_if(cloudsUsed_, [this](const Cloud& cloud) {
    if (!cloud.imgCloud) return true;
    if (cloud.imgCloud->node().anchoredPosition.x <= cloud.desX) return false;
    GameUtil::SetActiveEx(cloud.imgCloud->node(), false);
    cloudsPool_.push_back(cloud);
    return true;
  });
  for (const Cloud& cloud : cloudsUsed_) cloud.imgCloud->node().anchoredPosition.x += cloud.speed * seconds;
}

void RandomCloudMove::Describe(Fields& fields) {
  fields.Value("maxCloudCount", maxCloudCount);
  fields.Part("father", father);
  fields.Value("minAndMaxY", minAndMaxY);
  fields.Value("minAndMaxSpeed", minAndMaxSpeed);
  fields.Value("randomStartInterval", randomStartInterval);
  fields.Value("sprites", sprites);
  fields.Value("cloudPrefab", cloudPrefab);
}

}  // namespace game
