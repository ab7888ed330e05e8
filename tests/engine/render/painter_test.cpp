#include <chrono>
#include <set>
#include <thread>

#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class PainterTest : public test::EngineTest {
 protected:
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
    return std::make_shared<Sprite>(flag.EncodePng(), Vec2{40, 40}, slice);
  }
};

TEST_F(PainterTest, DrawsEachKindOfImage) {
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
  Find("sliced").Require<Image>().sprite = Flag({12, 0, 12, 0});

  const Bitmap picture = engine().Capture();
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
    image.sprite = Sprite::FromPng(filler);
    textures.insert(engine().Paint().batches.at(0).texture);
  }
  EXPECT_LE(textures.size(), 4u) << "a hundred of these would fill seven pages";
  image.sprite = Flag({});
  ExpectPixel(engine().Capture(), {30, 30}, {255, 0, 0});
}

TEST_F(PainterTest, TheAtlasSettlesOnAScreenThatKeepsReturningToMoreThanItUsuallyHolds) {
  auto& image = Build(R"(<node size="100"><Image/></node>)").Require<Image>();
  const std::string filler = Bitmap(500, 500, {255, 255, 255, 255}).EncodePng();
  std::vector<SpritePtr> gallery(36);
  std::ranges::generate(gallery, [&] { return Sprite::FromPng(filler); });
  size_t decoded = 0;
  for (int round = 0; round < 5; ++round) {
    decoded = 0;
    for (const SpritePtr& sprite : gallery) {
      image.sprite = sprite;
      decoded += std::exchange(engine().Paint().batches.at(0).texture->patches, {}).size();
    }
  }
  EXPECT_EQ(decoded, 0u);
}

// The window's frames go on while a large new picture is decoded elsewhere; a capture never leaves one out.
TEST_F(PainterTest, ALargeNewPictureComesOnceDecodedWhileSmallOnesComeAtOnce) {
  Build(R"(<node inset="0"><node name="large" size="600"><Image/></node>
    <node name="small" pos="0 400" size="40"><Image/></node></node>)");
  auto& large = Find("large").Require<Image>();
  large.sprite = Sprite::FromPng(Bitmap(600, 600, {255, 255, 255, 255}).EncodePng());
  Find("small").Require<Image>().sprite = Flag({});
  const auto texturesDrawn = [&] {
    std::set<const Texture*> textures;
    for (const DrawList::Batch& batch : engine().Paint(1, /*waitForPictures=*/false).batches)
      textures.insert(batch.texture);
    return textures.size();
  };
  EXPECT_EQ(texturesDrawn(), 1u) << "the small one, from the atlas";
  EXPECT_TRUE(engine().decodingPictures());
  size_t drawn = 1;
  for (int frame = 0; frame < 500 && drawn == 1; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    drawn = texturesDrawn();
  }
  EXPECT_EQ(drawn, 2u) << "the large one has its own texture";
  EXPECT_FALSE(engine().decodingPictures());

  large.sprite = Sprite::FromPng(Bitmap(600, 600, {0, 0, 255, 255}).EncodePng());
  ExpectPixel(engine().Capture(), {0, 0}, {0, 0, 255});
}

TEST_F(PainterTest, APictureThatGoesWhileDecodedIsNotKept) {
  auto& image = Build(R"(<node size="600"><Image/></node>)").Require<Image>();
  image.sprite = Sprite::FromPng(Bitmap(600, 600, {255, 255, 255, 255}).EncodePng());
  engine().Paint(1, /*waitForPictures=*/false);
  image.sprite = nullptr;
  for (int frame = 0; frame < 500 && engine().decodingPictures(); ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    engine().Paint(1, /*waitForPictures=*/false);
  }
  EXPECT_FALSE(engine().decodingPictures());
}

TEST(Sprite, RefusesDamagedAndOversizedDownloads) {
  const std::string png = Bitmap(8, 6, {1, 2, 3, 4}).EncodePng();
  EXPECT_EQ(Sprite::FromDownload(png)->size(), (Vec2{8, 6}));
  EXPECT_FALSE(Sprite::FromDownload(png.substr(0, 40)));
  EXPECT_FALSE(Sprite::FromDownload("<html>not found</html>"));
  EXPECT_FALSE(Sprite::FromDownload("\xFF\xD8\xFF"));
  EXPECT_FALSE(Sprite::FromDownload(Bitmap(5000, 1).EncodePng()));
}

}  // namespace
}  // namespace engine
