/*
 * Opens the shared dialogs, tips, toasts and the spinner over the loading screen and checks their
 * answers, sizes and closing. The tests open a window, let it settle, tap it and count what is
 * left under gameUI. Confirms answer through a task whose result is read after the tap; notices
 * and message boxes run callbacks, which append to a string so that their order can be checked.
 * Toasts are held by a Ref, which turns false once the node is gone.
 */
#include "app/start_up.h"
#include "framework/dialogs/common_confirm.h"
#include "framework/dialogs/common_tip.h"
#include "framework/dialogs/info_box.h"
#include "framework/dialogs/message_box.h"
#include "framework/dialogs/ok_layer.h"
#include "framework/dialogs/waiting.h"
#include "framework/windows/ui_manager.h"
#include "support/game_test.h"
#include "ui_toolkit/screen/logic_screen.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

constexpr char kLongText[] =
    "发现新版本，更新后可以体验全新的成语接龙和诗词对战。建议您在无线网络下更新，是否现在开始？";

// The dialogs as a player meets them: over the loading screen, by taps.
class Dialogs : public test::GameTest {
 protected:
  // No first screen, so that the loading screen stays under the dialogs.
  Dialogs() {
    StartUpLinks::Instance().showHome = nullptr;
    StartUpLinks::Instance().showFirstLevel = nullptr;
    driver.Wait(1);
  }

  // One child of gameUI is not a window and is taken off the count, so 0 means that everything
  // opened has closed.
  static int OpenWindows() { return Find("gameUI").childCount() - 1; }
  static bool Dimmed() { return root().FindDescendant("GrayBG"); }
  static float TipHeight() { return Find("labelTip").Require<Label>().PreferredHeight(); }
  void Look(const std::string& name) {
    driver.Wait(0.7);
    Snap(name);
  }
};

TEST_F(Dialogs, AConfirmAnswersAtItsNextPollAndCloses) {
  bool callersActionRan = false;
  // The asynchronous form answers through its task, and the onOk passed in is not run.
  const auto asked = CommonConfirm::ShowConfirmAsync(
      {.tip = "当前网络不佳，请检查网络后重试", .onOk = [&] { callersActionRan = true; }});
  Look("confirm");
  EXPECT_TRUE(driver.Sees("提 示") && Dimmed());
  // The panel grows with its text: a label 40 high makes it 370 high.
  EXPECT_EQ(Find("groupAll").size(), (Vec2{500, TipHeight() + 330}));
  driver.Tap("确 认");
  EXPECT_EQ(asked.result(), CommonConfirmState::confirm);
  EXPECT_FALSE(callersActionRan);
  EXPECT_EQ(OpenWindows(), 0);

  const auto declined = CommonConfirm::ShowConfirmAsync({.tip = kLongText,
                                                         .textTitle = "更 新",
                                                         .textBtnConfirm = "重 试",
                                                         .textBtnCancel = "放 弃",
                                                         .textAnchor = TextAnchor::MiddleLeft});
  Look("confirm_long");
  driver.Tap("放 弃");
  EXPECT_EQ(declined.result(), CommonConfirmState::cancel);
}

TEST_F(Dialogs, AConfirmThatStaysAfterOkStillCancelsAndOneThatVanishesNeverAnswers) {
  // With hideOnOk off, OK gives the answer but leaves the window up, so Cancel is still needed to
  // close it.
  const auto asked = CommonConfirm::ShowConfirmAsync({.tip = "重启游戏？", .hideOnOk = false});
  driver.Tap("btnOk");
  EXPECT_EQ(asked.result(), CommonConfirmState::confirm);
  EXPECT_EQ(OpenWindows(), 1);
  driver.Tap("btnCancel");
  EXPECT_EQ(OpenWindows(), 0);

  const auto orphan = CommonConfirm::ShowConfirmAsync({.tip = "还在吗？"});
  driver.Wait(1);
  Find("commonConfirm").Destroy();
  driver.Wait(1);
  // A window destroyed without an answer leaves its task stopped: it no longer waits, yet it has
  // no result to read.
  EXPECT_FALSE(orphan.pending() || orphan.done());

  // The parameter 7 has the wrong type for this dialog; the error is kept in the task and thrown
  // when the result is read.
  const auto wrong = UIManager::ShowUI("Common/commonConfirm", 7);
  driver.Wait(1);
  EXPECT_THROW(wrong.result(), std::bad_any_cast);
}

