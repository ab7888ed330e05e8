/*
 * Renders the art library into the build's output: a PNG for a picture, and for a figure a .figure
 * file, the images of its bones and, on request, a .ui layout. Run first expands the artworks into
 * slots by index, then renders each distinct bone drawing once, then writes. Figures come after
 * their parts because they need the sprite names and boxes that rendering yields. Finished images
 * go through the context's cache.
 */
#include "content_builder/art/art_step.h"

#include <optional>
#include <sstream>
#include <stdexcept>

#include "content_builder/art/figure_source.h"
#include "content_builder/art/picture.h"
#include "content_builder/core/parallel.h"
#include "content_builder/core/process.h"
#include "content_builder/core/text.h"
#include "content_builder/template/expander.h"
#include "engine/io/digest.h"

namespace content {
namespace {

// Raise this when the same SVG should give another image than the cached one.
constexpr int kRecipeVersion = 2;
// Sixteen hex digits keep 64 bits of the hash.
constexpr size_t kPartNameDigits = 16;

// The drawing of a bone, which many figures may share.
struct Part {
  // The first artwork that uses the drawing, for messages and for the written file.
  Location where;
  std::string sprite;  // Empty if nothing of it shows.
  std::string png;
  PixelBox box;
};

// Flat colours look the same from a palette, while gradients and blurs would show bands.
std::string Pack(const Image& image, std::string_view svg, std::string_view spriteNote) {
  // "Gradient" matches both linearGradient and radialGradient.
  const bool flat = svg.find("Gradient") == svg.npos && svg.find("<filter") == svg.npos;
  const std::string png = EncodePng(image);
  return WithSpriteNote(flat ? WithPalette(png) : png, spriteNote);
}

class ArtStep {
 public:
  explicit ArtStep(Context& context) : context_(context), library_(context.source() / "art") {}

  void Run() {
    ForEachArtwork(artworks_, [this](size_t i) { Read(i); });
    RenderParts();
    for (size_t i = 0; i < artworks_.size(); ++i) {
      const Artwork& artwork = artworks_[i];
      if (std::optional<FigureSource>& figure = figures_[i]; artwork.isFigure()) {
        if (!figure) throw std::logic_error(artwork.path + " was not read as a figure");
        WriteFigure(artwork, *figure);
      } else {
        context_.Write(artwork.path + ".png", std::move(pictures_[i]), artwork.source->where);
      }
    }
  }

 private:
  // Writes nothing but slot i, so calls for different artworks do not touch the same element.
  void Read(size_t i) {
    Element element = Expand(library_, artworks_[i]);
    if (artworks_[i].isFigure()) {
      figures_[i].emplace(std::move(element));
    } else {
      pictures_[i] = RenderPicture(Picture::Read(std::move(element)), artworks_[i].source->where);
    }
  }

  std::string RenderPicture(const Picture& picture, const Location& where) const {
    // The sprite note is part of the key because it ends up inside the PNG: the same SVG with
    // another note is another file.
    return context_.cache().Get(recipe_ + "picture " + picture.sprite, picture.svg, [&] {
      return Pack(Rasterize(picture.svg, where), picture.svg, picture.sprite);
    });
  }

  void RenderParts() {
    const auto distinct = GatherParts();
    ParallelFor(distinct.size(), [&](size_t i) { RenderPart(distinct[i]->first, distinct[i]->second); });
    // Different SVGs can come out as identical PNGs and so share a name; this map writes such a
    // file once. Moving the bytes out is fine here, as WriteFigure needs just the sprite and the
    // box.
    std::map<std::string, Part*> files;
    for (auto& [svg, part] : parts_) {
      if (!part.sprite.empty()) files[part.sprite] = &part;
    }
    for (const auto& [sprite, part] : files) context_.Write(sprite, std::move(part->png), part->where);
  }

  using Parts = std::map<std::string_view, Part>;

