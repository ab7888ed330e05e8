/*
 * Runs the endless carousel along both axes with nine cards that record the place they were given.
 * Make builds the node and lets Init create the cards; tests then move the content directly or use
 * drags, the wheel and ScrollToItem. Places run on without end in both directions, while the cards
 * behind them repeat every nine. Back turns a distance into a vector for the axis under test, so
 * each test is written once.
 */
#include "ui_toolkit/lists/infinite_scroll.h"

#include "engine/scene/component_registry.h"
#include "support/engine_test.h"

namespace game {
namespace {

struct PlacedCard : ScrollItem {
  void UpdateItem(int count) override { place = count; }
  int place = 0;
};
REGISTER_COMPONENT(PlacedCard);

// Nine cards, with the fifth on the centre at the start.
class Carousel : public test::EngineTest, public testing::WithParamInterface<int> {
 protected:
  void Make(int cardSize = 100, int count = 9) {
    Node& node = Build(fmt::format(R"(
      <node size="800"><Graphic/><ScrollView/><InfiniteScroll direction="{}"/>
        <node name="content" anchor="{}"><node name="itemPrototype" size="{}"><PlacedCard/></node></node>
      </node>)",
                                   GetParam() == 0 ? "horizontal" : "vertical",
                                   GetParam() == 0 ? "left" : "top", cardSize));
    carousel = node.Require<InfiniteScroll>();
    content = node.Find("content");
    cards = carousel->Init<PlacedCard>(count);
  }

  // Towards lower places.
  Vec2 Back(float distance) const { return (GetParam() == 0 ? Vec2{1, 0} : Vec2{0, -1}) * distance; }
  void MoveTo(float position) {
    content->anchoredPosition = Back(position);
    driver.Frames();
  }
  // Of the card that rests on the centre.
  std::optional<int> CenterPlace() const {
    // The cast relies on Init having made every card a PlacedCard.
    const auto* card = static_cast<PlacedCard*>(carousel->currentCenter());
    // The window is centred on the world origin, so a card at rest there has a position of almost
    // zero.
    if (!card || card->node().worldPosition().length() > 0.01f) return std::nullopt;
    return card->place;
  }

  Ref<InfiniteScroll> carousel;
  Ref<Node> content;
  std::vector<Ref<PlacedCard>> cards;
};

INSTANTIATE_TEST_SUITE_P(BothAxes, Carousel, testing::Values(0, 1));

TEST_P(Carousel, RecyclesCardsAtBothEnds) {
  Make();
  // From rest, a card changes ends once the content is past -30 or 70. 2000 moves twenty places
  // within one frame, so recycling has to handle many cards at once.
  for (const auto [position, first] :
       {std::pair{-25, 0}, {-31, 1}, {-29, 0}, {70, 0}, {71, -1}, {2000, -20}, {-950, 10}}) {
    MoveTo(position);
    for (int place = first; const auto& item : carousel->itemList()) {
      EXPECT_EQ(item->node().anchoredPosition, Back(100.f * place));
      // Places below zero wrap too: place -1 belongs to the last card, cards[8].
      EXPECT_EQ(item.get(), cards[ScrollItem::Wrap(place, 9)].get());
      EXPECT_EQ(item->node().Require<PlacedCard>().place, place++) << "at " << position;
    }
  }
}

TEST_P(Carousel, EnlargesAndMarksTheCardNearTheCentre) {
  Make();
  // A card counts as the centre up to 10 units away, so 10.5 is just outside and 10 just inside.
  MoveTo(10.5);
  EXPECT_FALSE(carousel->currentCenter());
  MoveTo(10);
  EXPECT_TRUE(cards[4]->isCenter);
  MoveTo(12);
  EXPECT_NEAR(cards[4]->node().scale.x, 0.969, 0.001);
  MoveTo(100);
  EXPECT_FALSE(cards[4]->isCenter);
  EXPECT_EQ(cards[4]->node().scale.x, 0.9f);
  EXPECT_EQ(cards[3]->node().scale.x, 1.05f);
}

TEST_P(Carousel, SettlesOnACardAfterADragOrTheWheel) {
  Make();
  // The drag covers 630 units, or 6.3 cards, so from place 4 it ends below place 0 and crosses the
  // seam of the ring.
  driver.Drag(Back(-300), Back(330));
  driver.Wait(0.4);
  EXPECT_THAT(CenterPlace(), testing::Optional(testing::Lt(0)));
  const int place = CenterPlace().value();

  Input::Instance().Press({});
  Input::Instance().Move(Back(-130));
  // The long hold removes all speed, and nothing may settle while the finger is down. On release
  // only the distance counts: 1.3 cards come to rest on the next one.
  driver.Wait(8);
  EXPECT_FALSE(carousel->currentCenter());
  Input::Instance().Release(Back(-130));
  driver.Wait(0.4);
  EXPECT_EQ(CenterPlace(), place + 1) << "let go at rest";

  // The notches come faster than a card settles, so each has to count from the card already aimed
  // at: three notches move three places.
  for (int notch = 0; notch < 3; ++notch) {
    Input::Instance().Wheel({}, -1);
    driver.Frames(2);
  }
  driver.Wait(0.4);
  EXPECT_EQ(CenterPlace(), place + 4);
}

TEST_P(Carousel, SpinsAFullTurnOntoTheCardWhateverTheFingerDoes) {
  Make();
  // From place 4 to card 3 is one card back, and a full turn of nine is added: ten cards, or 1000
  // units, ending at place 3 - 9 = -6.
  const Task<> spin = carousel->ScrollToItem(cards[3]);
  driver.Wait(1.7);
  // At 1.8 s the spin is still running, and a drag in the opposite direction must neither stop nor
  // turn it.
  driver.Drag({}, Back(-300), 0.1);
  EXPECT_TRUE(spin.pending()) << "1000 units take two seconds";
  driver.Wait(0.7);
  EXPECT_TRUE(spin.done());
  EXPECT_EQ(carousel->currentCenter(), cards[3].get());
  EXPECT_EQ(CenterPlace(), 3 - 9);
}

TEST_P(Carousel, CentresInAWindowThatHasNoSizeYet) {
  Make();
  MoveTo(30);
  // At scale 0 world positions no longer tell the cards apart, so centring has to work from local
  // ones.
  carousel->node().SetScale(0);
  carousel->AutoCenter(true);
  carousel->node().SetScale(1);
  driver.Frames();
  EXPECT_EQ(CenterPlace(), 4);
}

TEST_P(Carousel, SurvivesHavingNoCardsOrCardsOfNoSize) {
  // No cards leave nothing to centre on, and cards of size 0 give a pitch that must not be divided
  // by.
  for (const auto [size, count] : {std::pair{100, 0}, {0, 3}}) {
    Make(size, count);
    driver.Drag({}, Back(200));
    Input::Instance().Wheel({}, 1);
    driver.Wait(0.5);
    EXPECT_TRUE(std::isfinite(carousel->AutoCenter(true)));
  }
}

}  // namespace
}  // namespace game
