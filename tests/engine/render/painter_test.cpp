/*
 * Checks what the painter draws and how it manages decoded pictures. Tests of appearance compare
 * pixels from Capture, which waits for pictures. Tests of caching look at the draw lists from
 * Paint, whose batches name a texture and whose textures list the pixel patches waiting to be
 * uploaded. When Paint is told not to wait, pictures still being decoded are left out, so those
 * tests paint repeatedly until decodingPictures turns false or what they wait for appears. Shrunk,
 * Sprite::FromDownload and PictureIsWhole are tested directly, without an engine.
 */
#include <chrono>
#include <set>
#include <thread>

#include "engine/core/utf.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class PainterTest : public test::EngineTest {
 protected:
  // World coordinates have their origin in the middle of the picture and y upwards, while rows
  // count downwards. World (-70, 510) is therefore column 250, row 58. Each channel may be off by
  // 2 to allow for rounding in blending and filtering.
  static void ExpectPixel(const Bitmap& picture, Vec2 world, std::array<int, 3> rgb) {
    const Pixel pixel = picture.at(static_cast<int>(320 + world.x), static_cast<int>(568 - world.y));
    EXPECT_THAT((std::array<int, 3>{pixel.r - rgb[0], pixel.g - rgb[1], pixel.b - rgb[2]}),
                testing::Each(testing::AllOf(testing::Ge(-2), testing::Le(2))))
        << "at " << world.x << ", " << world.y;
  }

  // 40 by 40: red above, green below, and blue in the leftmost ten.
  static SpritePtr Flag(Insets slice) {
    Bitmap flag(40, 40);
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x)
        flag.at(x, y) = x < 10   ? Pixel{0, 0, 255, 255}
                        : y < 20 ? Pixel{255, 0, 0, 255}
                                 : Pixel{0, 255, 0, 255};
    }
    // Encoded rather than handed over as pixels, so that drawing it goes through decoding as real
    // art does.
    return std::make_shared<Sprite>(flag.EncodePng(), Vec2{40, 40}, slice);
  }
};

TEST_F(PainterTest, DrawsEachKindOfImage) {
  // The black backdrop makes a place where nothing was drawn read as zero. Images that get no
  // sprite below are drawn as plain white.
  Build(R"(<node inset="0"><Image color="black"/>
    <node name="plain" pos="0 500" size="200 40"><Image/></node>
    <node name="sliced" pos="0 400" size="200 40"><Image/></node>
    <node name="grey" pos="0 300" size="200 40"><Image effect="grey"/></node>
    <node name="solid" pos="0 200" size="200 40"><Image effect="oneColor" color="#FF8000"/></node>
    <node name="bar" pos="0 100" size="200 40"><Image fill="fromRight" fillAmount="0.25"/></node>
    <node name="pie" size="100"><Image fill="clockwise" fillAmount="0.375"/></node>
    <node pos="0 -100" alpha="0.5"><node size="40" alpha="0.5"><Image/></node></node>
    <node pos="0 -200" size="40"><Image color="#800000"/><node size="40"><Image color="#404040" additive="true"/></node></node>
    <node pos="0 -300" size="40" clip="true"><node size="200"><Image/></node></node>
  </node>)");
  for (const char* name : {"plain", "grey", "solid", "bar", "pie"})
    Find(name).Require<Image>().sprite = Flag({});
  // Slicing keeps the outer 12 columns at their own width. At x = -70, 30 units from the left
  // edge, the plain flag shows its column 30 * 40 / 200 = 6, which is blue, while the sliced one
  // is already in its stretched middle, which is red.
  Find("sliced").Require<Image>().sprite = Flag({12, 0, 12, 0});

  const Bitmap picture = engine().Capture();
  // Some of the sums: grey turns red into 0.299 * 255 = 76. The bar fills a quarter from the
  // right, x from 50 to 100, so 45 is empty and 55 is not. The pie covers 0.375 * 360 = 135
  // degrees clockwise from the top: (40, -10) lies at about 104 degrees and is drawn, (10, -40) at
  // about 166 and is not. Nested alphas multiply, 0.5 * 0.5 * 255 = 64. Adding #404040 to #800000
  // gives 192, 64, 64. The clip of 40 units ends at x = 20.
  const std::pair<Vec2, std::array<int, 3>> expected[] = {
      {{-70, 510}, {0, 0, 255}},     {{50, 510}, {255, 0, 0}},  {{50, 490}, {0, 255, 0}},
      {{-95, 410}, {0, 0, 255}},     {{-70, 410}, {255, 0, 0}}, {{50, 310}, {76, 76, 76}},
      {{50, 210}, {255, 128, 0}},    {{45, 110}, {0, 0, 0}},    {{55, 110}, {255, 0, 0}},
      {{30, 30}, {255, 0, 0}},       {{40, -10}, {0, 255, 0}},  {{10, -40}, {0, 0, 0}},
      {{-30, 30}, {0, 0, 0}},        {{0, -100}, {64, 64, 64}}, {{0, -200}, {192, 64, 64}},
      {{15, -300}, {255, 255, 255}}, {{25, -300}, {0, 0, 0}}};
  for (const auto& [at, rgb] : expected) ExpectPixel(picture, at, rgb);
}

