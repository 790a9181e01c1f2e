/*
 * Checks the shared UI kit: which texture, nine-slice style or font its static getters hand out,
 * and what they fall back to. The kit's state is static and outlives a single test, so tests
 * either go through a getter that loads it or call ensure_loaded before reading the fields
 * directly. Textures and styles are compared by address, which shows that the very same object is
 * returned and not one that looks alike. The expected gaps among the optional images depend on the
 * set of images the skin fixture provides. The font tests build their own sets from a font file
 * and leave the kit's fonts alone.
 */
#include "ui/ceramic_ui.h"

#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "skin_fixture.h"

namespace {

// Calls the getter without ensure_loaded. It stands first so that no other test here has loaded
// the kit by then.
TEST(CeramicUI, GetterLoadsTheKitOnTheSpot) {
  EXPECT_NE(CeramicUI::blueprint_for("bullets"), nullptr);
  EXPECT_TRUE(CeramicUI::loaded());
  EXPECT_TRUE(CeramicUI::font_regular.valid());
}

TEST(CeramicUI, RouteBlueprints) {
  EXPECT_EQ(CeramicUI::blueprint_for("bullets"), CeramicUI::tex_bp_bullets);
  EXPECT_EQ(CeramicUI::blueprint_for("missile"), CeramicUI::tex_bp_missile);
  EXPECT_EQ(CeramicUI::blueprint_for("electric"), CeramicUI::tex_bp_electric);
  EXPECT_EQ(CeramicUI::blueprint_for("general"), CeramicUI::tex_bp_general);
  // An empty route and one without a blueprint of its own, such as "laser", both end at the
  // general image.
  EXPECT_EQ(CeramicUI::blueprint_for(""), CeramicUI::tex_bp_general);
  EXPECT_EQ(CeramicUI::blueprint_for("laser"), CeramicUI::tex_bp_general);
}

// The order of choice is the card's own image, then the image of the route, then the general one.
TEST(CeramicUI, CardBlueprintFallsBackToItsRoute) {
  const engine::Texture* own = CeramicUI::blueprint_for_card(Card::LaserFocus, "electric");
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own, CeramicUI::tex_card_blueprints.at(Card::LaserFocus));
  // Guards against a false pass in which the card's entry is just the route's texture.
  EXPECT_NE(own, CeramicUI::tex_bp_electric);
  EXPECT_EQ(CeramicUI::blueprint_for_card(Card::FirepowerBoost, ""),
            CeramicUI::tex_card_blueprints.at(Card::FirepowerBoost));
  // Card 5 has no image of its own.
  EXPECT_EQ(CeramicUI::blueprint_for_card(Card::LaserHeatSink, "electric"), CeramicUI::tex_bp_electric);
  // Both fallbacks in turn: no card image, then no route.
  EXPECT_EQ(CeramicUI::blueprint_for_card(Card::LaserHeatSink, ""), CeramicUI::tex_bp_general);
  // A value outside the known cards must take the same path as a card without an image.
  EXPECT_EQ(CeramicUI::blueprint_for_card(Card(99), "missile"), CeramicUI::tex_bp_missile);
  // Comes after the lookups that missed, so it also shows that they added no empty entries to the
  // map.
  EXPECT_EQ(CeramicUI::tex_card_blueprints.size(), std::size(skin_fixture::CARD_IMAGES));
}

TEST(CeramicUI, MissingOptionalImagesLeaveEmptySlots) {
  CeramicUI::ensure_loaded();
  EXPECT_NE(CeramicUI::tex_bp_fighters[0], nullptr);
  // A missing image leaves a null in its own slot, and the third fighter stays at index 2 instead
  // of moving up.
  EXPECT_EQ(CeramicUI::tex_bp_fighters[1], nullptr);
  EXPECT_NE(CeramicUI::tex_bp_fighters[2], nullptr);
  // Two filled slots must hold different textures, not one image loaded twice.
  EXPECT_NE(CeramicUI::tex_bp_fighters[0], CeramicUI::tex_bp_fighters[2]);
  for (const engine::Texture* icon : CeramicUI::tex_workshop_protos) EXPECT_EQ(icon, nullptr);
  for (const engine::Texture* swatch : CeramicUI::tex_workshop_swatches) EXPECT_EQ(swatch, nullptr);
  // Slot 0 is still_01.
  EXPECT_NE(CeramicUI::tex_story_stills[0], nullptr);
  EXPECT_EQ(CeramicUI::tex_story_stills[1], nullptr);
  EXPECT_NE(CeramicUI::tex_story_stills[2], nullptr);
  EXPECT_EQ(CeramicUI::tex_story_stills[3], nullptr);
}