TEST_F(Dialogs, TipsFitTheirTextAndCloseByTheirButton) {
  // The last number is the height added to the text: a label 40 high gives 300 for the first tip
  // and 340 for the second.
  const std::tuple<void (*)(std::string), const char*, const char*, float> tips[] = {
      {&CommonTip::Show, "tip", "购买成功", 260}, {&CommonTip2::Show, "tip2", kLongText, 300}};
  for (const auto& [show, name, text, margin] : tips) {
    show(text);
    Look(name);
    EXPECT_TRUE(driver.Sees(text));
    EXPECT_FALSE(Dimmed());
    EXPECT_EQ(Find("groupAll").size(), (Vec2{480, TipHeight() + margin}));
    driver.Tap("btnOk");
    EXPECT_EQ(OpenWindows(), 0);
  }
}

TEST_F(Dialogs, ANoticeRunsItsActionsAndClosesAsAsked) {
  std::string ran;
  UIManager::ShowUI("Common/NeedSyncLayer", OkPara{[&] { ran += "ok "; }});
  Look("need_sync");
  EXPECT_TRUE(Dimmed());
  driver.Tap("知道了");
  EXPECT_EQ(OpenWindows(), 0);

  // The false keeps the notice open after OK, so both callbacks get to run: ran goes from "ok " to
  // "ok again " to "ok again cancel".
  Node* stays = UIManager::ShowUISync("Common/NoNextTipLayer",
                                      OkPara{[&] { ran += "again "; }, [&] { ran += "cancel"; }, false});
  Look("no_next_level");
  driver.Tap("知道了");
  ASSERT_EQ(OpenWindows(), 1);
  stays->Require<OkLayer>().OnClickCancel();
  driver.Frames();
  EXPECT_EQ(OpenWindows(), 0);
  EXPECT_EQ(ran, "ok again cancel");
}

TEST_F(Dialogs, TheOneSpinnerSwallowsTouchesAndGoesWithItsScope) {
  CommonTip::Show("购买成功");
  driver.Wait(1);
  Waiting::ShowWaiting();
  // Calls do not add up: after two shows a single hide takes the spinner away, and the button
  // below can be tapped again.
  Waiting::ShowWaiting();
  EXPECT_THROW(driver.Tap("btnOk"), playtest::Failure);
  Waiting::HideWaiting();
  driver.Tap("btnOk");
  EXPECT_EQ(OpenWindows(), 0);

  // Stopping the task destroys the coroutine's locals, so the Scope takes the spinner down long
  // before the 60 seconds are over.
  const TaskHandle request = []() -> Task<> {
    const Waiting::Scope spinner;
    co_await RealDelay(60);
  }();
  Look("waiting");
  EXPECT_TRUE(driver.Sees("请稍候"));
  request.Stop();
  driver.Frames();
  EXPECT_EQ(OpenWindows(), 0);
}

