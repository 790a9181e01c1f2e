#include "skin_fixture.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include "engine/app/paths.h"

namespace skin_fixture {
namespace {

std::filesystem::path root;

void write_png(const std::filesystem::path& file, int width, int height) {
  std::filesystem::create_directories(file.parent_path());
  const std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4, 200);
  ASSERT_NE(stbi_write_png(file.c_str(), width, height, 4, pixels.data(), width * 4), 0) << file;
}

std::string numbered(const char* pattern, int index) {
  char name[64];
  std::snprintf(name, sizeof name, pattern, index);
  return name;
}

class SkinFolder : public ::testing::Environment {
 public:
  void SetUp() override {
    char pattern[] = "/tmp/rovavedur_ui_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root = pattern;
    const std::filesystem::path ui = root / "assets/textures/ui_ceramic";
    for (const char* box : {"deck_shell", "header_shell", "well_recess", "tray_shallow", "plaque_flush",
                            "plaque_obsidian", "oled_screen", "oled_badge", "slider_groove", "key_white",
                            "key_white_hover", "key_dark", "latch_vermilion", "tiers/tray_titanium",
                            "tiers/tray_obsidian", "tiers/tray_gold", "tiers/key_titanium",
                            "tiers/key_obsidian", "tiers/key_gold"}) {
      write_png(ui / (std::string(box) + "_9s.png"), 96, 96);
    }
    for (int tier = 0; tier < 5; ++tier) {
      write_png(ui / numbered("tiers/card_tier_%d_9s.png", tier), 96, 96);
      write_png(ui / numbered("tiers/card_tier_%d_hover_9s.png", tier), 96, 96);
      write_png(ui / numbered("tiers/crest_%d.png", tier), 32, 32);
    }
    for (const char* plain : {"fader_cap", "toggle_off", "toggle_on", "led_on", "led_off", "screw_metal",
                              "speaker_grille", "avionics/hud_combo_dial", "avionics/hud_overdrive_scale",
                              "avionics/hud_overdrive_flare"}) {
      write_png(ui / (std::string(plain) + ".png"), 32, 32);
    }
    for (const char* route : {"bullets", "missile", "electric", "general"}) {
      write_png(ui / (std::string("bp_") + route + ".png"), BLUEPRINT_WIDTH, BLUEPRINT_WIDTH);
    }
    for (int card : CARD_IMAGES) write_png(ui / numbered("cards/card_%02d.png", card), CARD_IMAGE_WIDTH, 30);
    for (int fighter : FIGHTER_BLUEPRINTS) write_png(ui / numbered("avionics/bp_fighter_%d.png", fighter), 48, 48);
    for (int still : STILLS) write_png(root / numbered("assets/textures/story/still_%02d.png", still), 64, 36);
    engine::set_data_root(root);
  }

  void TearDown() override {
    std::error_code error;
    std::filesystem::remove_all(root, error);
  }
};

const ::testing::Environment* const registered = ::testing::AddGlobalTestEnvironment(new SkinFolder);

}  // namespace

std::filesystem::path data_root() { return root; }

}  // namespace skin_fixture
