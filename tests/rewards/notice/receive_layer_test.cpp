/*
 * Builds a small notice on the shared receive window and checks what the base does for it. The
 * argument of ShowUI arrives as a record through UpdateInfo, the texts and picture are filled in
 * from it, and the parts then appear one after another. The tests also cover closing by the button
 * and an argument of the wrong type.
 */
#include "rewards/notice/receive_layer.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/image.h"
#include "framework/assets/assets_manager.h"
#include "framework/windows/ui_manager.h"
#include "support/window_test.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {

// The smallest notice built on the base: it keeps the record that it was given.
class CountNotice : public ReceiveLayer {
 public:
  // The base fills in the window first. The optional stays empty until this has run, which tells
  // "never called" from "called with an empty record".
  void UpdateInfo(const ReceiveData& data) override {
    ReceiveLayer::UpdateInfo(data);
    given = data;
  }
  std::optional<ReceiveData> given;
};

// Makes the component known by name, so that the layout below can use it as a tag.
REGISTER_COMPONENT(CountNotice);

namespace {

// The component sits on the outer node and the shared layout is included beneath it, where the
// lookups of its parts reach.
constexpr char kNotice[] = R"(<node inset="0"><CountNotice/><include layout="Rewards/ReceiveLayer"/></node>)";

class ReceiveLayerTest : public test::WindowTest {
 protected:
  Node& Open(std::any args) {
    Node& window = Build(kNotice, gameUI());
    UIManager::ShowUI(Ref(window), std::move(args));
    return window;
  }
  static bool Shown(Node& window, const std::string& part) {
    return window.FindDescendant(part)->activeInHierarchy();
  }
};

TEST_F(ReceiveLayerTest, TheTitleComesInFirstThenTheContentTheTitleTextAndTheButton) {
  const SpritePtr picture = AssetsManager::Load<Sprite>("Assets/Res/Textures/ui/title_success.png");
  ASSERT_TRUE(picture);
  Node& window = Open(ReceiveData{.Title_ = "获得体力", .TitleImg = picture, .count = 5});
  const CountNotice& notice = window.Require<CountNotice>();
  ASSERT_TRUE(notice.given);
  EXPECT_EQ(notice.given->count, 5) << "the record reaches the window built on the base";
  EXPECT_EQ(window.FindDescendant("TitleText")->Require<TextEx>().text(), "获得体力");
  EXPECT_EQ(window.FindDescendant("ConfirmText")->Require<TextEx>().text(), "好的");
  EXPECT_EQ(window.FindDescendant("TitleImage")->Require<Image>().sprite, picture);
  EXPECT_NE(window.FindDescendant("GrayBG"), nullptr);

  // Times count from the opening, and each flag says whether the part is visible by then.
  struct Step {
    double at;
    bool content, titleText, button;
  };
  double now = 0;
  for (const Step& step : {Step{0.05, false, false, false}, Step{0.15, true, false, false},
                           Step{0.23, true, true, false}, Step{0.3, true, true, true}}) {
    // Waits only for the difference to the step before: 0.05, then 0.10, 0.08 and 0.07 seconds.
    driver.Wait(step.at - now);
    now = step.at;
    EXPECT_EQ(Shown(window, "Content"), step.content) << step.at;
    EXPECT_EQ(Shown(window, "TitleText"), step.titleText) << step.at;
    EXPECT_EQ(Shown(window, "ConfirmBtn"), step.button) << step.at;
  }
  driver.Wait(1);
  for (const char* part : {"Title_", "Content", "TitleText", "ConfirmBtn"})
    EXPECT_EQ(window.FindDescendant(part)->scale, Vec2(1, 1)) << part;
  Snap("receive_notice");

  // The reference turns false once the node is destroyed, so the closing can be checked without
  // touching a node that is gone.
  const Ref<Node> open(window);
  driver.Tap("好的");
  driver.Frames(2);
  EXPECT_FALSE(open) << "the confirm button closes it";
}

TEST_F(ReceiveLayerTest, AnArgumentThatIsNoRecordCountsAsNone) {
  // A string in place of the record: the update still runs, with a default record, and the title
  // stays empty.
  Node& window = Open(std::string("体力"));
  const CountNotice& notice = window.Require<CountNotice>();
  ASSERT_TRUE(notice.given);
  EXPECT_EQ(notice.given->Title_, "");
  EXPECT_EQ(window.FindDescendant("TitleText")->Require<TextEx>().text(), "");
}

}  // namespace
}  // namespace game
