#include "content_check/code_names.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace content_check {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

BuiltContent Content() {
  return BuiltContent(
      {"Assets/Res/UI/Home/Home.ui", "Assets/Res/UI/Wifes/wife_3.ui", "Assets/Res/Audios/click.mp3",
       "Assets/Res/Textures/ui/icon_power.png", "Assets/Res/Textures/story/chengyu_banner2.png"},
      {"idle", "dailyChallenge_1"});
}

TEST(CodeNames, WhatTheContentHoldsPasses) {
  EXPECT_THAT(MissingNames("a.cpp", R"(
    static constexpr char kPath[] = "Home/Home";
    static constexpr const char* UIPATH = "Home/Home";
    static constexpr char kLayout[] = "UI/Home/Home";
    co_await UIManager::ShowUI("Home/Home");
    constexpr char kHeroPath[] = "Home/Home";
    constexpr char kNormalTextPath[] = "groupAll/groupBtn/Text";
    constexpr char kPicture[] = "Assets/Res/Textures/ui/icon_power.png";
    Load("Assets/Res/UI/Wifes/wife_{}.ui");
    Load("Assets/Res/Textures/story/chengyu_banner");
    Load("Assets/Res/Textures/ui/");
    PlaySoundEffect("click", 1, false);
    <button sound="click"/> <button sound="{sound}"/>
    animator->Play("idle", 1);
    <Animator figure="UI/Places/chest" clip="idle"/> <node clip="true"/>
    title->Play("dailyChallenge_" + std::to_string(day), 1);
    // Play("gone") is a remark.
  )",
                           Content()),
              IsEmpty());
}

TEST(CodeNames, EachKindOfNameThatTheContentLacksIsFoundOnItsLine) {
  EXPECT_THAT(
      MissingNames("a.cpp",
                   "static constexpr char UIPATH[] = \"Home/Gone\";\n"
                   "ShowUI(\"Shop/Gone\");\n"
                   "constexpr char kHeroPath[] = \"Home/Gone\";\n"
                   "Load(\"Assets/Res/Textures/ui/gone.png\");\n"
                   "Load(\"Assets/Res/UI/Gone/item_{}.ui\");\n"
                   "Load(\"Assets/Res/Audios/gone/\");\n"
                   "PlayMusic(\"gone\");\n"
                   "<button sound=\"gone\"/>\n"
                   "ani->Play(\"gone\", 1);\n"
                   "ani->Play(\"gone_\" + n);\n"
                   "<Animator figure=\"UI/Places/chest\" clip=\"gone\"/>\n",
                   Content()),
      ElementsAre("a.cpp:1: names the layout \"Home/Gone\", which the content lacks",
                  "a.cpp:2: names the layout \"Shop/Gone\", which the content lacks",
                  "a.cpp:3: names the layout \"Home/Gone\", which the content lacks",
                  "a.cpp:4: names the file \"Assets/Res/Textures/ui/gone.png\", which the content lacks",
                  "a.cpp:5: names the file \"Assets/Res/UI/Gone/item_{}.ui\", which the content lacks",
                  "a.cpp:6: names the file \"Assets/Res/Audios/gone/\", which the content lacks",
                  "a.cpp:7: names the sound \"gone\", which the content lacks",
                  "a.cpp:8: names the sound \"gone\", which the content lacks",
                  "a.cpp:9: names the clip \"gone\", which the content lacks",
                  "a.cpp:10: names the clip \"gone_\", which the content lacks",
                  "a.cpp:11: names the clip \"gone\", which the content lacks"));
}

// A name built around a number must fit some file, whether it starts with a literal or a constant.
TEST(CodeNames, ANameBuiltAroundANumberMustFitAFile) {
  EXPECT_THAT(MissingNames("a.cpp", R"(
    constexpr char kBanner[] = "Assets/Res/Textures/story/chengyu_banner";
    Load(kBanner + std::to_string(sid) + ".png");
    Load("Assets/Res/Textures/story/chengyu_banner" + std::to_string(cell.Sid("x")) + ".png");
    Load("Assets/Res/UI/Wifes/wife_" + std::to_string(id));
    Load(kUnknown + std::to_string(id) + ".gone");
  )",
                           Content()),
              IsEmpty());
  EXPECT_THAT(
      MissingNames("a.cpp",
                   "constexpr char kBanner[] = \"Assets/Res/Textures/story/chengyu_banner\";\n"
                   "Load(kBanner + std::to_string(sid) + \".jpg\");\n"
                   "Load(\"Assets/Res/Textures/ui/icon_\" + std::to_string(Power(\"x\")) + \".svg\");\n"
                   "Load(\"Assets/Res/UI/Wifes/\" + std::to_string(id) + \".png\");\n",
                   Content()),
      ElementsAre("a.cpp:2: names the file \"Assets/Res/Textures/story/chengyu_banner{}.jpg\", which the "
                  "content lacks",
                  "a.cpp:3: names the file \"Assets/Res/Textures/ui/icon_{}.svg\", which the content lacks",
                  "a.cpp:4: names the file \"Assets/Res/UI/Wifes/{}.png\", which the content lacks"));
}

}  // namespace
}  // namespace content_check
