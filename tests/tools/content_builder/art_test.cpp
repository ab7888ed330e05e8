/*
 * Builds small art sheets and reads the results back, pictures with DecodePng and figures with
 * Figure::Parse. Most tests write a sheet with WriteSheet, call Run and then look up the written
 * files below T, the folder that the sheet's wrapper names. The contact sheet tests skip the build
 * and draw straight from a Library of the source folder. The last test feeds faulty sheets to the
 * build and checks both the complaint and the line it names.
 */
#include "build_fixture.h"
#include "content_builder/art/image.h"
#include "content_builder/preview/contact_sheet.h"
#include "engine/animation/figure.h"

namespace content {
namespace {

using engine::Figure;
using engine::Rect;
using engine::Vec2;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using namespace std::string_literals;

using Art = BuildFixture;

// One rig serves two figures: b changes the hair colour of the head and nothing else, so the other
// parts can be shared. The shadow lies at x=500, outside a canvas that spans x from -50 to 50, so
// it leaves nothing to draw. The gradient has a single red stop, which makes the body plain red
// and its pixels easy to predict.
constexpr char kPeople[] = R"x(
  <rig name="person" canvas="-50 -100 100 100" density="1" default="nod" hair="#00f">
    <linearGradient id="cloth"><stop stop-color="#f00"/></linearGradient>
    <bone name="body" z="1">
      <g transform="translate(0 -40) scale(2)">
        <bone name="head" pivot="0 -5" alpha="0.5" blend="add"><rect x="-5" y="-15" width="10" height="10" fill="{hair}"/></bone>
      </g>
      <bone name="shadow" z="0"><rect width="5" height="5" x="500"/></bone>
      <rect x="-20" y="-40" width="40" height="40" fill="url(#cloth)"/>
    </bone>
    <clip name="nod" length="1">
      <track bone="head" rotate="0:0 1:90" scale="1:2"/><track bone="head" y="0:0:linear 1:10"/>
      <event at="0.5" name="half"/>
    </clip>
  </rig>
  <figure name="a" rig="person" layout="true"/>
  <figure name="b" rig="person" hair="#0f0"/>)x";

TEST_F(Art, PictureHasItsPixelsAndItsSpriteChunk) {
  WriteSheet(
      R"(<picture name="p" size="20 10" slice="1 2 3 4.5" density="2"><rect width="10" height="10" fill="red"/></picture>)");
  Run();
  const std::string png = Asset("T/p.png");
  // A PNG opens with 8 bytes of signature and 25 of header chunk, so the next chunk starts at byte
  // 33. Its length 0x16 is 22: 7 for the key with its closing zero and 15 for the text. The s
  // suffix keeps the zero bytes, at which a plain literal would end.
  EXPECT_EQ(png.substr(33, 30), "\0\0\0\x16tEXtsprite\0"s + "20 10 1 2 3 4.5");
  const Image image = DecodePng(png);
  EXPECT_EQ(std::pair(image.width, image.height), std::pair(40, 20));
  // Density 2 gives two pixels to a unit, so the 10 units of red end after column 19. The numbers
  // in the chunk stay in units.
  EXPECT_EQ(image.Get(19, 0), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(image.Get(20, 0).a, 0);
}

TEST_F(Art, FigureMovesAsDrawnWithYUp) {
  WriteSheet(kPeople);
  Run();
  const Figure figure = Figure::Parse(Asset("T/a.figure"));
  const Figure::Bone& head = figure.bones.at(1);
  // The group maps y to -40 + 2y, so the pivot's -5 lands on -50, which is 50 with y up. The
  // square from -15 to -5 becomes 50 to 70, and a margin of one unit makes that 49 to 71.
  EXPECT_EQ(head.pivot, (Vec2{0, 50}));
  EXPECT_EQ(head.rect, (Rect{{-11, 49}, {11, 71}}));
  EXPECT_TRUE(head.additive);
  // Bones are numbered as the sheet lists them: body 0, head 1, shadow 2. The shadow's z of 0 puts
  // it behind the body, whose z is 1.
  EXPECT_THAT(figure.drawOrder, ElementsAre(2, 0, 1));
  EXPECT_EQ(figure.FindClip(figure.defaultClip)->events.at(0).name, "half");

  std::vector<engine::BonePose> poses;
  figure.Pose(figure.FindClip("nod"), 1, poses);
  // The crown sits 20 above the pivot. Scale 2 makes that 40, and the quarter turn, clockwise as
  // in SVG, lays it to the right. The y track lowers the pivot by 10, from 50 to 40, and the
  // group's scale does not enlarge that step.
  const Vec2 crown = poses[1].transform.Map({0, 70});
  EXPECT_NEAR(crown.x, 40, 1e-4);
  EXPECT_NEAR(crown.y, 40, 1e-4);
  EXPECT_EQ(poses[1].alpha, 0.5);
}

TEST_F(Art, FiguresShareTrimmedParts) {
  WriteSheet(kPeople);
  Run();
  const Figure a = Figure::Parse(Asset("T/a.figure"));
  const Figure b = Figure::Parse(Asset("T/b.figure"));
  EXPECT_EQ(a.bones[0].sprite, b.bones[0].sprite);
  EXPECT_NE(a.bones[1].sprite, b.bones[1].sprite);
  EXPECT_EQ(a.bones[2].sprite, "");
  const Image body = DecodePng(Asset(a.bones[0].sprite));
  // The body is 40 by 40 with a margin pixel on each side, so (1, 1) is the first pixel of the
  // body itself.
  EXPECT_EQ(std::pair(body.width, body.height), std::pair(42, 42));
  EXPECT_EQ(body.Get(1, 1), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(Asset("T/a.ui"),
            "<node name=\"a\" scale=\"100\"><Animator figure=\"T/a\" unit=\"0.01\"/></node>\n");
  EXPECT_FALSE(exists(AssetFile("T/b.ui")));
}

TEST_F(Art, ContactSheetDrawsOnlyWhatMatches) {
  // Expanding the broken picture would fail on its unknown value, so the pattern has to be applied
  // before anything is expanded.
  WriteSheet(kPeople + "<picture name='broken' size='{unknown}'/>"s);
  const Library library(folder_ / "source/art");
  const Image sheet = DrawContactSheet(library, {.pattern = "T/a$", .clip = "nod", .frames = 2, .cell = 100});
  // The two frames stand side by side, so a quarter and three quarters of the width are their
  // centres. The body fills the lowest 40 of the 100 rows, which puts row 95 on it, while row 20
  // is above the resting head, whose top is at 30.
  EXPECT_EQ(sheet.Get(sheet.width / 4, 95), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(sheet.Get(sheet.width * 3 / 4, 95), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(sheet.Get(sheet.width / 4, 20), (Pixel{0xF4, 0xEA, 0xD3, 255}));
  EXPECT_THROW(DrawContactSheet(library, {.pattern = "nothing"}), std::runtime_error);
}

TEST_F(Art, ContactSheetShowsAnEffectThatIsInvisibleAtRest) {
  WriteSheet(R"x(
    <figure name="flash" canvas="0 0 100 100">
      <bone name="light" alpha="0"><rect width="100" height="100" fill="#f00"/></bone>
      <clip name="flash" length="1"><track bone="light" alpha="0:0 0.2:1 0.8:1 1:0"/></clip>
    </figure>)x");
  // The light has alpha 0 at both ends of its clip and 1 from 0.2 to 0.8. No clip or frame is
  // asked for here, so red appears just when the sheet itself picks a moment in between.
  const Image sheet = DrawContactSheet(Library(folder_ / "source/art"), {.pattern = "flash", .cell = 100});
  EXPECT_EQ(sheet.Get(sheet.width / 2, 50), (Pixel{255, 0, 0, 255}));
}

TEST_F(Art, FaultsNameTheirLine) {
  const auto picture = [](const std::string& body) {
    return "<picture name='p' size='9 9'>\n" + body + "\n</picture>";
  };
  const auto figure = [](const std::string& body) {
    return "<figure name='f' canvas='0 0 9 9'><bone name='b'/>\n" + body + "\n</figure>";
  };
  const auto clip = [&](const std::string& body) {
    return figure("<clip name='c' length='1'>" + body + "</clip>");
  };
  const std::pair<std::string, std::string> cases[] = {
      {picture("<rect x=1/>"), "malformed XML"},
      {picture("<rect x='1' x='2'/>"), "'x' is given twice"},
      {picture("<rectangle/>"), "<rectangle> cannot be drawn"},
      {picture("<text>字\U0010FFFD</text>"), "the font lacks '\U0010FFFD'"},
      {picture("<draw part='hat'/>"), "unknown part 'hat'"},
      {picture("<rect fill='url(#g)'/>"), "unknown id 'g'"},
      {picture("<repeat n='2' index='i'/>"), "no attribute 'index'"},
      {"\n<part name='x'><rect x='{w}'/></part>\n" + picture("<draw part='x'/>"), "sheet.xml:3: in T/p"},
      {"\n<part name='x'><draw part='x'/></part>" + picture("<draw part='x'/>"), "draws itself"},
      {"<part name='x'/>\n<part name='x'/>", "already defined"},
      {"\n<values a='{b}' b='{a}'/>", "unknown value 'b'"},
      {"\n<picture name='p' size='9'/>", "must be 2 numbers"},
      {"\n<picture name='p' size='9 9' slice='5 0 5 0'/>", "do not fit"},
      {"\n<picture name='../../p' size='9 9'/>", "not a path below"},
      {"<picture name='p' size='9 9'/>\n<picture name='p' size='8 8'/>", "T/p.png is already written"},
      {"\n<figure name='f' rig='r'/>", "unknown rig 'r'"},
      {"\n<figure name='f' canvas='0 0 9 9' default='idle'><bone name='b'/></figure>", "default clip 'idle'"},
      {figure("<bone name='b'/>"), "already a bone 'b'"},
      {figure("<bone name='c' pivto='0 0'/>"), "no attribute 'pivto'"},
      {figure("<rect/>"), "must be inside a bone"},
      {clip("<track bone='arm' x='0:0'/>"), "unknown bone 'arm'"},
      {clip("<track bone='b' rotation='0:0'/>"), "no attribute 'rotation'"},
      {clip("<track bone='b' x='0:0 1::2'/>"), "malformed key '1::2'"},
      {clip("<track bone='b' x='0:0:wobble'/>"), "unknown ease"},
      {clip("<track bone='b' x='1:0 0:0'/>"), "earlier than"},
      {clip("<event at='2' name='late'/>"), "outside its clip"},
  };
  for (const auto& [sheet, fault] : cases) {
    WriteSheet(sheet);
    EXPECT_THAT([&] { Run(); },
                ThrowsMessage<ContentError>(AllOf(HasSubstr("sheet.xml:2: "), HasSubstr(fault))))
        << sheet;
  }
}

}  // namespace
}  // namespace content
