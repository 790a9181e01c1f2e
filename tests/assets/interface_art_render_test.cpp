// The generated interface art in the running game, drawn through GL on SDL's offscreen driver:
// the workshop's protocol, mastery and livery tabs and the settings console's statistics tab,
// written into the build folder to be looked at (workshop_protocols_1440x900.png,
// workshop_mastery_1440x900.png, workshop_liveries_1440x900.png, settings_stats_1440x900.png), and an
// upgrade draft with the cards' own blueprints (draft_cards_1440x900.png).
#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/store/store.h"
#include "flight/catalogues.h"
#include "flight/flight.h"
#include "progression/meta_tables.h"
#include "ui/settings_menu.h"
#include "ui/touch_controls.h"

namespace {

constexpr int WIDTH = 1440;
constexpr int HEIGHT = 900;

// The frame drawn, top row first, also written to png.
std::vector<uint8_t> draw_frame(Flight& game, const std::string& png) {
  // Long enough for every panel to finish opening.
  for (int frame = 0; frame < 90; ++frame) game.process(1.0 / 60);
  glViewport(0, 0, WIDTH, HEIGHT);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  game.draw(WIDTH, HEIGHT);
  std::vector<uint8_t> rows(size_t(WIDTH) * HEIGHT * 4), image(rows.size());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, WIDTH, HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  for (int y = 0; y < HEIGHT; ++y) {
    std::copy_n(&rows[size_t(HEIGHT - 1 - y) * WIDTH * 4], WIDTH * 4, &image[size_t(y) * WIDTH * 4]);
  }
  EXPECT_TRUE(stbi_write_png(png.c_str(), WIDTH, HEIGHT, 4, image.data(), WIDTH * 4)) << png;
  return image;
}

// The brightest channel value inside a design rectangle (the window is the design canvas's size).
int brightest(const std::vector<uint8_t>& image, const engine::Rect2& rect) {
  int best = 0;
  for (int y = int(rect.y); y < int(rect.y + rect.h); ++y) {
    for (int x = int(rect.x); x < int(rect.x + rect.w); ++x) {
      const uint8_t* p = &image[(size_t(y) * WIDTH + size_t(x)) * 4];
      best = std::max({best, int(p[0]), int(p[1]), int(p[2])});
    }
  }
  return best;
}

class InterfaceArtRender : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::PlatformFlags flags;
    app_ = engine::App::open({.width = WIDTH, .height = HEIGHT, .msaa_samples = 0}, flags);
    unsetenv("SDL_VIDEODRIVER");
    if (!app_->has_window()) GTEST_SKIP() << "no GL window with the offscreen driver";
    engine::set_user_data_dir_for_tests(user_data_);
    game_ = std::make_unique<Flight>(flags, app_->input());
    game_->use_fixed_seed(7);
    game_->start_up();
    game_->attach_display();
    game_->story_prologue_seen = true;
    // Some research done, so the icons show both their lit and their greyed look.
    game_->meta_protocols = {2, 3, 1, 0, 1, 0};
  }
  void TearDown() override {
    game_.reset();
    engine::set_user_data_dir_for_tests({});
    std::filesystem::remove_all(user_data_);
  }

  std::filesystem::path user_data_ = std::filesystem::temp_directory_path() / "rovavedur_interface_art_user";
  std::unique_ptr<engine::App> app_;
  std::unique_ptr<Flight> game_;
};

TEST_F(InterfaceArtRender, WorkshopTabsShowTheirIconsBlueprintAndSwatches) {
  game_->open_workshop();
  ASSERT_TRUE(game_->workshop_open);
  game_->touch_controls->workshop_tab = MetaWorkshop::PROTOCOLS_TAB;
  const std::vector<uint8_t> protocols = draw_frame(*game_, "workshop_protocols_1440x900.png");
  for (int i = 0; i < META_PROTOCOL_COUNT; ++i) {
    const engine::Rect2 card = MetaWorkshop::protocol_card_rect(i);
    // Inside the dark icon well, clear of its outline: only the icon's ink is bright.
    EXPECT_GT(brightest(protocols, {card.x + 22, card.y + 22, 44, 40}), 140) << "protocol " << i;
  }
  game_->touch_controls->workshop_tab = MetaWorkshop::MASTERY_TAB;
  draw_frame(*game_, "workshop_mastery_1440x900.png");
  game_->touch_controls->workshop_tab = MetaWorkshop::LIVERIES_TAB;
  draw_frame(*game_, "workshop_liveries_1440x900.png");
}

TEST_F(InterfaceArtRender, StatisticsTabShowsTheFightersBlueprint) {
  game_->open_settings(SettingsMenu::STATS_TAB);
  const std::vector<uint8_t> stats = draw_frame(*game_, "settings_stats_1440x900.png");
  // The blueprint's pale line art on the dark screen, and the rack's light ceramic well.
  EXPECT_GT(brightest(stats, {484, 292, 250, 110}), 140);
  EXPECT_GT(brightest(stats, {760, 640, 60, 30}), 140);
}

TEST_F(InterfaceArtRender, DraftCardsShowTheirOwnBlueprints) {
  game_->mode = GameMode::Upgrade;
  game_->upgrade_stacks.assign(UPGRADE_COUNT, 0);
  game_->upgrade_options = {Card::ChainConduction, Card::FusionWarhead, Card::FanCannons};
  draw_frame(*game_, "draft_cards_1440x900.png");
}

}  // namespace