TEST_F(PainterTest, TheAtlasStartsOverWhenFullAndStillDrawsRight) {
  auto& image = Build(R"(<node size="100"><Image/></node>)").Require<Image>();
  const std::string filler = Bitmap(500, 500, {255, 255, 255, 255}).EncodePng();
  std::set<const Texture*> textures;
  for (int i = 0; i < 100; ++i) {
    // A new sprite each time, even though the bytes are the same, so the atlas has to take in
    // another picture on each pass.
    image.sprite = Sprite::FromPng(filler);
    textures.insert(engine().Paint().batches.at(0).texture);
  }
  EXPECT_LE(textures.size(), 4u) << "a hundred of these would fill seven pages";
  // After the atlas has been reused, a newly packed picture must still be sampled from its own
  // place.
  image.sprite = Flag({});
  ExpectPixel(engine().Capture(), {30, 30}, {255, 0, 0});
}

TEST_F(PainterTest, TheAtlasSettlesOnAScreenThatKeepsReturningToMoreThanItUsuallyHolds) {
  auto& image = Build(R"(<node size="100"><Image/></node>)").Require<Image>();
  const std::string filler = Bitmap(500, 500, {255, 255, 255, 255}).EncodePng();
  // Going by the seven pages for a hundred in the test above, 36 of these need three. The gallery
  // keeps the sprites alive, so later rounds ask for the same pictures again.
  std::vector<SpritePtr> gallery(36);
  std::ranges::generate(gallery, [&] { return Sprite::FromPng(filler); });
  size_t decoded = 0;
  for (int round = 0; round < 5; ++round) {
    decoded = 0;
    for (const SpritePtr& sprite : gallery) {
      image.sprite = sprite;
      // Patches are the pixels waiting to be uploaded. Taking them out after each frame means that
      // a picture is counted once, when it was decoded for that frame.
      decoded += std::exchange(engine().Paint().batches.at(0).texture->patches, {}).size();
    }
  }
  // The count restarts each round, so this looks at the fifth alone: earlier rounds may decode
  // again while the atlas finds its size.
  EXPECT_EQ(decoded, 0u);
}

