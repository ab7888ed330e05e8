/*
 * Renders artworks into exhibits: images together with the frames that place them. Each artwork is
 * expanded, limited in density and then handled as a picture, which gives one frame, or as a
 * figure, which is drawn bone by bone and posed at one or more moments. Stamps point into their
 * exhibit's images, so those must be complete before any stamp is made and must not be reallocated
 * afterwards.
 */
#include "content_builder/preview/exhibit.h"

#include "content_builder/art/figure_source.h"
#include "content_builder/art/picture.h"
#include "content_builder/core/parallel.h"
#include "content_builder/core/text.h"
#include "engine/animation/figure.h"

namespace content {
namespace {

using engine::Affine;
using engine::Figure;

constexpr float kMaxEnlargement = 2;
constexpr float kTellingMoment = 0.4f;  // Of a clip's length: an effect has opened and not yet faded.
// Figures have y pointing up, stamps have it pointing down.
constexpr Affine kFlipY{.yAxis = {0, -1}};

// Renders no more pixels than the cell can show, which is what keeps a sheet of backgrounds quick.
void LimitDensity(Element& artwork, int cell) {
  // The last two numbers are the width and height in both cases.
  const auto box = artwork.tag == "figure" ? artwork.Numbers("canvas", 4) : artwork.Numbers("size", 2);
  // Twice the scale at which it is shown: a width of 400 in a cell of 200 is shown at 0.5, so a
  // density of 1 is enough.
  const double enough = 2 * FittedScale({box[box.size() - 2], box.back()}, cell);
  const double density = std::min(artwork.Number("density", kDefaultDensity), enough);
  // Find answers the first match, so putting this in front overrides a density given by the
  // artwork.
  artwork.attributes.insert(artwork.attributes.begin(), {"density", FormatNumber(density)});
}

Exhibit ExhibitPicture(const Artwork& artwork, Element element) {
  const Picture picture = Picture::Read(std::move(element));
  Exhibit exhibit;
  exhibit.images.push_back(Rasterize(picture.svg, artwork.source->where));
  // The placement stretches the unit square to the picture's nominal size, so the density of the
  // rendering does not affect the layout.
  exhibit.frames.push_back({.label = artwork.path,
                            .detail = fmt::format("{}×{}", picture.size.x, picture.size.y),
                            .bounds = {{}, picture.size},
                            .stamps = {{&exhibit.images[0], Affine::From({}, 0, picture.size)}}});
  return exhibit;
}

std::vector<Image> RenderBones(FigureSource& source, const Location& where) {
  std::vector<Image> images(source.drawings().size());
  std::vector<PixelBox> boxes(images.size());
  // Each job writes to its own index, so the vectors need no lock. The source is shared, and its
  // sprites are set afterwards on one thread.
  ParallelFor(images.size(), [&](size_t bone) {
    // A bone without a drawing keeps an empty image and a box of width 0, and so gets no sprite.
    if (source.drawings()[bone].empty()) return;
    const Image whole = Rasterize(source.drawings()[bone], where);
    boxes[bone] = whole.TrimmedBox();
    images[bone] = whole.Cropped(boxes[bone]);
  });
  for (size_t bone = 0; bone < images.size(); ++bone) {
    if (boxes[bone].width > 0) source.SetSprite(bone, "preview", boxes[bone]);
  }
  return images;
}

std::vector<Stamp> StampsOf(const Figure& figure, const Figure::Clip* clip, float seconds,
                            const std::vector<Image>& images) {
  std::vector<engine::BonePose> poses;
  figure.Pose(clip, seconds, poses);
  std::vector<Stamp> stamps;
  // Later stamps are composited over earlier ones, so the order must be kept.
  for (const int index : figure.drawOrder) {
    const Figure::Bone& bone = figure.bones[index];
    if (bone.sprite.empty() || poses[index].alpha <= 0) continue;
    // Maps the image's top left corner to the top of the bone's rectangle; the negative height
    // makes the image run downwards where y points up. The pose is applied next, and the flip
    // last.
    const Affine atRest = Affine::From(bone.rect.At({0, 1}), 0, {bone.rect.width(), -bone.rect.height()});
    stamps.push_back(
        {&images[index], kFlipY * poses[index].transform * atRest, poses[index].alpha, bone.additive});
  }
  return stamps;
}

// All frames of a figure share their bounds, so that its motion shows.
void ShareBounds(engine::Rect bounds, std::vector<Frame>& frames) {
  for (const Frame& frame : frames) {
    for (const Stamp& stamp : frame.stamps) {
      const engine::Rect box = stamp.placement.MapBounds({{}, {1, 1}});
      bounds = bounds.Including(box.min).Including(box.max);
    }
  }
  for (Frame& frame : frames) frame.bounds = bounds;
}

Frame PosedFrame(const std::string& label, const Figure& figure, const Figure::Clip& clip, float seconds,
                 const std::vector<Image>& images) {
  return {label, fmt::format("{} {:.2f}s", clip.name, seconds), {}, StampsOf(figure, &clip, seconds, images)};
}

// Most effects are invisible at rest, so those are caught in their first clip.
Frame StillFrame(const std::string& label, const Figure& figure, const std::vector<Image>& images) {
  Frame rest{label, "", {}, StampsOf(figure, nullptr, 0, images)};
  // A figure without clips stays at rest, even if that shows nothing.
  if (!rest.stamps.empty() || figure.clips.empty()) return rest;
  const Figure::Clip& first = figure.clips.front();
  return PosedFrame(label, figure, first, first.length * kTellingMoment, images);
}

Exhibit ExhibitFigure(const Artwork& artwork, Element element, const SheetOptions& options) {
  FigureSource source(std::move(element));
  // Must come before ToJson, because it sets the sprites that the parsed figure needs for its
  // stamps.
  Exhibit exhibit{.images = RenderBones(source, artwork.source->where)};
  const Figure figure = Figure::Parse(source.ToJson());
  if (const Figure::Clip* clip = figure.FindClip(options.clip)) {
    // A loop's last moment is its first again.
    const int steps = std::max(1, options.frames - (clip->loop ? 0 : 1));
    // With 6 frames a looping clip of 1.2s is shown at 0, 0.2 and so on up to 1.0; one that does
    // not loop has 5 steps and ends at 1.2. A single frame shows the start.
    for (int i = 0; i < options.frames; ++i) {
      exhibit.frames.push_back(
          PosedFrame(artwork.path, figure, *clip, clip->length * i / steps, exhibit.images));
    }
  } else {
    exhibit.frames.push_back(StillFrame(artwork.path, figure, exhibit.images));
    // A missing clip is noted in the label instead of failing the whole sheet.
    if (!options.clip.empty()) exhibit.frames[0].detail = "no clip " + options.clip;
  }
  ShareBounds(kFlipY.MapBounds(source.canvas()), exhibit.frames);
  return exhibit;
}

}  // namespace

float FittedScale(engine::Vec2 size, int cell) {
  // The longer side fills the cell: 400 by 100 in a cell of 200 gives 0.5. A side of 50 would give
  // 4 but stops at 2, and the 1 avoids dividing by zero.
  return std::min(kMaxEnlargement, cell / std::max({size.x, size.y, 1.f}));
}

std::vector<Exhibit> RenderExhibits(const Library& library, const std::vector<Artwork>& artworks,
                                    const SheetOptions& options) {
  std::vector<Exhibit> exhibits(artworks.size());
  // Each call fills its own slot, so the exhibits keep the order of the artworks.
  ForEachArtwork(artworks, [&](size_t i) {
    Element element = Expand(library, artworks[i]);
    // Has to happen before the element is moved into a picture or figure, which would otherwise be
    // rendered at full density.
    LimitDensity(element, options.cell);
    exhibits[i] = artworks[i].isFigure() ? ExhibitFigure(artworks[i], std::move(element), options)
                                         : ExhibitPicture(artworks[i], std::move(element));
  });
  return exhibits;
}

}  // namespace content
