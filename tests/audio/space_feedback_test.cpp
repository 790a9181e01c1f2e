// Fly-by and graze feedback: the graze band and its spacing, the side of the mark, the fly-by's
// volume by distance and the whoosh synthesis.
#include "audio/space_feedback.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr double HIT_RADIUS = 0.6;

struct SpaceFeedbackTest : ::testing::Test {
  engine::Mixer mixer{{.open_device = false}};
  SpaceFeedback feedback{&mixer};

  // A round's step straight down the z axis passing the ship at `offset` in x.
  bool step_past(float offset) {
    return feedback.graze({offset, 0.0f, -1.0f}, {offset, 0.0f, 1.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f},
                          HIT_RADIUS);
  }
};

TEST_F(SpaceFeedbackTest, AGrazeIsAStepPassingJustOutsideTheHitRadius) {
  struct Case {
    float offset;
    bool graze;
  };
  // 0.6 and 1.45 as floats sit a hair above the doubles; each edge still falls on its side.
  for (Case c : {Case{0.59f, false}, Case{0.6f, false}, Case{0.61f, true}, Case{1.44f, true}, Case{1.45f, true},
                 Case{1.46f, false}, Case{-1.0f, true}}) {
    feedback.reset();
    EXPECT_EQ(step_past(c.offset), c.graze) << c.offset;
    EXPECT_EQ(feedback.graze_time, c.graze ? 0.18 : 0.0) << c.offset;
  }
}

TEST_F(SpaceFeedbackTest, GrazesCountAtMostOncePerSpacingAndMarkTheirSide) {
  EXPECT_TRUE(step_past(-1.0f));
  EXPECT_EQ(feedback.graze_side, -1.0);
  EXPECT_FALSE(step_past(1.0f)) << "the second round of the same step";
  feedback.tick(0.13);
  EXPECT_TRUE(step_past(1.0f));
  EXPECT_EQ(feedback.graze_side, 1.0);
  EXPECT_NEAR(feedback.graze_time, 0.18, 1e-12);
  feedback.tick(0.2);
  EXPECT_EQ(feedback.graze_time, 0.0);

  feedback.reset();
  // A step that ends exactly in line with the ship, passing it at 1 m to the fore.
  EXPECT_TRUE(feedback.graze({-2.0f, 0.0f, -1.0f}, {0.0f, 0.0f, -1.0f}, {}, {}, HIT_RADIUS));
  EXPECT_EQ(feedback.graze_side, 0.0);
}

TEST_F(SpaceFeedbackTest, AResetClearsTheMarkAndLetsTheNextStepGraze) {
  ASSERT_TRUE(step_past(1.0f));
  feedback.reset();
  EXPECT_EQ(feedback.graze_time, 0.0);
  EXPECT_TRUE(step_past(1.0f));
}

TEST_F(SpaceFeedbackTest, TheFlyByIsQuieterFartherOutAndPlaysOneAtATime) {
  feedback.flyby(7.0);
  EXPECT_TRUE(feedback.flyby_voice.playing());
  EXPECT_FLOAT_EQ(feedback.flyby_voice.volume_db(), -20.0f);
  feedback.flyby(0.0);
  EXPECT_FLOAT_EQ(feedback.flyby_voice.volume_db(), -20.0f) << "silent while one sounds";
  feedback.reset();
  feedback.flyby(15.0);
  EXPECT_FALSE(feedback.flyby_voice.playing()) << "beyond 14 m";
}

TEST_F(SpaceFeedbackTest, WhooshesAreTheSameOnEveryRunAndSilentAtTheirEnds) {
  const engine::AudioStream graze = SpaceFeedback::whoosh(0.16, 2800.0);
  ASSERT_EQ(graze.frame_count(), 3528);
  EXPECT_EQ(SpaceFeedback::whoosh(0.48, 850.0).frame_count(), 10584);
  const engine::AudioStream again = SpaceFeedback::whoosh(0.16, 2800.0);
  EXPECT_TRUE(std::equal(graze.samples(), graze.samples() + 3528, again.samples()));
  EXPECT_EQ(graze.samples()[0], 0);
  EXPECT_FALSE(graze.loops());
}

}  // namespace
