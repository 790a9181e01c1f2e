// Draws the overlay and a sheet of the ceramic skin through the GL backend on SDL's offscreen
// driver, and writes PNGs into the build folder to be looked at: hud_1440x900.png,
// hud_touch_2560x1080.png, ceramic_skin_sheet.png, the flight header with its banners
// (flight_boss_1440x900.png, flight_bounty_1440x900.png), the upgrade draft (draft_first_1440x900.png,
// draft_level_up_1440x900.png), the pause deck (pause_armed_1440x900.png), and the running game's hangar over its 3D
// scene (game_hangar_1440x900.png, game_hangar_touch_2560x1080.png).
#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/canvas/canvas_renderer.h"
#include "flight/catalogues.h"
#include "flight/flight.h"
#include "tests/support/scratch_data_folder.h"
#include "ui/ceramic_ui.h"
#include "ui/hud.h"

namespace {

struct Frame {
  std::vector<uint8_t> rgba;  // top row first
  int width = 0;

  const uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// A dark stand-in for the 3D scene under the overlay.
void clear_frame(int width, int height) {
  glViewport(0, 0, width, height);
  glClearColor(0.08f, 0.09f, 0.11f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
}

// Reads back the framebuffer and writes it to png.
Frame read_frame(int width, int height, const std::string& png) {
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  std::vector<uint8_t> rows(static_cast<size_t>(width) * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  Frame frame{std::vector<uint8_t>(rows.size()), width};
  for (int y = 0; y < height; ++y) {
    std::copy_n(&rows[static_cast<size_t>(height - 1 - y) * width * 4], width * 4,
                &frame.rgba[static_cast<size_t>(y) * width * 4]);
  }
  EXPECT_TRUE(stbi_write_png(png.c_str(), width, height, 4, frame.rgba.data(), width * 4)) << png;
  return frame;
}

// Every box, crest and lamp of the kit with the text helpers, on a 1440 x 900 sheet.
void draw_skin_sheet(engine::Canvas& canvas) {
  CeramicUI::ensure_loaded();
  canvas.rect({0, 0, 1440, 900}, engine::rgb_hex(0x2a2e34));
  canvas.nine_slice(CeramicUI::style_deck, {40, 40, 1360, 820});
  struct Sample {
    const engine::NineSlice* box;
    const char* label;
  };
  const Sample samples[] = {
      {&CeramicUI::style_header, "header"},
      {&CeramicUI::style_well, "well"},
      {&CeramicUI::style_tray, "tray"},
      {&CeramicUI::style_plaque_flush, "plaque"},
      {&CeramicUI::style_plaque_obsidian, "obsidian"},
      {&CeramicUI::style_oled, "OLED"},
      {&CeramicUI::style_oled_badge, "badge"},
      {&CeramicUI::style_groove, "groove"},
      {&CeramicUI::style_key_white, "白键"},
      {&CeramicUI::style_key_white_hover, "悬停"},
      {&CeramicUI::style_key_dark, "深色键"},
      {&CeramicUI::style_latch, "latch"},
  };
  for (size_t i = 0; i < std::size(samples); ++i) {
    const engine::Rect2 r{100.0f + static_cast<float>(i % 4) * 320.0f, 110.0f + static_cast<float>(i / 4) * 110.0f, 260,
                          64};
    canvas.nine_slice(*samples[i].box, r);
    const bool dark = samples[i].box == &CeramicUI::style_key_dark || samples[i].box == &CeramicUI::style_oled ||
                      samples[i].box == &CeramicUI::style_plaque_obsidian ||
                      samples[i].box == &CeramicUI::style_oled_badge;
    CeramicUI::draw_centered(canvas, CeramicUI::font_semi, samples[i].label, r.position() + r.size() * 0.5f, 16,
                             dark ? engine::rgb_hex(0xf4f2ec) : engine::rgb_hex(0x1a1d22));
  }
  for (int tier = 0; tier < 5; ++tier) {
    const float x = 100.0f + tier * 250.0f;
    canvas.nine_slice(CeramicUI::card_shell(tier, tier % 2 == 1), {x, 470, 200, 260});
    if (const engine::Texture* crest = CeramicUI::card_crest(tier)) canvas.texture_rect(*crest, {x + 70, 500, 60, 60});
    canvas.nine_slice(CeramicUI::card_tray(tier), {x + 20, 640, 160, 60});
    canvas.nine_slice(CeramicUI::card_key_idle(tier), {x + 30, 650, 140, 40});
    CeramicUI::draw_centered(canvas, CeramicUI::font_num, std::string("TIER ") + std::to_string(tier), {x + 100, 600},
                             20, engine::rgb_hex(0x3e434b));
    CeramicUI::molded_seam_h_tier(canvas, x + 16, x + 184, 625, tier == 2 || tier == 4, tier == 3);
  }
  for (int i = 0; i < 6; ++i) CeramicUI::draw_led(canvas, {120.0f + i * 40.0f, 790}, i % 2 == 0);
  CeramicUI::draw_screw(canvas, {420, 790});
  CeramicUI::molded_seam_h(canvas, 460, 900, 790);
  CeramicUI::draw_left_vc(canvas, CeramicUI::font_bold, "澜钺 ROVAVEDUR 07:42", 920, 790, 22,
                          engine::rgb_hex(0xd63e22));
}

// One window for the whole suite: the kit's images, uploaded once, belong to its GL context.
class HudRender : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::PlatformFlags flags;
    app = engine::App::open({.width = 2560, .height = 1080, .msaa_samples = 0}, flags).release();
    unsetenv("SDL_VIDEODRIVER");
    if (app->has_window()) renderer = engine::CanvasRenderer::create().release();
  }

  void SetUp() override {
    if (!app->has_window()) GTEST_SKIP() << "no GL window with the offscreen driver";
    ASSERT_NE(renderer, nullptr) << "canvas shaders missing or not compiling";
  }

  // One redraw of the overlay over the stand-in scene, read back into png.
  static Frame present_overlay(Hud& hud, int width, int height, const char* png) {
    hud.queue_redraw();
    clear_frame(width, height);
    hud.present(width, height, renderer);
    return read_frame(width, height, png);
  }

  static inline engine::App* app = nullptr;
  static inline engine::CanvasRenderer* renderer = nullptr;
};

TEST_F(HudRender, SkinSheet) {
  engine::Canvas canvas;
  draw_skin_sheet(canvas);
  for (const auto& record : canvas.records()) {
    if (record.kind == engine::CanvasRecordKind::NineSlice || record.kind == engine::CanvasRecordKind::Texture) {
      EXPECT_NE(record.texture, nullptr) << "a required skin image did not load";
    }
  }
  clear_frame(1440, 900);
  renderer->draw(canvas, 1440, 900);
  const Frame frame = read_frame(1440, 900, "ceramic_skin_sheet.png");
  // The deck shell is light ceramic, not the dark sheet behind it.
  EXPECT_GT(frame.at(720, 440)[0], 150);
}

TEST_F(HudRender, OverlayAtDesktopAndTouchWindowSizes) {
  struct Case {
    bool touch;
    int width, height;
    const char* png;
  };
  for (const Case c : {Case{false, 1440, 900, "hud_1440x900.png"}, Case{true, 2560, 1080, "hud_touch_2560x1080.png"}}) {
    engine::PlatformFlags game_flags;
    game_flags.touch_preview = c.touch;
    Flight game(game_flags, app->input());
    Hud hud(game);
    const Frame frame = present_overlay(hud, c.width, c.height, c.png);
    // The gear key sits 88 units in from the visible right edge, at the window's edge with touch
    // controls and at the canvas edge without.
    const engine::Rect2 key = hud.settings_button_rect();
    const glm::vec2 center = hud.design_canvas().to_window(key.position() + key.size() * 0.5f + glm::vec2(0, 14));
    EXPECT_GT(frame.at(static_cast<int>(center.x), static_cast<int>(center.y))[0], 150) << c.png;
  }
}

// The flight header over a boss fight and over a bounty cruiser with a resonance banner.
TEST_F(HudRender, FlightHeaderAndBanners) {
  struct Case {
    void (*arrange)(Flight&);
    const char* png;
  };
  const Case cases[] = {
      {[](Flight& g) {
         g.boss_spawned = true;
         g.boss_phase = 2;
         g.boss_health = 640.0;
         g.boss_max = 1000.0;
         g.boss_exposure = 2.4;
         g.boss_hit_notice = "装甲命中 · 32%伤害";
         g.boss_hit_notice_time = 0.2;
       },
       "flight_boss_1440x900.png"},
      {[](Flight& g) {
         g.bounty_active = true;
         g.bounty_hp = 700.0;
         g.bounty_max_hp = 900.0;
         g.bounty_pods_alive = 1;
         g.bounty_timer = 18.4;
         g.resonance_banner_title = "连锁共振";
         g.resonance_banner_sub = "弹幕分裂 +2 · 穿透 +1";
         g.resonance_banner_time = 3.0;
       },
       "flight_bounty_1440x900.png"},
  };
  for (const Case& c : cases) {
    Flight game(engine::PlatformFlags{}, app->input());
    game.mode = GameMode::Play;
    game.score = 48210;
    game.run_time = 131.0;
    game.upgrade_xp = 9.0;
    game.notice = "维修补给 / 装甲 +20";
    game.notice_time = 2.0;
    c.arrange(game);
    Hud hud(game);
    const Frame frame = present_overlay(hud, 1440, 900, c.png);
    // The first cell of the experience bar is lit.
    EXPECT_GT(frame.at(432, 100)[0], 150) << c.png;
  }
}

// The upgrade draft: the first draft of a run, and a level-up draft with a gamepad focus on a
// gold card whose resonance partner is installed.
TEST_F(HudRender, UpgradeDraft) {
  struct Case {
    void (*arrange)(Flight&);
    const char* png;
  };
  const Case cases[] = {
      {[](Flight& g) {
         g.upgrade_options = {Card::ArcLaser, Card::MissileRack, Card::FanCannons};
       },
       "draft_first_1440x900.png"},
      {[](Flight& g) {
         g.evolution_route = "bullets";
         g.upgrade_options = {Card::ClosedCircuit, Card::FissionRounds, Card::PiercingRounds};
         g.upgrade_stacks[size_t(Card::SmartRicochet)] = 1;
         g.bombs = 0;
         g.clock = 1.3;
         g.set_gamepad_active(true);
         g.upgrade_focus_index = 1;
       },
       "draft_level_up_1440x900.png"},
  };
  for (const Case& c : cases) {
    Flight game(engine::PlatformFlags{}, app->input());
    game.mode = GameMode::Upgrade;
    game.upgrade_stacks.assign(UPGRADE_COUNT, 0);
    game.stage = 2;
    c.arrange(game);
    Hud hud(game);
    const Frame frame = present_overlay(hud, 1440, 900, c.png);
    // The header plate is light ceramic over the dark scrim.
    EXPECT_GT(frame.at(700, 72)[0], 150) << c.png;
    EXPECT_LT(frame.at(60, 450)[0], 40) << c.png;
  }
}

// The pause deck over the frozen flight HUD: restart armed, the gamepad's focus on the home key.
TEST_F(HudRender, PauseDeck) {
  Flight game(engine::PlatformFlags{}, app->input());
  game.mode = GameMode::Pause;
  game.upgrade_stacks.assign(UPGRADE_COUNT, 0);
  game.upgrade_stacks[size_t(Card::PiercingRounds)] = 2;
  game.stage = 3;
  game.score = 48210;
  game.health = 37.6;
  game.pause_confirm_action = "restart";
  game.set_gamepad_active(true);
  game.pause_focus_idx = 2;
  Hud hud(game);
  const Frame frame = present_overlay(hud, 1440, 900, "pause_armed_1440x900.png");
  // Light ceramic deck inside the veil, the veiled scene outside it.
  EXPECT_GT(frame.at(720, 300)[0], 150);
  EXPECT_LT(frame.at(200, 450)[0], 40);
}

// The whole game: start-up into the hangar, a few frames, the overlay over the 3D scene.
TEST_F(HudRender, RunningGameHangar) {
  const ScratchDataFolder user_data("rovavedur_ui_render_user");
  struct Case {
    bool touch;
    int width, height;
    const char* png;
  };
  for (const Case c : {Case{false, 1440, 900, "game_hangar_1440x900.png"},
                       Case{true, 2560, 1080, "game_hangar_touch_2560x1080.png"}}) {
    engine::PlatformFlags game_flags;
    game_flags.touch_preview = c.touch;
    Flight game(game_flags, app->input());
    game.start_up();
    game.attach_display();
    for (int frame = 0; frame < 30; ++frame) game.process(1.0 / 60);
    clear_frame(c.width, c.height);
    game.draw(c.width, c.height);
    const Frame frame = read_frame(c.width, c.height, c.png);
    const engine::Rect2 key = game.hud->settings_button_rect();
    const glm::vec2 center = game.hud->design_canvas().to_window(key.position() + key.size() * 0.5f + glm::vec2(0, 14));
    EXPECT_GT(frame.at(static_cast<int>(center.x), static_cast<int>(center.y))[0], 150) << c.png;
  }
}

}  // namespace
