// Wins stage 1 on SDL's offscreen driver with Mesa and writes the stage-clear sequence and the
// start of stage 2 into the build folder: clear_flyout.png (the fighter past the close-up planet
// under the letterbox, the first turn typing), clear_choice.png (the last turn with the two keys),
// stage2_banner.png (the chapter banner) and stage2_radio.png (the first radio message). Look at
// them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flight/flight.h"
#include "tests/support/offscreen_flight.h"
#include "tests/support/window_capture.h"

namespace {

constexpr int WIDTH = 1440, HEIGHT = 900;

struct Region {
  int x0, y0, x1, y1;
};

// Frames of `seconds` each (the simulation takes at most 0.04 s of each), then the picture,
// written to `png`.
std::vector<uint8_t> capture(engine::App& app, Flight& game, int frames, double seconds, const std::string& png) {
  for (int frame = 0; frame < frames; ++frame) app.run_frame(game, seconds);
  game.draw(WIDTH, HEIGHT);
  std::vector<uint8_t> picture = read_window_rgba(WIDTH, HEIGHT);
  EXPECT_TRUE(write_rgba_png(png, WIDTH, HEIGHT, picture)) << png;
  return picture;
}

// Pixels of a region brighter than a mid grey: a lit planet, a banner, text.
int bright_pixels(const std::vector<uint8_t>& picture, const Region& region) {
  int bright = 0;
  for (int y = region.y0; y < region.y1; ++y) {
    for (int x = region.x0; x < region.x1; ++x) {
      const uint8_t* pixel = &picture[(size_t(y) * WIDTH + size_t(x)) * 4];
      bright += pixel[0] + pixel[1] + pixel[2] > 300;
    }
  }
  return bright;
}

TEST(ClearSequenceRender, AWonStageFliesOutTalksAndOpensTheNextWithItsBannerAndRadio) {
  engine::PlatformFlags flags;
  OffscreenWindow window("rovavedur_clear_render", WIDTH, HEIGHT, flags);
  if (!window.has_window()) GTEST_SKIP() << "no GL window with the offscreen driver";
  engine::App& app = window.app();

  Flight game(flags, app.input());
  game.attach_display();
  game.start_up();
  game.start_at_stage(1);
  game.upgrades_pending = 0;
  game.mode = GameMode::Play;
  game.finish(true);
  ASSERT_TRUE(game.clear_active);

  // The cinematic shows between the letterbox bars: the planet and the fighter are lit there.
  const Region cinematic{0, 90, WIDTH, 740};
  const std::vector<uint8_t> flyout = capture(app, game, 30, 1.0 / 30.0, "clear_flyout.png");
  EXPECT_GT(bright_pixels(flyout, cinematic), WIDTH * 650 / 200);
  EXPECT_EQ(game.clear_dialogue_step, 0);

  game.skip_clear_dialogue_to_choice();
  const std::vector<uint8_t> choice = capture(app, game, 10, 1.0, "clear_choice.png");
  EXPECT_GT(bright_pixels(choice, cinematic), WIDTH * 590 / 200);
  EXPECT_GT(bright_pixels(choice, {304, 808, 1146, 854}), 400);  // the two choice keys

  game.advance_clear_dialogue();  // continue, on the focused key
  ASSERT_EQ(game.stage, 2);
  while (game.mode == GameMode::Upgrade) game.choose_upgrade(0);
  ASSERT_EQ(game.mode, GameMode::Play);
  const std::vector<uint8_t> banner = capture(app, game, 12, 0.04, "stage2_banner.png");
  EXPECT_GT(bright_pixels(banner, {458, 298, 982, 406}), 600);

  const std::vector<uint8_t> radio = capture(app, game, 75, 0.04, "stage2_radio.png");
  ASSERT_TRUE(game.story_radio_active);
  EXPECT_GT(bright_pixels(radio, {36, 192, 518, 260}), 300);
}

}  // namespace