TEST_F(Dialogs, AToastSlidesThroughAndGivesWayToTheNext) {
  const Ref<Node> first = InfoBox::Show("体力不足，休息一下吧", 3, {0, 100})->node();
  EXPECT_EQ(first->size(), (Vec2{340, 85}));
  driver.Frames();
  EXPECT_LT(first->anchoredPosition.y, 70);
  Look("toast");
  // With the 0.7 that Look waits, this is about 3.15 seconds after the toast was asked for. It
  // still rests at 100 then, and is gone some 0.3 seconds later.
  driver.Wait(2.45);
  EXPECT_EQ(first->anchoredPosition.y, 100);
  driver.Wait(0.3);
  EXPECT_FALSE(first);

  // Game time stands still here, so the second toast can go away only if toasts run on a clock
  // that ignores the scale.
  engine().time().scale = 0;
  const Ref<Node> second = InfoBox::Show("二", 3)->node();
  const Ref<Node> third = InfoBox::Show(kLongText, 3)->node();
  EXPECT_EQ(second->sorting->order, 0);
  EXPECT_EQ(third->sorting->order, 1);
  EXPECT_EQ(third->size().x, 700);
  // The second toast was given 3 seconds; it is gone after 0.25 because the third replaced it.
  driver.Wait(0.25);
  EXPECT_FALSE(second);
  Snap("toast_long");
  EXPECT_TRUE(third);
}

// A toast asked for over a dialog's title, or where its slide would cross it, keeps off the title all the
// way through; one asked for clear of it stays where it was asked for.
TEST_F(Dialogs, AToastNeverCoversADialogsTitle) {
  const auto asked = CommonConfirm::ShowConfirmAsync({.tip = "当前网络不佳，请检查网络后重试"});
  Look("confirm_under_toast");
  const Rect title = Find("plaque").worldBounds();
  // The origin lies in the middle of the screen, so the top edge is at half the height: 640 for a
  // height of 1280.
  const float screenTop = static_cast<float>(LogicScreen::height()) / 2;
  const struct {
    const char* where;
    float y;
    bool stays;
  } cases[] = {
      {"on the title", title.center().y, false},
      {"just under it, rising into it", title.min.y - 50, false},
      {"just over it, rising away", title.max.y + 50, false},
      {"far below it", title.min.y - 400, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    const Ref<Node> toast = InfoBox::Show("服务器繁忙，请稍后再试", 1, {0, c.y})->node();
    // Read before a frame has run: at this moment the position is where the toast will rest, not
    // yet the start of its slide.
    const float rest = toast->anchoredPosition.y;
    EXPECT_EQ(rest == c.y, c.stays) << rest;
    // Leaves room for the whole slide, so a toast moved above the title still does not run off the
    // screen.
    EXPECT_LT(toast->worldBounds().max.y + InfoBox::distance, screenTop);
    // The toast is tested first in each round because it disappears during the loop; 200 frames is
    // the limit if it does not.
    for (int frame = 0; toast && frame < 200; ++frame) {
      EXPECT_TRUE(toast->worldBounds().Intersection(title).empty()) << "frame " << frame;
      driver.Frames();
    }
    EXPECT_FALSE(toast) << "it went away";
  }
  driver.Tap("确 认");
  EXPECT_EQ(asked.result(), CommonConfirmState::confirm);
}

TEST_F(Dialogs, AMessageBoxStaysOnTopAndCanBeExclusive) {
  std::string ran;
  MessageBox::ShowYesNo(
      "提 示", kLongText, [&] { ran += "yes "; }, [&] { ran += "no "; }, "更 新")
      ->SetOnlyMsgBox();
  // While an exclusive box is up, a further request opens nothing and returns null.
  EXPECT_EQ(MessageBox::ShowOK("提 示", "second"), nullptr);
  Look("message_box");
  CommonTip::Show("购买成功");
  driver.Wait(1);
  EXPECT_TRUE(driver.Sees("更 新"));
  // The tip was opened later, yet the box lies above it, so the box is answered first and the tip
  // closed after it.
  driver.Tap("否");
  driver.Tap("btnOk");

  MessageBox::ShowOK("存 档", "进度已保存", [&] { ran += "ok"; });
  Look("message_box_ok");
  EXPECT_EQ(Find("msg").size().y, 70);
  EXPECT_FALSE(driver.Sees("否"));
  driver.Tap("b_ok");
  EXPECT_EQ(ran, "no ok");
  EXPECT_EQ(OpenWindows(), 0);
}

}  // namespace
}  // namespace game