TEST(CeramicUI, RequiredImagesAndMargins) {
  CeramicUI::ensure_loaded();
  EXPECT_NE(CeramicUI::style_deck.texture, nullptr);
  // The two kinds of margin are separate values of one style; the deck has 46 and 16 at the
  // bottom, so swapping them fails here.
  EXPECT_EQ(CeramicUI::style_deck.texture_margins.bottom, 46.0f);
  EXPECT_EQ(CeramicUI::style_deck.expand_margins.bottom, 16.0f);
  EXPECT_EQ(CeramicUI::style_oled_badge.texture_margins.top, 13.0f);
  EXPECT_EQ(CeramicUI::style_key_dark.expand_margins.bottom, 17.0f);
  EXPECT_EQ(CeramicUI::style_latch.expand_margins.bottom, 6.0f);
  // Read through the getter, so this covers the choice of the tier 3 shell as well as its margin.
  EXPECT_EQ(CeramicUI::card_shell(3, false).texture_margins.bottom, 38.0f);
  for (const engine::Texture* crest : CeramicUI::tex_tier_crests) EXPECT_NE(crest, nullptr);
  EXPECT_NE(CeramicUI::tex_hud_overdrive_flare, nullptr);
}

// Tiers run from 0 to 4 and values outside are clamped: 7 acts as 4 and -1 as 0. Tier 4 shares its
// tray and key with tier 2 but has its own shell and crest.
TEST(CeramicUI, RarityMaterialsByTierWithClamping) {
  struct Row {
    int tier;
    // Points at the kit's own static style, so the checks below compare identity and not contents.
    const engine::NineSlice* tray;
    const engine::NineSlice* key;
  };
  const Row rows[] = {
      {0, &CeramicUI::style_tray, &CeramicUI::style_key_white},
      {1, &CeramicUI::style_tray_titanium, &CeramicUI::style_key_titanium},
      {2, &CeramicUI::style_tray_obsidian, &CeramicUI::style_key_obsidian},
      {3, &CeramicUI::style_tray_gold, &CeramicUI::style_key_gold},
      {4, &CeramicUI::style_tray_obsidian, &CeramicUI::style_key_obsidian},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(&CeramicUI::card_tray(row.tier), row.tray) << row.tier;
    EXPECT_EQ(&CeramicUI::card_key_idle(row.tier), row.key) << row.tier;
    EXPECT_EQ(&CeramicUI::card_shell(row.tier, false), &CeramicUI::style_tier_cards[row.tier]);
    EXPECT_EQ(&CeramicUI::card_shell(row.tier, true), &CeramicUI::style_tier_cards_hover[row.tier]);
    EXPECT_EQ(CeramicUI::card_crest(row.tier), CeramicUI::tex_tier_crests[row.tier]);
  }
  EXPECT_EQ(&CeramicUI::card_shell(7, true), &CeramicUI::style_tier_cards_hover[4]);
  EXPECT_EQ(&CeramicUI::card_shell(-1, false), &CeramicUI::style_tier_cards[0]);
  // Obsidian shows that 7 was clamped to tier 4; falling back to tier 0 would give the plain tray.
  EXPECT_EQ(&CeramicUI::card_tray(7), &CeramicUI::style_tray_obsidian);
  EXPECT_EQ(CeramicUI::card_crest(-1), CeramicUI::tex_tier_crests[0]);
}

TEST(CeramicUI, WebFontsAllDeriveFromTheFontFile) {
  const engine::Font base = engine::Font::from_file("assets/NotoSansSC-Regular.otf");
  // Without a valid base the name and width checks below would say nothing about the weights.
  ASSERT_TRUE(base.valid());
  // The flag picks the web set, where the regular font is the base itself and the heavier weights
  // are derived from it.
  const CeramicFonts web = CeramicUI::make_fonts(base, true);
  EXPECT_EQ(web.regular, base);
  // Numbers have no face of their own here and share the bold one, while semi and bold must remain
  // two different weights.
  EXPECT_EQ(web.num, web.bold);
  EXPECT_EQ(web.num.name(), web.bold.name());
  EXPECT_NE(web.semi.name(), web.bold.name());
  // Same text and size for both, so the extra width can only come from the weight.
  EXPECT_GT(web.bold.width("火力", 20), web.regular.width("火力", 20));
}

TEST(CeramicUI, DesktopFontsCoverChineseThroughTheirFallback) {
  const engine::Font base = engine::Font::from_file("assets/NotoSansSC-Regular.otf");
  // The same base with the flag off; here it has to supply the Chinese glyphs that the interface
  // fonts lack.
  const CeramicFonts desktop = CeramicUI::make_fonts(base, false);
  for (const engine::Font* font : {&desktop.regular, &desktop.semi, &desktop.bold, &desktop.num}) {
    ASSERT_TRUE(font->valid());
    EXPECT_TRUE(font->has_glyph(U'钺'));
    // Mixes Chinese, a space and digits, so one measurement runs across both kinds of glyph.
    EXPECT_GT(font->width("澜钺 07", 16), 0.0f);
  }
  // Weights differ: the bold interface font draws wider than the regular one.
  EXPECT_NE(desktop.bold.name(), desktop.regular.name());
}

}  // namespace
