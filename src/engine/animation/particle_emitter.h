#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace engine {

// Throws off copies of a sprite from anywhere in its node's rectangle. They move in the node's units.
// A pair of numbers is a range that each particle picks from.
class ParticleEmitter : public Graphic {
 public:
  ParticleEmitter() { touchable = false; }

  SpritePtr sprite;
  // Seconds of one cycle. Each cycle opens with `burst` particles and goes on at `rate` a second.
  float duration = 1;
  bool loop = true;
  bool playOnEnable = true;
  int burst = 0;
  float rate = 10;

  Vec2 life{1, 1};
  Vec2 size{24, 24};
  Vec2 speed{100, 100};
  // Degrees, counter-clockwise from the right.
  Vec2 direction{0, 360};
  // Degrees a second.
  Vec2 spin;
  Vec2 gravity;
  // The share of its size that a particle has at the end of its life.
  float endScale = 1;
  // A particle takes a colour between `color` and this one, unless this is clear.
  Color otherColor{0, 0, 0, 0};

  void Play();
  // Particles already under way live on.
  void Stop() { emitting_ = false; }
  void Clear() { particles_.clear(); }
  bool emitting() const { return emitting_; }
  bool playing() const { return emitting_ || !particles_.empty(); }
  size_t particleCount() const { return particles_.size(); }

  void Draw(Painter& painter, const Rect& rect) override;
  void Describe(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float size;
    float rotation;
    float spin;
    float shade;
    float life;
    float age;
  };

  void OnUpdate() override;
  void Emit(int count);
  float Pick(Vec2 range) { return random_.Real(range.x, range.y); }

  std::vector<Particle> particles_;
  // Its own, so that decoration never changes the game's dice.
  Random random_{0};
  float time_ = 0;
  float owed_ = 0;
  bool emitting_ = false;
};

}  // namespace engine