// The window's frames go on while a large new picture is decoded elsewhere; a capture never leaves one out.
TEST_F(PainterTest, ALargeNewPictureComesOnceDecodedWhileSmallOnesComeAtOnce) {
  Build(R"(<node inset="0"><node name="large" size="600"><Image/></node>
    <node name="small" pos="0 400" size="40"><Image/></node></node>)");
  auto& large = Find("large").Require<Image>();
  large.sprite = Sprite::FromPng(Bitmap(600, 600, {255, 255, 255, 255}).EncodePng());
  Find("small").Require<Image>().sprite = Flag({});
  // Counts distinct textures in one frame that does not wait. A picture still being decoded adds
  // no batch, so the count rises when it arrives.
  const auto texturesDrawn = [&] {
    std::set<const Texture*> textures;
    for (const DrawList::Batch& batch : engine().Paint(1, /*waitForPictures=*/false).batches)
      textures.insert(batch.texture);
    return textures.size();
  };
  EXPECT_EQ(texturesDrawn(), 1u) << "the small one, from the atlas";
  EXPECT_TRUE(engine().decodingPictures());
  size_t drawn = 1;
  // Decoding takes an unknown time, so frames are painted until the picture shows, with a limit of
  // 500 so that a picture that never comes fails the test instead of hanging it.
  for (int frame = 0; frame < 500 && drawn == 1; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    drawn = texturesDrawn();
  }
  EXPECT_EQ(drawn, 2u) << "the large one has its own texture";
  EXPECT_FALSE(engine().decodingPictures());

  // Another large picture, not decoded yet. The capture has to wait for it and must not leave it
  // out or show the white one.
  large.sprite = Sprite::FromPng(Bitmap(600, 600, {0, 0, 255, 255}).EncodePng());
  ExpectPixel(engine().Capture(), {0, 0}, {0, 0, 255});
}

// What a picture costs to decode goes with its pixels: art far larger than the little it is drawn at is
// decoded off the game's thread like a large picture, and still comes sharp and right.
TEST_F(PainterTest, ASmallPictureOfManyPixelsIsDecodedOffTheGamesThread) {
  Build(R"(<node inset="0"><node name="icon" size="40"><Image/></node></node>)");
  Bitmap art(600, 600, {0, 0, 255, 255});
  // 360,000 pixels of art for a node of 40 by 40 units: a choice by drawn size alone would decode
  // it on the spot.
  Find("icon").Require<Image>().sprite = std::make_shared<Sprite>(art.EncodePng(), Vec2{40, 40}, Insets{});
  const auto drawn = [&] { return !engine().Paint(1, /*waitForPictures=*/false).batches.empty(); };
  EXPECT_FALSE(drawn()) << "not decoded in the frame that first draws it";
  EXPECT_TRUE(engine().decodingPictures());
  bool came = false;
  for (int frame = 0; frame < 500 && !came; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    came = drawn();
  }
  EXPECT_TRUE(came);
  ExpectPixel(engine().Capture(), {0, 0}, {0, 0, 255});
  // Close to the corner of the node, which reaches 20 units from its centre, so the picture has to
  // cover the whole node and not just its middle.
  ExpectPixel(engine().Capture(), {19, -19}, {0, 0, 255});
}

// Far more new glyphs than one frame rasterises: the window's frames bring them in over a few, and a capture
// has them all at once.
TEST_F(PainterTest, ManyNewGlyphsComeOverAFewFramesButACaptureHasThemAll) {
  auto& label = Build(R"(<node size="600 1100"><Label fontSize="90"/></node>)").Require<Label>();
  std::u32string text;
  // Steps of 37 leave gaps between the characters. Adding one to each of them later gives sixty
  // that are new to the atlas again.
  for (char32_t character = U'一'; text.size() < 60; character += 37) text += character;
  const auto glyphsDrawn = [&](bool waitForPictures) {
    // A glyph is one quad of four vertices, and the label is the only thing drawn.
    return engine().Paint(1, waitForPictures).vertices.size() / 4;
  };
  label.SetText(ToUtf8(text));
  const size_t all = label.mesh().size();
  // Guards the comparison below: if the label dropped or wrapped away a character, the number of
  // glyphs to wait for would be wrong.
  ASSERT_EQ(all, text.size());
  size_t drawn = glyphsDrawn(false);
  EXPECT_LT(drawn, all);
  EXPECT_TRUE(engine().decodingPictures());
  int frames = 1;
  for (; frames < 500 && drawn < all; ++frames) drawn = glyphsDrawn(false);
  EXPECT_EQ(drawn, all);
  EXPECT_GT(frames, 1);
  EXPECT_FALSE(engine().decodingPictures());

  for (char32_t& character : text) ++character;
  label.SetText(ToUtf8(text));
  // None of the shifted characters has been drawn before, so this single waiting frame must
  // rasterise sixty of them.
  EXPECT_EQ(glyphsDrawn(true), all);
}

