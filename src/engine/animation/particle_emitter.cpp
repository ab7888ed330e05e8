/*
 * Keeps a list of particles in step with the frame clock and paints them as tinted quads. Play
 * reseeds the dice and throws the opening burst, and OnUpdate then moves the living, removes the
 * expired and emits what the rate has earned. Stopping ends emission alone, so Draw goes on
 * showing particles until their lives run out or they are cleared.
 */
#include "engine/animation/particle_emitter.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/painter.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

// A cap for one emitter. Particles beyond it are dropped, not postponed.
constexpr size_t kMostParticles = 500;

// Quickly in, slowly out, so that no particle pops.
float Opacity(float lived) { return std::min({lived / 0.1f, (1 - lived) / 0.35f, 1.f}); }

}  // namespace

REGISTER_COMPONENT(ParticleEmitter);

void ParticleEmitter::OnEnable() {
  if (playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
  Stop();
  Clear();
}

void ParticleEmitter::Play() {
  // The node's path sets apart emitters that start in the same frame, and the old state sets apart
  // restarts of one emitter.
  random_ = Random(random_.Next() + Time::Instance().frame() + std::hash<std::string>()(node().path()));
  emitting_ = true;
  time_ = owed_ = 0;
  Emit(burst);
}

void ParticleEmitter::OnUpdate() {
  const float seconds = Time::Instance().delta();
  for (Particle& particle : particles_) {
    particle.age += seconds;
    // Velocity changes before position, so this frame's gravity already counts in this frame's
    // move.
    particle.velocity += gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  // Comes before emission, so expired particles free their places under the cap, and it keeps age
  // / life below 1 for Draw.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  if (!emitting_) return;

  // Fractions carry over: at a rate of 10, a frame of 0.25 s owes 2.5, emits 2 and keeps 0.5.
  owed_ += rate * seconds;
  Emit(static_cast<int>(owed_));
  owed_ -= std::floor(owed_);
  time_ += seconds;
  if (time_ + Time::kTolerance < duration) return;
  time_ = 0;
  loop ? Emit(burst) : Stop();
}

void ParticleEmitter::Emit(int count) {
  for (; count > 0 && particles_.size() < kMostParticles; --count) {
    const float heading = Radians(Pick(direction));
    // Age is not named here and so starts at 0. Life has a floor because Draw divides by it.
    particles_.push_back({.position = node().rect().At({random_.Real(), random_.Real()}),
                          .velocity = Vec2{std::cos(heading), std::sin(heading)} * Pick(speed),
                          .size = Pick(size),
                          .rotation = spin == Vec2{} ? 0 : random_.Real(0, 360),
                          .spin = Pick(spin),
                          .shade = random_.Real(),
                          .life = std::max(Pick(life), 0.01f)});
  }
}

void ParticleEmitter::Draw(Painter& painter, const Rect&) {
  // One unit wide with the sprite's proportions: a 64 by 32 sprite gives 1 by 0.5, which a size of
  // 24 makes 24 by 12.
  const Rect unit = Rect::Around({}, sprite ? sprite->size() / sprite->size().x : Vec2{1, 1});
  for (const Particle& particle : particles_) {
    const float lived = particle.age / particle.life;
    const float width = particle.size * Lerp(1.f, endScale, lived);
    const Color shade = otherColor.a > 0 ? Lerp(color, otherColor, particle.shade) : color;
    painter.Draw(Quad::Of(unit, shade.WithAlpha(shade.a * Opacity(lived)))
                     .Mapped(Affine::From(particle.position, particle.rotation, {width, width})),
                 sprite.get());
  }
}

void ParticleEmitter::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Value("sprite", sprite);
  fields.Value("duration", duration);
  fields.Value("loop", loop);
  fields.Value("playOnEnable", playOnEnable);
  fields.Value("burst", burst);
  fields.Value("rate", rate);
  fields.Value("life", life);
  fields.Value("size", size);
  fields.Value("speed", speed);
  fields.Value("direction", direction);
  fields.Value("spin", spin);
  fields.Value("gravity", gravity);
  fields.Value("endScale", endScale);
  fields.Value("otherColor", otherColor);
}

}  // namespace engine
