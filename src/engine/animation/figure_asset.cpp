/*
 * Parses the figure, then requests the sprites in the order of its bones, so that one index serves
 * for both.
 */
#include "engine/animation/figure_asset.h"

#include "engine/resources/resources.h"

namespace engine {

FigureAsset::FigureAsset(std::string_view json) : figure(Figure::Parse(json)) {
  for (const Figure::Bone& bone : figure.bones) {
    const std::string path = std::string(kResourceFolder) + bone.sprite;
    sprites.push_back(bone.sprite.empty() ? nullptr : Resources::Instance().Require<Sprite>(path));
  }
}

}  // namespace engine
