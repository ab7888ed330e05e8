/*
 * Parses figures from JSON text and checks the poses, the drawing order and the errors that come
 * out. One figure is a chain of three bones for transforms, alpha and ordering. The other is
 * generated with one bone and one track, so a sampled key value can be read directly from the
 * bone's x.
 */
#include "engine/animation/figure.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

// The refusal test replaces pieces of this text by exact match, so spacing and first occurrences
// matter to it.
constexpr char kArm[] = R"({"default": "wave",
  "bones": [{"name": "arm", "pivot": [10, 0], "z": 1, "alpha": 0.5},
            {"name": "hand", "parent": 0, "pivot": [20, 0], "alpha": 0},
            {"name": "ring", "parent": 1, "pivot": [0, 0], "z": 1}],
  "clips": [{"name": "wave", "length": 2, "events": [{"at": 2, "name": "end"}, {"at": 1, "name": "half"}],
             "tracks": [{"bone": 0, "rotate": [[0, 0], [2, 90]], "y": [[0, 0], [2, 5]]},
                        {"bone": 1, "sx": [[0, 1], [2, 2]], "alpha": [[0, 0.8]]}]}]})";

// Doubled braces are literal ones for fmt, and the bool prints as a JSON true or false.
Figure Slider(std::string_view keys, bool loop) {
  return Figure::Parse(fmt::format(R"({{"bones": [{{"name": "a", "pivot": [0, 0]}}],
      "clips": [{{"name": "c", "length": 4, "loop": {}, "tracks": [{{"bone": 0, "x": {}}}]}}]}})",
                                   loop, keys));
}

TEST(Figure, ChildrenFollowTheirParentsAboutThePivots) {
  const Figure figure = Figure::Parse(kArm);
  std::vector<BonePose> poses;
  figure.Pose(figure.FindClip("wave"), 2, poses);
  // The hand doubles x about 20, so 25 becomes 30. The arm turns that by 90 degrees about (10, 0),
  // giving (10, 20), and its y track adds 5.
  const Vec2 fingertip = poses[2].transform.Map({25, 0});
  EXPECT_NEAR(fingertip.x, 10, 1e-4);
  EXPECT_NEAR(fingertip.y, 25, 1e-4);
  // The arm's 0.5 times the hand's animated 0.8.
  EXPECT_FLOAT_EQ(poses[2].alpha, 0.4f);

  // Without a clip the bones take their rest pose, and the reused vector must not grow. The hand's
  // own alpha of 0 hides the ring.
  figure.Pose(figure.FindClip("missing"), 2, poses);
  ASSERT_EQ(poses.size(), 3u);
  EXPECT_EQ(poses[2].transform.Map({25, 0}), (Vec2{25, 0}));
  EXPECT_EQ(poses[2].alpha, 0);
}

TEST(Figure, OrdersBonesByDepthAndEventsByTime) {
  const Figure figure = Figure::Parse(kArm);
  // The hand has no z and comes first; arm and ring share z 1 and keep their listed order.
  EXPECT_THAT(figure.drawOrder, ElementsAre(1, 0, 2));
  EXPECT_EQ(figure.clips[0].events[0].name, "half");
}

TEST(Figure, SamplesKeys) {
  // An ease belongs to the key that starts a span. The default is smooth at both ends: a quarter
  // of the way gives 0.15625 of 64, which is 10. Time before the first key holds its value, the
  // later of two keys at one time wins, and a loop of 4 seconds reads second 9 as second 1.
  const struct {
    const char* keys;
    bool loop;
    float seconds, x;
  } cases[] = {
      {"[[0, 0], [4, 64]]", false, 1, 10},
      {R"([[0, 0, "linear"], [4, 64, "step"]])", false, 1, 16},
      {R"([[0, 0, "step"], [2, 64]])", false, 1.99f, 0},
      {R"([[0, 0, "step"], [2, 64]])", false, 2, 64},
      {R"([[0, 0, "in"], [4, 64]])", false, 1, 4},
      {R"([[0, 0, "out"], [4, 64]])", false, 1, 28},
      {R"([[0, 0, "back"], [4, 64]])", false, 2, 69.61f},
      {"[[2, 7], [3, 9]]", false, 1, 7},
      {"[[0, 0], [2, 1], [2, 9], [4, 9]]", false, 2, 9},
      {"[[0, 0], [4, 64]]", false, 5, 64},
      {"[[0, 0], [4, 64]]", true, 9, 10},
  };
  for (const auto& [keys, loop, seconds, x] : cases) {
    const Figure figure = Slider(keys, loop);
    std::vector<BonePose> poses;
    figure.Pose(&figure.clips[0], seconds, poses);
    EXPECT_NEAR(poses[0].transform.origin.x, x, 0.01) << keys << " at " << seconds;
  }
}

TEST(Figure, RefusesWhatIsUnsound) {
  const std::pair<std::string_view, std::string_view> damages[] = {
      {R"("parent": 1)", R"("parent": 2)"},
      {R"("parent": 0)", R"("parent": -2)"},
      {R"("bone": 1)", R"("bone": 3)"},
      {R"("bone": 1)", R"("bone": -1)"},
      {R"("default": "wave")", R"("default": "bow")"},
      {R"("length": 2)", R"("length": -1)"},
      {R"("alpha": 0})", R"("sprite": "no_rect.png"})"},
      {"[10, 0]", "[10]"},
      {"[2, 90]", "[-1, 90]"},
      {"[2, 90]", R"([2, 90, "wobble"])"},
      {"]}]}]}", ""},
  };
  for (const auto& [sound, damaged] : damages) {
    std::string json = kArm;
    // If a piece is no longer found, replace throws out_of_range here, outside the expectation, so
    // a stale entry fails the test.
    json.replace(json.find(sound), sound.size(), damaged);
    EXPECT_THROW(Figure::Parse(json), std::runtime_error) << damaged;
  }
}

}  // namespace
}  // namespace engine