TEST_F(PainterTest, APictureThatGoesWhileDecodedIsNotKept) {
  auto& image = Build(R"(<node size="600"><Image/></node>)").Require<Image>();
  image.sprite = Sprite::FromPng(Bitmap(600, 600, {255, 255, 255, 255}).EncodePng());
  // Starts the decoding. The sprite is then dropped before the result can be used, and the painter
  // must neither wait for it forever nor go on reporting work.
  engine().Paint(1, /*waitForPictures=*/false);
  image.sprite = nullptr;
  for (int frame = 0; frame < 500 && engine().decodingPictures(); ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    engine().Paint(1, /*waitForPictures=*/false);
  }
  EXPECT_FALSE(engine().decodingPictures());
}

// Art has more pixels than a small window shows: it is decoded at the window's size until a drawing needs
// more.
TEST_F(PainterTest, PicturesAreKeptAtThePixelsThatTheirDrawingShows) {
  auto& node = Build(R"(<node><Image/></node>)");
  auto& image = node.Require<Image>();
  // One drawing and the width its decoded copy should have. artSide is in pixels and drawn is in
  // units. pixels leaves out the border that the atlas adds.
  struct Case {
    const char* what;
    int artSide;
    Vec2 drawn;
    float scale;
    float pixelsPerUnit;
    Insets slice;
    int pixels;
  };
  // The copy follows the size in units times the window's pixels per unit, up to what the art has:
  // 40 * 2 = 80 on the finer window. A node scaled down to half still gets 40, so that growing
  // back needs no new copy. The nine-slice is 400 wide but gets 40, because stretching its middle
  // calls for no finer corners.
  const Case cases[] = {
      {"as large as its size, on a window of one pixel a unit", 80, {40, 40}, 1, 1, {}, 40},
      {"so for a node scaled down", 80, {40, 40}, 0.5f, 1, {}, 40},
      {"a little larger, in a step up", 80, {50, 50}, 1, 1, {}, 50},
      {"on a window twice as fine", 80, {40, 40}, 1, 2, {}, 80},
      {"a stretched nine-slice, by its node's scale", 80, {400, 40}, 1, 1, {10, 10, 10, 10}, 40},
      {"a large one, in a texture of its own", 1200, {600, 600}, 1, 1, {}, 600},
      {"art that has no more pixels than shown", 40, {40, 40}, 1, 1, {}, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new sprite for each case, so that no copy from an earlier case is reused. The large art is
    // given 40 * 15 = 600 units, the rest 40.
    image.sprite = std::make_shared<Sprite>(Bitmap(c.artSide, c.artSide, {9, 9, 9, 255}).EncodePng(),
                                            Vec2{40, 40} * (c.artSide > 600 ? 15 : 1), c.slice);
    node.SetSize(c.drawn);
    node.SetScale(c.scale);
    const Texture* texture = engine().Paint(c.pixelsPerUnit).batches.at(0).texture;
    ASSERT_FALSE(texture->patches.empty());
    // Packed pictures carry a border of one pixel.
    const int border = texture->width == texture->patches.back().pixels.width ? 0 : 2;
    // A texture exactly as wide as its patch belongs to that picture alone and has no border. In
    // the atlas the patch is two pixels wider, 42 for a copy of 40.
    EXPECT_EQ(texture->patches.back().pixels.width, c.pixels + border);
  }
}

// Follows one picture through growing scales. At 1.1 it would need 660 pixels and stays at 600. At
// 1.5 it would need 900 and is decoded again, at the full 1200 of the art. Going back to scale 1
// keeps the larger copy, so a node that pulses does not decode over and over.
TEST_F(PainterTest, APictureDrawnLargerThanItsCopyIsDecodedAgainWithRoomToGrow) {
  auto& node = Build(R"(<node size="600"><Image/></node>)");
  const auto art = [] {
    return std::make_shared<Sprite>(Bitmap(1200, 1200, {9, 9, 9, 255}).EncodePng(), Vec2{600, 600}, Insets{});
  };
  node.Require<Image>().sprite = art();
  const Texture* shrunk = engine().Paint().batches.at(0).texture;
  ASSERT_EQ(shrunk->width, 600);
  node.SetScale(1.1f);
  EXPECT_EQ(engine().Paint().batches.at(0).texture->width, 600) << "a little softness is allowed";
  node.SetScale(1.5f);
  const Texture* sharp = engine().Paint().batches.at(0).texture;
  // The texture object is kept and refilled. Draw lists hold plain pointers to it, so a
  // replacement would leave those of the previous frame pointing at the old one.
  EXPECT_EQ(sharp, shrunk) << "what the frame drew before points at the new copy";
  EXPECT_EQ(sharp->width, 1200);
  // Only the new pixels are waiting for upload. The patch of the smaller copy has been replaced,
  // not queued ahead of it.
  EXPECT_EQ(sharp->patches.size(), 1u);
  node.SetScale(1);
  EXPECT_EQ(engine().Paint().batches.at(0).texture->width, 1200) << "and it is not shrunk again";

  // A window that grows from half the size gets a copy a little finer than it needs, not the whole art.
  node.SetSize({1200, 1200});
  node.Require<Image>().sprite =
      std::make_shared<Sprite>(Bitmap(2400, 2400, {9, 9, 9, 255}).EncodePng(), Vec2{1200, 1200}, Insets{});
  EXPECT_EQ(engine().Paint(0.5f).batches.at(0).texture->width, 600);
  // 1200 pixels are needed now, and the copy gets a quarter more, 1500 of the 2400 that the art
  // has.
  EXPECT_EQ(engine().Paint(1).batches.at(0).texture->width, 1500);
}

TEST_F(PainterTest, AShrunkPictureStillDrawsItsColours) {
  Build(R"(<node inset="0"><Image color="black"/>
    <node name="flag" size="40"><Image/></node></node>)");
  Bitmap fine(80, 80);
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 80; ++x) fine.at(x, y) = x < 20 ? Pixel{0, 0, 255, 255} : Pixel{255, 0, 0, 255};
  // The art has two pixels per unit, so it is halved on decoding. Its 20 blue columns become the
  // left 10 units, from x = -20 to -10.
  Find("flag").Require<Image>().sprite = std::make_shared<Sprite>(fine.EncodePng(), Vec2{40, 40}, Insets{});
  const Bitmap picture = engine().Capture();
  ExpectPixel(picture, {-15, 0}, {0, 0, 255});
  ExpectPixel(picture, {15, 0}, {255, 0, 0});
}