  // The map's keys are views into the strings held by `figures_`, so the figures must all be read
  // before this and stay in place afterwards. Map iterators survive later insertions, which keeps
  // the collected ones valid.
  std::vector<Parts::iterator> GatherParts() {
    std::vector<Parts::iterator> distinct;
    for (size_t i = 0; i < artworks_.size(); ++i) {
      const std::optional<FigureSource>& figure = figures_[i];
      if (!figure) continue;
      for (const std::string& svg : figure->drawings()) {
        const auto [part, added] = parts_.emplace(svg, Part{artworks_[i].source->where});
        // An empty drawing gets an entry, so that WriteFigure finds it, but is not rendered and
        // keeps an empty sprite.
        if (added && !svg.empty()) distinct.push_back(part);
      }
    }
    return distinct;
  }

  void RenderPart(std::string_view svg, Part& part) const {
    const std::string kept =
        context_.cache().Get(recipe_ + "part", svg, [&] { return BoxAndPng(svg, part.where); });
    // Only the first newline separates box from image; the PNG's own bytes may contain more. "3 5
    // 40 20" before it means a box 40 by 20 at 3, 5.
    const size_t lineEnd = kept.find('\n');
    std::istringstream(kept.substr(0, lineEnd)) >> part.box.left >> part.box.top >> part.box.width >>
        part.box.height;
    part.png = kept.substr(lineEnd + 1);
    // Nothing visible was drawn; the empty sprite makes the later steps skip this part.
    if (part.png.empty()) return;
    // Naming a part by its content lets equal images share one file.
    part.sprite = fmt::format("Figures/parts/{}.png", engine::Sha256Hex(part.png).substr(0, kPartNameDigits));
  }

  // The trimmed box on a line of its own, then the image within it.
  static std::string BoxAndPng(std::string_view svg, const Location& where) {
    const Image whole = Rasterize(svg, where);
    const PixelBox box = whole.TrimmedBox();
    const Image image = whole.Cropped(box);
    // The bone's rectangle gives a part its size, so one file serves at any density.
    const std::string sprite = fmt::format("{} {} 0 0 0 0", box.width, box.height);
    return fmt::format("{} {} {} {}\n", box.left, box.top, box.width, box.height) +
           (image.pixels.empty() ? "" : Pack(image, svg, sprite));
  }

  void WriteFigure(const Artwork& artwork, FigureSource& figure) const {
    for (size_t bone = 0; bone < figure.drawings().size(); ++bone) {
      const Part& part = parts_.at(figure.drawings()[bone]);
      if (!part.sprite.empty()) figure.SetSprite(bone, part.sprite, part.box);
    }
    context_.Write(artwork.path + ".figure", figure.ToJson(), artwork.source->where);
    if (figure.wantsLayout())
      context_.Write(artwork.path + ".ui", LayoutFor(artwork.path), artwork.source->where);
  }

  static std::string LayoutFor(const std::filesystem::path& figure) {
    // The scale of 100 and the unit of 0.01 cancel out.
    return fmt::format("<node name=\"{}\" scale=\"100\"><Animator figure=\"{}\" unit=\"0.01\"/></node>\n",
                       EscapeXml(figure.filename().string()), EscapeXml(figure.string()));
  }

  Context& context_;
  const Library library_;
  // Including the converter's version keeps images from another version of it out of the results.
  const std::string recipe_ =
      fmt::format("art {} {}", kRecipeVersion, RunProgram({"rsvg-convert", "--version"}));
  const std::vector<Artwork> artworks_ = ListArtworks(library_);
  // Members are initialised in the order of declaration: the library before the list of artworks,
  // and that before the vectors sized by it.
  std::vector<std::string> pictures_{artworks_.size()};                 // By artwork.
  std::vector<std::optional<FigureSource>> figures_{artworks_.size()};  // By artwork.
  Parts parts_;                                                         // By drawing.
};

}  // namespace

void BuildArt(Context& context) { ArtStep(context).Run(); }

}  // namespace content
