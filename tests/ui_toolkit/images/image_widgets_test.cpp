/*
 * Checks the image widgets against the Fixtures/Widgets screen: remote pictures, picture groups,
 * banners and the tint and grey of buttons. The downloader is replaced by one that stores each
 * request, so a test decides when, in what order and with what picture a download ends. Assertions
 * then read the sprite, tint or effect that the widget left on its graphics.
 */
#include <utility>

#include "engine/ui/button.h"
#include "support/framework_test.h"
#include "ui_toolkit/images/auto_fill_mask.h"
#include "ui_toolkit/images/image_group_ui.h"
#include "ui_toolkit/images/remote_image_ui.h"

namespace game {
namespace {

class ImageWidgets : public test::FrameworkTest {
 protected:
  static SpritePtr Picture(const std::string& name) {
    return engine().resources().Require<Sprite>("Assets/Res/Textures/" + name + ".png");
  }
  static Graphic& GraphicOf(const std::string& name) { return Find(name).Require<Graphic>(); }
  void WireDownloader() {
    RemoteImageUI::SetDownloader(
        [this](RemoteImageUI::Request request) { requests.push_back(std::move(request)); });
  }

  Node& screen = Show("Fixtures/Widgets");
  // Found by name in the screen, so it must be declared after the member that shows it.
  RemoteImageUI& avatar = Find("avatar").Require<RemoteImageUI>();
  std::vector<RemoteImageUI::Request> requests;
};

TEST_F(ImageWidgets, OnlyNewWebAddressesAreDownloaded) {
  avatar.SetUrl("https://a/unwired.png");
  WireDownloader();
  // Only the first http address makes a request: the others have another scheme or are blank, and
  // the last repeats the address already set.
  for (const char* url : {"ftp://a/1.png", " ", "", "http://a/1.png", "http://a/1.png"}) avatar.SetUrl(url);
  EXPECT_EQ(avatar.icon->sprite, avatar.defaultIcon);
  // A blank cache path reaches the downloader as no path at all.
  avatar.cachePath = " ";
  avatar.SetUrl("https://a/2.png");

  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].url, "http://a/1.png");
  EXPECT_EQ(requests[0].cachePath, "head");
  EXPECT_EQ(requests[1].cachePath, std::nullopt);
}

TEST_F(ImageWidgets, OnlyTheLatestAddressShowsItsPicture) {
  WireDownloader();
  avatar.SetUrl("http://a/1.png");
  avatar.SetUrl("http://a/2.png");
  requests[1].done(Picture("ui/medal_2"));
  // The older download ends last, and its picture must not replace the newer one.
  requests[0].done(Picture("ui/medal_1"));
  EXPECT_EQ(avatar.icon->sprite, Picture("ui/medal_2"));

  avatar.SetUrl("http://a/3.png");
  EXPECT_EQ(avatar.icon->sprite, avatar.defaultIcon) << "while loading";
  requests[2].done(nullptr);
  EXPECT_EQ(avatar.icon->sprite, avatar.defaultIcon);

  screen.Destroy();
  driver.Frames();
  // The widget is gone by now, so this late answer must do nothing and must not touch it.
  requests[2].done(Picture("ui/medal_3"));
}

TEST_F(ImageWidgets, APictureFromTheCacheShowsAtOnce) {
  // Here done runs inside SetUrl. If the default icon were set after the downloader is called, it
  // would cover the picture that has just arrived.
  RemoteImageUI::SetDownloader(
      [](const RemoteImageUI::Request& request) { request.done(Picture("ui/medal_1")); });
  avatar.SetUrl("http://a/1.png");
  EXPECT_EQ(avatar.icon->sprite, Picture("ui/medal_1"));
}

TEST_F(ImageWidgets, AGroupShowsTheNearestPictureForABadIndex) {
  ImageGroupUI& medal = Find("medal").Require<ImageGroupUI>();
  medal.SetImage(2);
  EXPECT_EQ(medal.image->sprite, Picture("ui/medal_2"));
  EXPECT_EQ(medal.node().size(), (Vec2{80, 88}));
  EXPECT_FALSE(Logged("imageGroup数组下标越界"));
  // Indices count from one, so 5 falls back to the third picture and 0 to the first. INT_MIN is
  // the edge case: taking 1 from it before limiting the range would overflow.
  for (const auto& [index, name] : {std::pair{5, "ui/medal_3"}, {0, "ui/medal_1"}, {INT_MIN, "ui/medal_1"}}) {
    medal.SetImage(index);
    EXPECT_EQ(medal.image->sprite, Picture(name)) << index;
  }
  EXPECT_TRUE(Logged("imageGroup数组下标越界"));
  // A group with no pictures has no nearest one to show, so building it fails.
  EXPECT_ANY_THROW(Build(R"(<node><Image/><ImageGroupUI image="."/></node>)"));
}

TEST_F(ImageWidgets, ABannerLoadsOnlyWhenSomeOfItShows) {
  AutoFillMask& banner = Find("banner").Require<AutoFillMask>();
  // With all four parts hidden, ChangeImage must load nothing, however long the test waits.
  banner.ShowSelectPart(false, false, false, false);
  banner.ChangeImage(1);
  driver.Wait(1);
  EXPECT_EQ(banner.StoryImage->sprite, nullptr);

  banner.ShowSelectPart(false, false, false, true);
  banner.ChangeImage(1);
  // Two changes in a row: the later one decides the picture, whichever load ends first.
  banner.ChangeImage(2);
  driver.Wait(1);
  ASSERT_NE(banner.StoryImage->sprite, nullptr);
  EXPECT_EQ(banner.StoryImage->sprite->id(), Picture("story/chengyu_banner2")->id());
}

TEST_F(ImageWidgets, APressTintsTheWholeButtonEvenOneThatHidesItself) {
  Node& button = Find("claimBtn");
  // The handler hides the button in the middle of its own click, so the release cannot count on
  // the node staying active to take the tint off.
  button.Require<Button>().onClick.Add(&button, [&] { button.SetActive(false); });
  engine().input().Press(button.worldPosition());
  driver.Frames();
  EXPECT_NE(GraphicOf("claimCaption").tint, kWhite);
  EXPECT_EQ(GraphicOf("claimCaption").tint, GraphicOf("claimBtn").tint);

  engine().input().Release(button.worldPosition());
  driver.Frames();
  ASSERT_FALSE(button.activeSelf());
  button.SetActive(true);
  driver.Frames();
  EXPECT_EQ(GraphicOf("claimCaption").tint, kWhite);
}

TEST_F(ImageWidgets, GreyFollowsWhetherTheControlIsInteractable) {
  // The icon is inactive while the state changes, and must still turn grey and back with its
  // button.
  Find("videoIcon").SetActive(false);
  for (bool interactable : {true, false, true}) {
    Find("videoBtn").Require<Button>().SetInteractable(interactable);
    driver.Frames();
    for (const char* name : {"videoBtn", "videoIcon"}) {
      EXPECT_EQ(GraphicOf(name).effect, interactable ? Effect::None : Effect::Grey) << name;
    }
  }
}

}  // namespace
}  // namespace game
