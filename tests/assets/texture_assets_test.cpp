// Every texture the game loads exists after a build, decodes, and is large enough for the way
// it is drawn: nine-slice images must be wider and taller than their unstretched margins.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/app/paths.h"
#include "engine/render/texture.h"

namespace {

// Margins are in pixels of the source image, as the test compares their sums with the texture's
// width and height.
struct NineSliceContract {
  std::string file;  // under assets/textures/ui_ceramic/
  int left, top, right, bottom;
};

// File names are relative to the ceramic folder, and some carry a tiers/ prefix; the test adds the
// rest of the path.
std::vector<NineSliceContract> nine_slice_contracts() {
  std::vector<NineSliceContract> list = {
      {"deck_shell_9s.png", 44, 44, 44, 46},          {"header_shell_9s.png", 24, 24, 24, 26},
      {"well_recess_9s.png", 29, 29, 29, 29},         {"tray_shallow_9s.png", 22, 22, 22, 22},
      {"plaque_flush_9s.png", 13, 13, 13, 13},        {"plaque_obsidian_9s.png", 13, 13, 13, 13},
      {"oled_screen_9s.png", 30, 30, 30, 30},         {"oled_badge_9s.png", 14, 13, 14, 13},
      {"slider_groove_9s.png", 18, 12, 18, 12},       {"key_white_9s.png", 23, 23, 23, 28},
      {"key_white_hover_9s.png", 23, 23, 23, 28},     {"key_dark_9s.png", 23, 23, 23, 28},
      {"latch_vermilion_9s.png", 12, 10, 12, 11},     {"tiers/tray_titanium_9s.png", 22, 22, 22, 22},
      {"tiers/tray_obsidian_9s.png", 22, 22, 22, 22}, {"tiers/tray_gold_9s.png", 22, 22, 22, 22},
      {"tiers/key_titanium_9s.png", 23, 23, 23, 28},  {"tiers/key_obsidian_9s.png", 23, 23, 23, 28},
      {"tiers/key_gold_9s.png", 23, 23, 23, 28},
  };
  // Tiers 0 to 4 each add a normal and a hover card with the same margins, so the 19 fixed entries
  // grow to 29.
  for (int tier = 0; tier < 5; ++tier) {
    const std::string stem = "tiers/card_tier_" + std::to_string(tier);
    list.push_back({stem + "_9s.png", 34, 34, 34, 38});
    list.push_back({stem + "_hover_9s.png", 34, 34, 34, 38});
  }
  return list;
}

// Unlike the nine-slice names, these paths start at the resource root and go to load() unchanged.
std::vector<std::string> plain_textures() {
  std::vector<std::string> list = {
      "assets/jupiter.jpg",
      "assets/saturn.jpg",
      "assets/uranus.jpg",
      "assets/neptune.jpg",
      "assets/saturn_ring.png",
      "assets/textures/vfx_noise_tile.png",
      "assets/textures/vfx_spark_streak.png",
      "assets/textures/vfx_smoke_puff.png",
      "assets/textures/vfx_muzzle_star.png",
      "assets/textures/vfx_explosion/vfx_turret_crater_mask.png",
      "assets/textures/vfx_explosion/vfx_anamorphic_flare.png",
      "assets/textures/vfx_explosion/vfx_explosion_flipbook_8x8.png",
      "assets/textures/vfx_explosion/vfx_spark_needle.png",
  };
  for (const char* file :
       {"fader_cap.png", "toggle_off.png", "toggle_on.png", "led_on.png", "led_off.png", "screw_metal.png",
        "speaker_grille.png", "bp_bullets.png", "bp_missile.png", "bp_electric.png", "bp_general.png",
        "avionics/hud_combo_dial.png", "avionics/hud_overdrive_scale.png", "avionics/hud_overdrive_flare.png"}) {
    list.push_back(std::string("assets/textures/ui_ceramic/") + file);
  }
  // One crest for each of the same five tiers as the cards, crest_0 to crest_4.
  for (int tier = 0; tier < 5; ++tier) {
    list.push_back("assets/textures/ui_ceramic/tiers/crest_" + std::to_string(tier) + ".png");
  }
  return list;
}

// The result must be checked before use: callers assert on it, since a file that is missing or
// can't be decoded gives no texture.
std::shared_ptr<engine::Texture> load(const std::string& relative) {
  return engine::Texture::load(engine::resource_path(relative));
}

TEST(TextureAssets, EveryNineSliceImageIsLargerThanItsMargins) {
  for (const NineSliceContract& c : nine_slice_contracts()) {
    auto texture = load("assets/textures/ui_ceramic/" + c.file);
    // A missing file ends the whole test here, because the lines below dereference the texture. A
    // wrong size is only recorded, so the remaining images are still checked.
    ASSERT_TRUE(texture) << c.file << " is missing or not an image";
    // Strictly greater, so at least one pixel is left to stretch between the margins.
    // deck_shell_9s.png has 44 + 44 across and 44 + 46 down, so it must be at least 89 × 91.
    EXPECT_GT(texture->width(), c.left + c.right) << c.file;
    EXPECT_GT(texture->height(), c.top + c.bottom) << c.file;
  }
}

TEST(TextureAssets, EveryPlainTextureDecodes) {
  for (const std::string& file : plain_textures()) {
    auto texture = load(file);
    ASSERT_TRUE(texture) << file << " is missing or not an image";
    // Plain textures have no margins to respect, so any size above zero will do.
    EXPECT_GT(texture->width(), 0) << file;
    EXPECT_GT(texture->height(), 0) << file;
  }
}

TEST(TextureAssets, ShapesTheShadersRelyOn) {
  // The flipbook is read as 8 × 8 equal frames.
  auto flipbook = load("assets/textures/vfx_explosion/vfx_explosion_flipbook_8x8.png");
  ASSERT_TRUE(flipbook);
  EXPECT_EQ(flipbook->width(), flipbook->height());
  // Checking the width is enough, since the line above ties the height to it. A remainder would
  // put the frame borders between pixels.
  EXPECT_EQ(flipbook->width() % 8, 0);
  // The ring is read across its width (u from the inner to the outer edge) and needs see-through gaps.
  auto ring = load("assets/saturn_ring.png");
  ASSERT_TRUE(ring);
  EXPECT_GT(ring->width(), ring->height());
  const auto& pixels = ring->pixels();
  uint8_t least_alpha = 255;
  // The pixels are four bytes each with alpha last, so the scan starts at byte 3 and steps by 4.
  // With no pixels the minimum would stay 255 and the check below would fail.
  for (size_t i = 3; i < pixels.size(); i += 4) least_alpha = std::min(least_alpha, pixels[i]);
  // A single pixel with alpha under 40 of 255 satisfies this; it shows that the image has an alpha
  // channel in use, not how wide the gaps are.
  EXPECT_LT(least_alpha, 40);
}

}  // namespace
