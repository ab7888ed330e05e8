/*
 * Tests the template language of the art sheets in two layers. Evaluated runs Substitute on one
 * text with a small fixed scope, which covers expressions and their faults. Drawn expands a whole
 * sheet and returns its first picture as SVG, which shows how parts, repeats, conditions and ids
 * work together. The SVG is compared as text, so the order of attributes and the form of closing
 * tags count.
 */
#include <gmock/gmock.h>

#include "content_builder/art/picture.h"
#include "content_builder/template/expander.h"
#include "content_builder/template/expression.h"
#include "support/temp_folder.h"

namespace content {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::string Evaluated(std::string_view text) {
  Scope scope;
  scope.Set("w", "200");
  scope.Set("hat", "scarf");
  scope.Set("tone_2", "#000");
  return Substitute(text, scope, Location::Of("sheet.xml", 7));
}

// The SVG of the first picture of a sheet.
std::string Drawn(const std::string& sheet) {
  const test::TempFolder folder;
  folder.Write("a.xml", "<art>" + sheet + "</art>");
  // The shared values lie in another file and still reach the sheet. line uses thin, which is
  // written after it, so the order of the attributes must not matter; it comes to 3.
  folder.Write("z/shared.xml", R"(<art><values line="{thin * 3}" thin="1"/></art>)");
  const Library library(folder.path());
  return Picture::Read(Expand(library, ListArtworks(library).at(0))).svg;
}

TEST(Expression, Evaluates) {
  // Subtraction groups from the left, 10 - 3 - 2 = 5, and angles are in degrees. The text 'none'
  // counts as false. A name can be pieced together, so tone_{1 + 1} reads tone_2. rand gives the
  // same number for the same seed, and the one for 3 lies from 0 up to but not including 1.
  const std::pair<const char*, const char*> cases[] = {
      {"hat_{hat} {w}", "hat_scarf 200"},
      {"{w/4 * (1+2) - -1} {10 - 3 - 2} {7 % 4} {1/3}", "151 5 3 0.33333"},
      {"{sin(30)} {cos(270)} {min(w, 3)} {max(-1, abs(-2))} {floor(-1.5)} {sqrt(9)}", "0.5 0 3 2 -2 3"},
      {"{w > 1}{w < 1}{w >= 200}{w <= 199}{w == 200.0}{w != 200}", "101010"},
      {"{hat == 'scarf' ? 'yes' : 'no'} {!hat} {!'none'}", "yes 0 1"},
      {"{mix(tone_{1 + 1}, #FF8000, 0.5)}", "#804000"},
      {"{rand(1) == rand(1)}{rand(1) == rand(2)}{floor(rand(3))}", "100"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Evaluated(text), expected) << text;
}

TEST(Expression, ReportsFaults) {
  const std::pair<std::string, std::string> cases[] = {
      {"{h}", "unknown value 'h'"},  {"{hat + 1}", "'scarf' is not a number"},
      {"{1/0}", "division by zero"}, {"{tan(1)}", "unknown function"},
      {"{min(1)}", "min() takes 2"}, {"{(1}", "expected ')'"},
      {"{1 2}", "unexpected '2'"},   {"{}", "expected a value"},
      {"{w", "unmatched '{'"},       {"w}", "unmatched '}'"},
      {"{sqrt(-1)}", "the result"},  {"{mix(hat, #fff, 0)}", "'scarf' is not a colour"},
  };
  for (const auto& [text, fault] : cases) {
    EXPECT_THAT([&] { Evaluated(text); }, ThrowsMessage<ContentError>(HasSubstr("sheet.xml:7: " + fault)));
  }
}

TEST(Template, GivenValuesBeatDefaultsWhichBeatSharedOnes) {
  // a was given to outer and beats the defaults of both parts. b comes from the picture and c from
  // outer's default, since inner is drawn inside them. d is worked out from the a in force, hence
  // "passed!". line is 9 inside inner, whose default beats the shared 3, and 3 again in the
  // picture.
  EXPECT_THAT(Drawn(R"x(
    <part name="inner" a="inner" b="inner" c="inner" d="{a}!" line="9"><text>{a} {b} {c} {d} {line}</text></part>
    <part name="outer" a="outer" c="outer"><draw part="inner"/></part>
    <picture name="p" size="9 9" b="picture">
      <draw part="outer" a="passed" opacity="0.5"/><text>{line}</text>
    </picture>)x"),
              HasSubstr(R"(<g opacity="0.5"><text>passed picture outer passed! 9</text></g><text>3</text>)"));
}

TEST(Template, RepeatsAndDrops) {
  // The condition is tested before the other attributes, so a dropped element may hold n="i" or
  // {unknown} without a fault. With hat="none" the part name becomes hat_none, which draws nothing
  // although no such part exists. Counters start at 0, and pairs with i equal to j are left out.
  EXPECT_THAT(Drawn(R"x(
    <picture name="p" size="9 9" hat="none" blank="">
      <repeat n="2" as="i"><repeat n="i" if="0"/><repeat n="3" as="j"><text if="{i != j}">{i}{j}</text></repeat></repeat>
      <draw part="hat_{hat}"/><g if="{hat}" x="{unknown}"/><g if="{blank}"/><g if="false"/><text>end</text>
    </picture>)x"),
              HasSubstr("<g><text>01</text><text>02</text><text>10</text><text>12</text><text>end</text>"));
}

TEST(Template, IdsArePrivateToEachDrawingButCanBePassedDown) {
  // Ids are renamed in order of drawing: the picture's g is n0 and those of the two shaded parts
  // n1 and n2. The url(#g) that shaded passes to dot keeps meaning shaded's own mask, even though
  // it is used before the mask appears and inside another part.
  EXPECT_THAT(Drawn(R"x(
    <part name="dot"><use fill="{fill}"/></part>
    <part name="shaded"><draw part="dot" fill="url(#g)"/><mask id="g"/></part>
    <picture name="p" size="9 9"><mask id="g"/><draw part="shaded"/><draw part="shaded"/><use href="#g"/></picture>)x"),
              HasSubstr(R"x(<mask id="n0"></mask><use fill="url(#n1)"></use><mask id="n1"></mask>)x"
                        R"x(<use fill="url(#n2)"></use><mask id="n2"></mask><use href="#n0">)x"));
}

}  // namespace
}  // namespace content
