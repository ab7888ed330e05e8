/*
 * Loads, places and replays particle effects, sharing two maps: the registrations by id and the
 * effects now placed. The shorter Play calls fill in what was registered and end in LoadAndPlay,
 * which loads the layout only if the id has no living effect. Place then puts the copy under its
 * parent and files it in the map, where Stop and Clear find it.
 */
#include "framework/effects/particle_manager.h"

#include <map>

#include "engine/layout/layout.h"
#include "framework/assets/assets_manager.h"
#include "ui_toolkit/effects/ui_particle.h"

namespace game {
namespace {

struct ParticleData {
  std::string Id;
  std::string TemplatePath;
  int LoopCount;
  bool AutoClear;
};

// Where a new copy goes. The parent is a Ref because it may be destroyed while the layout loads.
struct Spot {
  Ref<Node> parent;
  Vec2 position;
  Vec2 scale;
  float rotation;
};

struct Particles {
  std::map<std::string, Ref<UIParticle>> particleMap;
  std::map<std::string, ParticleData> particleDataMap;
};

Particles& particles() { return Singleton<Particles>(); }

// An effect that went with its parent counts as not placed.
UIParticle* FindPlaced(const std::string& id) {
  const auto found = particles().particleMap.find(id);
  return found == particles().particleMap.end() ? nullptr : found->second.get();
}

const ParticleData* FindRegistered(const std::string& id) {
  const auto found = particles().particleDataMap.find(id);
  return found == particles().particleDataMap.end() ? nullptr : &found->second;
}

UIParticle& Place(const Layout& layout, const ParticleData& data, const Spot& spot) {
  Node& copy = layout.Instantiate(*spot.parent);
  copy.SetLocalPosition(spot.position);
  copy.scale = spot.scale;
  copy.rotation = spot.rotation;
  // The registered AutoClear counts only when the component is added here; a layout that brings
  // its own UIParticle keeps its own setting.
  if (!copy.Get<UIParticle>()) copy.Add<UIParticle>().AutoClear = data.AutoClear;
  UIParticle& effect = copy.Require<UIParticle>();
  if (!effect.Id) effect.Id = data.Id;
  // An id set in the layout wins over data.Id, so another effect may already be filed under it.
  // That one must be cleared before the new one is stored, or the new one would be cleared
  // instead.
  ParticleManager::Clear(*effect.Id);
  particles().particleMap[*effect.Id] = effect;
  return effect;
}

// The data and the spot are taken by value, since the coroutine outlives its caller's arguments
// once it waits for the load.
Task<> LoadAndPlay(ParticleData data, Spot spot, ParticleManager::Callback onComplete) {
  if (!FindPlaced(data.Id)) {
    const LayoutPtr layout = co_await AssetsManager::LoadAsync<Layout>(data.TemplatePath);
    // A failed load, a parent gone meanwhile or a layout without an emitter ends the play quietly,
    // and onComplete is not called.
    if (!layout || !spot.parent || !layout->root().GetInChildren<ParticleEmitter>()) co_return;
    // Another play of this id may have placed it meanwhile.
    if (!FindPlaced(data.Id)) co_return Place(*layout, data, spot).Play(data.LoopCount, onComplete);
  }
  FindPlaced(data.Id)->Play(data.LoopCount, onComplete);
}

}  // namespace

void ParticleManager::Registry(const std::string& id, std::string templatePath, int loopCount,
                               bool autoClear) {
  particles().particleDataMap[id] = {id, std::move(templatePath), loopCount, autoClear};
}

void ParticleManager::Play(const std::string& id, Node& parent, Callback onComplete) {
  if (const ParticleData* data = FindRegistered(id)) Play(id, parent, data->LoopCount, std::move(onComplete));
}

void ParticleManager::Play(const std::string& id, Node& parent, int loopCount, Callback onComplete) {
  if (const ParticleData* data = FindRegistered(id)) {
    Play(id, data->TemplatePath, parent, std::move(onComplete), loopCount, data->AutoClear);
  }
}

void ParticleManager::Play(const std::string& id, std::string templatePath, Node& parent, Callback onComplete,
                           int loopCount, bool autoClear, Vec2 localPosition, Vec2 localScale,
                           float localRotation) {
  LoadAndPlay({id, std::move(templatePath), loopCount, autoClear},
              {parent, localPosition, localScale, localRotation}, std::move(onComplete));
}

void ParticleManager::Stop(const std::string& id) {
  if (UIParticle* effect = FindPlaced(id)) effect->Stop();
}

void ParticleManager::Clear(const std::string& id) {
  if (UIParticle* effect = FindPlaced(id)) effect->Clear();
  particles().particleMap.erase(id);
}

void ParticleManager::ClearAll() {
  // The map is emptied before the walk, so a Clear that reaches back into it cannot disturb the
  // loop.
  for (const auto& [id, effect] : std::exchange(particles().particleMap, {})) {
    if (effect) effect->Clear();
  }
}

}  // namespace game