TEST(Bitmap, ShrinksByAveragingWhatEachPixelCovers) {
  Bitmap row(3, 2);
  for (int x = 0; x < 3; ++x) row.at(x, 0) = row.at(x, 1) = {static_cast<uint8_t>(90 * x), 0, 0, 255};
  // Each new pixel covers one and a half old ones, whose reds are 0, 90 and 180. The first is (0 +
  // 90 / 2) / 1.5 = 30 and the second (90 / 2 + 180) / 1.5 = 150.
  const Bitmap two = Shrunk(row, 2, 1);
  ASSERT_EQ(two.width, 2);
  ASSERT_EQ(two.height, 1);
  EXPECT_EQ(two.at(0, 0), (Pixel{30, 0, 0, 255}));
  EXPECT_EQ(two.at(1, 0), (Pixel{150, 0, 0, 255}));

  Bitmap checks(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) checks.at(x, y) = (x + y) % 2 ? Pixel{200, 100, 0, 200} : Pixel{};
  // Each block of two by two holds two coloured pixels and two empty ones, so all four channels
  // come out at half. Colour is averaged just like alpha, without weighting by it.
  const Bitmap halves = Shrunk(checks, 2, 2);
  EXPECT_THAT(halves.pixels, testing::Each(Pixel{100, 50, 0, 100}));
  EXPECT_EQ(Shrunk(checks, 8, 8).pixels, checks.pixels) << "it never grows a picture";
}

