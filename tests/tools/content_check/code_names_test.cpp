/*
 * Checks the search for names in source text that no content file answers to. MissingNames takes a
 * file name, its text and a BuiltContent, and returns one message with file and line for each name
 * it misses. The tests come in pairs: text whose names fit or are no content names must give an
 * empty list, and nearly the same text with "gone" in it must give exact messages in line order.
 * They share the small content made by Content.
 */
#include "content_check/code_names.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace content_check {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The first list holds files, the second clip names. The tests depend on details here: wife_3 and
// chengyu_banner2 are the numbered files that patterns must fit, and Home is a folder with a
// layout, which makes "Home/..." look like a layout's name.
BuiltContent Content() {
  return BuiltContent({"Assets/Res/UI/Home/Home.ui", "Assets/Res/UI/Wifes/wife_3.ui",
                       "Assets/Res/Audios/click.mp3", "Assets/Res/Textures/ui/icon_power.png",
                       "Assets/Res/Textures/story/chengyu_banner2.png", "Assets/Res/UI/Places/chest.figure"},
                      {"idle", "dailyChallenge_1"});
}

TEST(CodeNames, WhatTheContentHoldsPasses) {
  // A name passes if it fits the content in one of several ways: whole, without its folder prefix
  // or extension, with {} in place of a number as in wife_{}.ui, as the beginning of a file name,
  // or as a folder. Other lines pass because they name no content: a path of nodes, a sound filled
  // in by a template, a clip attribute outside an Animator, and a remark.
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

// Names reach the loaders through wrappers, conditions, lists, tables and constants of any name: a literal
// that has a content name's shape is one, and a sound is known by the call or list that takes it.
TEST(CodeNames, NamesInAnyFormThatTheContentLacksAreFound) {
  // These literals come close to being names. groupAll is no folder of the content, and the line
  // with Home/btnOk carries the remark "not content". The "gone" inside Name() belongs to that
  // inner call, not to the sound call around it, and the one after comboSounds shows that a list
  // ends at its closing brace. Chinese text is taken neither for a sound nor for a picture.
  EXPECT_THAT(MissingNames("a.cpp", R"(
    UIManager::ShowUISync("Home/Home", OkPara{});
    constexpr char kFailWindow[] = "UI/Wifes/wife_3";
    const std::string window = "Wifes/wife_" + std::to_string(n);
    Find("groupAll/groupBtn/Text"); Find("Home");
    Find("Home/btnOk");  // not content
    Load("Textures/story/chengyu_banner2.png"); Load("Audios/click"); LOG("{}/{}", a, b);
    PlaySound("click"); Say(kMessageOnly, "boot失败"); LoginRecord::Say("开始登录");
    PlaySoundEffect(won ? "click" : "click", 1, false);
    PlaySoundEffect(Name("gone"), 1);
    std::vector<std::string> comboSounds{"click",
                                         "click"};
    std::string after = "gone";
    {ItemType::Energy, "icon_power"}, {ItemType::Tip, "提示"},
    constexpr char kUi[] = "Assets/Res/Textures/ui/";
    return std::string(kUi) + "icon_power.png";
    return kUi + std::string("gone");
  )",
                           Content()),
              IsEmpty());
  // The same words in a .ui file are left alone, so the file's extension decides which rules
  // apply.
  EXPECT_THAT(MissingNames("a.ui", R"(<node iconName="icon_gone" name="Home/Gone"/>)", Content()), IsEmpty())
      << "a layout's own names are not the code's";
  EXPECT_THAT(
      MissingNames("a.cpp",
                   "UIManager::ShowUISync(\"Home/Gone\", OkPara{});\n"
                   "constexpr char kNeedSync[] = \"Home/Gone\";\n"
                   "constexpr char kChipCard[] = \"UI/Wifes/gone\";\n"
                   "const std::string window = \"Home/Gone_\" + name;\n"
                   "Load(\"Textures/ui/gone.png\");\n"
                   "PlaySound(\"gone\");\n"
                   "PlaySoundEffect(won ? \"click\" : \"gone\", 1);\n"
                   "Say(\"gone\");\n"
                   "std::vector<std::string> comboSounds{\"click\",\n"
                   "                                     \"gone\"};\n"
                   "{ItemType::Wife, \"icon_gone\"},\n"
                   "constexpr char kUi[] = \"Assets/Res/Textures/ui/\";\n"
                   "return std::string(kUi) + \"icon_gone.png\";\n",
                   Content()),
      ElementsAre(
          "a.cpp:1: names the layout \"Home/Gone\", which the content lacks",
          "a.cpp:2: names the layout \"Home/Gone\", which the content lacks",
          "a.cpp:3: names the layout \"UI/Wifes/gone\", which the content lacks",
          "a.cpp:4: names the layout \"Home/Gone_\", which the content lacks",
          "a.cpp:5: names the file \"Textures/ui/gone.png\", which the content lacks",
          "a.cpp:6: names the sound \"gone\", which the content lacks",
          "a.cpp:7: names the sound \"gone\", which the content lacks",
          "a.cpp:8: names the sound \"gone\", which the content lacks",
          "a.cpp:10: names the sound \"gone\", which the content lacks",
          "a.cpp:11: names the picture \"icon_gone\", which the content lacks",
          "a.cpp:13: names the file \"Assets/Res/Textures/ui/icon_gone.png\", which the content lacks"));
}

// A name built around a number must fit some file, whether it starts with a literal or a constant.
TEST(CodeNames, ANameBuiltAroundANumberMustFitAFile) {
  // The number becomes {}, so the constant gives chengyu_banner{}.png, which chengyu_banner2.png
  // fits. The call inside to_string may hold brackets and quotes of its own without ending the
  // name early. Without an ending, wife_ and a number need to match just the beginning of a file.
  // The value of kUnknown is not in the text, so a name built on it cannot be judged and passes.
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