TEST(Sprite, RefusesDamagedAndOversizedDownloads) {
  const std::string png = Bitmap(8, 6, {1, 2, 3, 4}).EncodePng();
  EXPECT_EQ(Sprite::FromDownload(png)->size(), (Vec2{8, 6}));
  EXPECT_FALSE(Sprite::FromDownload(png.substr(0, 40)));
  EXPECT_FALSE(Sprite::FromDownload("<html>not found</html>"));
  EXPECT_FALSE(Sprite::FromDownload("\xFF\xD8\xFF"));
  // Few bytes but 5000 pixels wide: the limit is on the picture's dimensions, not on the length of
  // the download.
  EXPECT_FALSE(Sprite::FromDownload(Bitmap(5000, 1).EncodePng()));
  std::string flipped = png;
  flipped[flipped.size() / 2] = static_cast<char>(~flipped[flipped.size() / 2]);
  EXPECT_FALSE(Sprite::FromDownload(flipped)) << "a byte changed in transit fails its chunk's checksum";
  // The end chunk of a PNG is 12 bytes: an empty length, the type and a checksum.
  EXPECT_FALSE(Sprite::FromDownload(png.substr(0, png.size() - 12))) << "no end chunk";
}

// The structure alone: a start, a frame of 3 x 2, a scan whose coded data holds a stuffed byte and a restart,
// and the end.
TEST(Sprite, TakesAJpegOnlyWhenItsSegmentsRunToTheEnd) {
  using namespace std::string_literals;
  // Marker, then a length of 11 that counts itself, 8 bits a sample, height 2 before width 3, and
  // one component.
  const std::string frame = "\xFF\xC0\x00\x0B\x08\x00\x02\x00\x03\x01\x01\x11\x00"s;
  const std::string scan = "\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00"s + "\x12\xFF\x00\x34\xFF\xD0\x56"s;
  // "ab" is a literal of its own because hex escapes take as many digits as follow: "\x04ab" would
  // be read as a single character.
  const std::string jpeg = "\xFF\xD8"s + "\xFF\xE0\x00\x04"s + "ab"s + frame + scan + "\xFF\xD9"s;
  ASSERT_TRUE(PictureIsWhole(jpeg));
  // The scan comes without the tables needed to decode it, so the size must have been read from
  // the frame header.
  EXPECT_EQ(Sprite::FromDownload(jpeg)->size(), (Vec2{3, 2}));
  // The file is 40 bytes long. The cuts fall inside the end marker, inside the restart marker, one
  // byte before the frame header ends, and right after the first segment.
  for (const size_t cut : {jpeg.size() - 1, jpeg.size() - 4, size_t{20}, size_t{8}})
    EXPECT_FALSE(PictureIsWhole(jpeg.substr(0, cut))) << "cut at " << cut;
  std::string overlong = jpeg;
  overlong[5] = '\x7F';  // the first segment's length runs past the end
  EXPECT_FALSE(PictureIsWhole(overlong));
}

}  // namespace
}  // namespace engine
