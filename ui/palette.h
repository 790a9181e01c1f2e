// ui/palette.h: every named colour of the overlay, and the small operations on colours.
//   core         the overlay's text inks, accent, panel glass and rarity gold
//   darks        blacks, slates and browns: scrims, backings, key fills
//   greys        from iron to snow: secondary texts, rules, seams
//   cool         cyans, blues and greens
//   warm         reds, oranges, golds and creams
// A screen takes its colours from here and sets their strength with `faded`; it defines none of
// its own, so one colour has one name across every screen.
#pragma once

#include <array>
#include <charconv>
#include <glm/common.hpp>
#include <string_view>

#include "engine/canvas/canvas.h"

namespace ui {

// The colour with its alpha multiplied by `alpha`.
constexpr engine::Color faded(engine::Color colour, float alpha) {
  return {colour.r, colour.g, colour.b, colour.a * alpha};
}

// From `from` towards `to` by t (0..1), alpha included.
inline engine::Color blend(engine::Color from, engine::Color to, float t) { return glm::mix(from, to, t); }

// A colour stored as six hexadecimal digits ("54e2ff", as the story tables keep them); anything
// else gives `fallback`.
inline engine::Color colour_from_hex(std::string_view hex, engine::Color fallback) {
  uint32_t rgb = 0;
  const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), rgb, 16);
  if (hex.size() != 6 || error != std::errc() || end != hex.data() + hex.size()) return fallback;
  return engine::rgb_hex(rgb);
}

// ---- core ----------------------------------------------------------------------------------
inline constexpr engine::Color INK = engine::rgb_hex(0x1a1d22);        // primary text on ceramic
inline constexpr engine::Color INK_SUB = engine::rgb_hex(0x3e434b);    // secondary text on ceramic
inline constexpr engine::Color INK_MUTED = engine::rgb_hex(0x6e747d);  // tertiary, disabled
inline constexpr engine::Color NICKEL = engine::rgb_hex(0x6c747e);     // what the workshop has not sold yet
inline constexpr engine::Color SLATE_INK = engine::rgb_hex(0x3e454e);  // the workshop footer's sector tally
inline constexpr engine::Color KEY_INK = engine::rgb_hex(0xf4f2ec);    // text on dark keys and dark cards
// Selected and active states, armed confirmations, warnings and refusals.
inline constexpr engine::Color VERMILION = engine::rgb_hex(0xd63e22);
// The research workshop's accent: lit level segments, the next purchase and its focus outlines.
inline constexpr engine::Color LACQUER_RED = engine::rgb_hex(0xd63f22);
inline constexpr engine::Color HUD_BG{0.03f, 0.036f, 0.044f, 0.86f};       // dark panel glass
inline constexpr engine::Color HUD_BORDER{0.32f, 0.36f, 0.4f, 0.62f};      // panel outline, header rule
inline constexpr engine::Color HUD_BORDER_DIM{0.2f, 0.23f, 0.27f, 0.56f};  // dim rule lines
// Top rarities, resonance, overdrive and the bounty cruiser.
inline constexpr engine::Color TIER_GOLD = engine::rgb_hex(0xe4a52e);
inline constexpr engine::Color CYAN = engine::rgb_hex(0x84c6d4);   // heat bar, core exposure
inline constexpr engine::Color WHITE = engine::rgb_hex(0xeff1ec);  // light HUD text, the text default
inline constexpr engine::Color MUTED = engine::rgb_hex(0x889098);  // secondary text on the dark HUD

// ---- darks ----------------------------------------------------------------------------------
inline constexpr engine::Color BLACK = engine::rgb_hex(0x000000);               // cutscene and letterbox black
inline constexpr engine::Color ABYSS{0.004f, 0.006f, 0.01f, 1.0f};              // the tutorial's spotlight scrim
inline constexpr engine::Color VOID_BLACK = engine::rgb_hex(0x040506);          // the draft's scrim
inline constexpr engine::Color NIGHT_BLUE = engine::rgb_hex(0x04070d);          // the pause veil
inline constexpr engine::Color CONSOLE_SCRIM{0.005f, 0.007f, 0.011f, 1.0f};     // the settings console's scrim
inline constexpr engine::Color ICON_BLACK = engine::rgb_hex(0x0f1216);          // icon box of a cartridge
inline constexpr engine::Color NAVY_BLACK = engine::rgb_hex(0x050a12);          // optical strip bands
inline constexpr engine::Color NEAR_BLACK = engine::rgb_hex(0x07090c);          // shadows under light marks
inline constexpr engine::Color SHADOW = engine::rgb_hex(0x07090c, 0.72f);       // near black behind world marks
inline constexpr engine::Color DEEP_NAVY = engine::rgb_hex(0x0b0f14);           // resonance hint bar of a draft card
inline constexpr engine::Color CARBON = engine::rgb_hex(0x101216);              // outline of a rarity code
inline constexpr engine::Color ONYX = engine::rgb_hex(0x111316);                // card number on a light card
inline constexpr engine::Color GRAPHITE = engine::rgb_hex(0x11151a);            // idle key cap
inline constexpr engine::Color GUNMETAL = engine::rgb_hex(0x1e252d);            // active key cap
inline constexpr engine::Color SLATE = engine::rgb_hex(0x222a33);               // empty gauge cells
inline constexpr engine::Color SMOKED_SLATE = engine::rgb_hex(0x222a33, 0.8f);  // slate of unlit segments
inline constexpr engine::Color OXBLOOD = engine::rgb_hex(0x3a160c);             // ready-resonance bar of a draft card
inline constexpr engine::Color DARK_BROWN = engine::rgb_hex(0x3a2b10);          // ink on gold
inline constexpr engine::Color UMBER = engine::rgb_hex(0x241806);               // preview line on a gold card
inline constexpr engine::Color BRONZE = engine::rgb_hex(0x5a441a);              // muted text on a gold card

// ---- greys ----------------------------------------------------------------------------------
inline constexpr engine::Color IRON_GREY = engine::rgb_hex(0x4a5058);    // edge of an idle key cap
inline constexpr engine::Color DIM_GREY = engine::rgb_hex(0x5a6068);     // muted light text, the N tier tone
inline constexpr engine::Color GRAVEL_GREY = engine::rgb_hex(0x8e9296);  // text of a disabled console key
inline constexpr engine::Color SMOKE_GREY = engine::rgb_hex(0x969ca4);   // the empty respec well's label
inline constexpr engine::Color PEWTER = engine::rgb_hex(0x606870);       // glyph of an idle key cap
inline constexpr engine::Color SLATE_GREY = engine::rgb_hex(0x6c7682);   // the cutscene's reel counter
inline constexpr engine::Color SHALE = engine::rgb_hex(0x6c7684);        // a mastery metric still locked
inline constexpr engine::Color DUSTY_GREY = engine::rgb_hex(0x7e8a96);   // the code of a protocol not yet fitted
inline constexpr engine::Color STORM_GREY{0.42f, 0.46f, 0.52f, 1.0f};    // slide pips still to come
inline constexpr engine::Color DUSK_SLATE{0.26f, 0.3f, 0.36f, 1.0f};     // track of the cutscene's progress line
inline constexpr engine::Color ASH_GREY = engine::rgb_hex(0xb4bec8);     // the cutscene's stamp line
inline constexpr engine::Color FOG_GREY{0.76f, 0.8f, 0.86f, 1.0f};       // the cutscene's advance hint
inline constexpr engine::Color OATMEAL{0.86f, 0.84f, 0.78f, 1.0f};       // edges of the letterbox bands
inline constexpr engine::Color GLACIER{0.86f, 0.89f, 0.92f, 1.0f};       // the cutscene's typed lines
inline constexpr engine::Color OYSTER = engine::rgb_hex(0xe8e4da);       // slide pips already shown
inline constexpr engine::Color STEEL_GREY = engine::rgb_hex(0x8a9098);   // cooling dash, muted text on a dark card
inline constexpr engine::Color COOL_GREY = engine::rgb_hex(0x9aa6b2);    // the boss phase tag of phase I
inline constexpr engine::Color PALE_GREY = engine::rgb_hex(0xb8bec4);    // secondary light text
inline constexpr engine::Color PUTTY = engine::rgb_hex(0xc4c1b8);        // shadow of a ceramic seam
inline constexpr engine::Color PEBBLE = engine::rgb_hex(0xd0cbc0);       // unlit workshop level segments
inline constexpr engine::Color SILVER_GREY = engine::rgb_hex(0xc4c9ce);  // secondary text on a dark card
inline constexpr engine::Color SILVER = engine::rgb_hex(0xc9ced3);       // edge of an active key cap, key hints
inline constexpr engine::Color BONE = engine::rgb_hex(0xdcd8ce);         // start of the experience fill
inline constexpr engine::Color ASH = engine::rgb_hex(0xdcdad2);          // label of an idle skip pill
inline constexpr engine::Color CLOUD = engine::rgb_hex(0xdfe3e6);        // light text of the flight header
inline constexpr engine::Color MIST = engine::rgb_hex(0xdfe6ea);         // the pause location badge
inline constexpr engine::Color CHALK = engine::rgb_hex(0xeef0f0);        // light text of the banners
inline constexpr engine::Color IVORY = engine::rgb_hex(0xf2eee4);        // light text and fills on dark glass
inline constexpr engine::Color SNOW = engine::rgb_hex(0xf6f7f5);         // ready ability names
inline constexpr engine::Color PAPER_WHITE = engine::rgb_hex(0xf7f5ef);  // spoken lines of the clear dialogue
inline constexpr engine::Color PORCELAIN = engine::rgb_hex(0xfbfaf7);    // light of a ceramic seam
inline constexpr engine::Color BONE_WHITE = engine::rgb_hex(0xf6f5f0);   // text of a selected console key
inline constexpr engine::Color OLED_WHITE = engine::rgb_hex(0xf4f1e8);   // a lit meter segment
inline constexpr engine::Color MOONSTONE = engine::rgb_hex(0xf8f5ed);    // peak of the armour meter
inline constexpr engine::Color PALE_STEEL = engine::rgb_hex(0xe4e8ec);   // blueprint tint of a cartridge
inline constexpr engine::Color PURE_WHITE = engine::rgb_hex(0xffffff);   // hover text, the bright end of fills
inline constexpr engine::Color LINEN{0.9f, 0.89f, 0.85f, 0.78f};         // panel corner ticks
inline constexpr engine::Color SOOT{0.05f, 0.055f, 0.07f, 0.85f};        // seam on a dark shell
inline constexpr engine::Color SLATE_SHEEN{0.45f, 0.48f, 0.54f, 0.35f};  // light of a seam on a dark shell
inline constexpr engine::Color CHARCOAL = engine::rgb_hex(0x282c32);     // lit segments of a stat bar
inline constexpr engine::Color INKWELL{0.036f, 0.044f, 0.054f, 1.0f};    // fill of a part label box
inline constexpr engine::Color GRANITE = engine::rgb_hex(0x68707a);      // B and C grade seals
inline constexpr engine::Color LICHEN_GREY = engine::rgb_hex(0x687482);  // dot of an idle inspect key
inline constexpr engine::Color ASH_BEIGE{0.76f, 0.76f, 0.72f, 1.0f};     // frame of a part label box
inline constexpr engine::Color FROST_GREY = engine::rgb_hex(0xc8cfd6);   // B and C seals on a selected key
inline constexpr engine::Color STONE = engine::rgb_hex(0xd4d1c9);        // unlit segments of a stat bar
inline constexpr engine::Color OFF_WHITE{0.9f, 0.89f, 0.84f, 1.0f};      // anchor dot and bar of a part label
inline constexpr engine::Color BISQUE{0.92f, 0.91f, 0.87f, 1.0f};        // leader lines of the part labels
inline constexpr engine::Color SEASHELL = engine::rgb_hex(0xf0ede4);     // dot of a hovered inspect key
inline constexpr engine::Color SNOWDRIFT{0.95f, 0.94f, 0.91f, 1.0f};     // title of a part label
inline constexpr engine::Color ALABASTER = engine::rgb_hex(0xf6f4ee);    // label of a hovered inspect key
inline constexpr engine::Color LACE = engine::rgb_hex(0xf4f1ea);         // label of a tutorial spotlight tag

// ---- cool -----------------------------------------------------------------------------------
inline constexpr engine::Color BRIGHT_CYAN = engine::rgb_hex(0x58e4ff);    // break gauge, dash ready
inline constexpr engine::Color ORION_CYAN = engine::rgb_hex(0x54e2ff);     // the ship computer's radio channel
inline constexpr engine::Color ELECTRIC_CYAN = engine::rgb_hex(0x5ef0ff);  // the bounty shield pods
inline constexpr engine::Color AEGIS_CYAN = engine::rgb_hex(0x70f0ff);     // the parry shield
inline constexpr engine::Color PALE_CYAN = engine::rgb_hex(0xbfeaf2);      // break gauge label
inline constexpr engine::Color POWDER_BLUE = engine::rgb_hex(0x9cc8f0);    // dash recharge bar under the ship
inline constexpr engine::Color SKY_BLUE = engine::rgb_hex(0x9fd0ff);       // resonance hint text
inline constexpr engine::Color BLUE_GREY = engine::rgb_hex(0xb4c4d4);      // second lines of the story cards
inline constexpr engine::Color ICE_BLUE = engine::rgb_hex(0xbfe8ff);       // the boss core lock
inline constexpr engine::Color FROST_BLUE = engine::rgb_hex(0xc8e4ff);     // the EMP flash
inline constexpr engine::Color SLATE_BLUE = engine::rgb_hex(0x4a6a8a);     // dash recharge bar in the panel
inline constexpr engine::Color MINT = engine::rgb_hex(0x7ce8a0);           // the fortress barrier
inline constexpr engine::Color CANNON_BLUE = engine::rgb_hex(0x5a9cc4);    // cannon share of the damage split
inline constexpr engine::Color LASER_GREEN = engine::rgb_hex(0x52be8a);    // laser and arc share
inline constexpr engine::Color R_TIER_GREEN = engine::rgb_hex(0x236850);   // the R tier tone
inline constexpr engine::Color SR_TIER_BLUE = engine::rgb_hex(0x225978);   // the SR tier tone
inline constexpr engine::Color TEAL = engine::rgb_hex(0x56b4cc);           // hint cards of the dash and statistics
inline constexpr engine::Color AQUAMARINE = engine::rgb_hex(0x89f4ec);     // labels of the touch buttons
inline constexpr engine::Color JADE{0.28f, 0.78f, 0.56f, 1.0f};            // stripe of a hint's done card
inline constexpr engine::Color SEA_GREEN{0.32f, 0.78f, 0.58f, 1.0f};       // finished tutorial step pips
inline constexpr engine::Color SIGNAL_MINT = engine::rgb_hex(0x48d498);    // unlocked archive tapes
inline constexpr engine::Color SPRING_MINT = engine::rgb_hex(0x46d294);    // reached mastery levels and live values
// Maxed texts of the workshop: on its light cards, and in its recessed wells.
inline constexpr engine::Color FERN_GREEN = engine::rgb_hex(0x287254);
inline constexpr engine::Color FOREST_GREEN = engine::rgb_hex(0x207452);
inline constexpr engine::Color PALE_MINT = engine::rgb_hex(0xb8f2d2);    // text of a hint's done card
inline constexpr engine::Color GLACIER_CYAN{0.56f, 0.75f, 0.84f, 1.0f};  // English line of a part label

// ---- warm -----------------------------------------------------------------------------------
inline constexpr engine::Color FLAME_ORANGE = engine::rgb_hex(0xff5a32);    // hull damage
inline constexpr engine::Color SALMON = engine::rgb_hex(0xff7658);          // boss phase tags II and III
inline constexpr engine::Color APRICOT = engine::rgb_hex(0xff9e78);         // the broken bounty shield
inline constexpr engine::Color CORAL = engine::rgb_hex(0xff9e80);           // warnings, armed actions
inline constexpr engine::Color CINNABAR = engine::rgb_hex(0xeb5228);        // the prologue, tapes of the first arc
inline constexpr engine::Color AMBER = engine::rgb_hex(0xf0b46e);           // the reactive armour line
inline constexpr engine::Color OLD_GOLD = engine::rgb_hex(0x8c7138);        // seam on a gold shell
inline constexpr engine::Color MUSTARD = engine::rgb_hex(0xd4a448);         // tutorial hint cards, the skip pill's fill
inline constexpr engine::Color KHAKI = engine::rgb_hex(0xd8cf9e);           // the tutorial card's skip label
inline constexpr engine::Color BRASS = engine::rgb_hex(0xe6be66);           // the ending, tapes of the last arc
inline constexpr engine::Color SAND_GOLD = engine::rgb_hex(0xe6c86e);       // the temporary shield ring
inline constexpr engine::Color WHEAT = engine::rgb_hex(0xf0d494);           // boss hit notice
inline constexpr engine::Color STRAW = engine::rgb_hex(0xecd290);           // the second line of a mastery level 3
inline constexpr engine::Color HONEY = engine::rgb_hex(0xf6d884);           // the endless location badge, chip counts
inline constexpr engine::Color OCHRE = engine::rgb_hex(0xa87018);           // a chip count with nothing affordable
inline constexpr engine::Color MAIZE = engine::rgb_hex(0xf7d27a);           // outline of the SSR code
inline constexpr engine::Color MARIGOLD = engine::rgb_hex(0xffc85a);        // perfect-dodge brackets
inline constexpr engine::Color CANARY = engine::rgb_hex(0xffd97d);          // ready-resonance text
inline constexpr engine::Color CHAMPAGNE = engine::rgb_hex(0xffe294);       // pause key tags
inline constexpr engine::Color WARM_WHITE{0.97f, 0.96f, 0.93f, 1.0f};       // the prologue's slide titles
inline constexpr engine::Color PARCHMENT = engine::rgb_hex(0xf4e6be);       // label of a held skip pill
inline constexpr engine::Color BUFF = engine::rgb_hex(0xffe3a8);            // raised install key on a top card
inline constexpr engine::Color PALE_GOLD = engine::rgb_hex(0xffe6a0);       // highlights, resonance
inline constexpr engine::Color CHIFFON = engine::rgb_hex(0xfcecc0);         // light of a gold seam
inline constexpr engine::Color VANILLA = engine::rgb_hex(0xfff1c4);         // light sweep of a top card
inline constexpr engine::Color OLED_VERMILION = engine::rgb_hex(0xf25438);  // alarm words on an OLED screen
inline constexpr engine::Color ALARM_RED = engine::rgb_hex(0xff785a);       // text of an armed console key
inline constexpr engine::Color ROSE_SALMON = engine::rgb_hex(0xf28d76);     // cleared mark on a selected key
inline constexpr engine::Color UR_TIER_RED = engine::rgb_hex(0xe04a2c);     // the UR tier tone
inline constexpr engine::Color PERSIMMON = engine::rgb_hex(0xff765c);       // a live boss danger zone
inline constexpr engine::Color FLAX = engine::rgb_hex(0xf0d49a);            // a telegraphed boss danger zone
inline constexpr engine::Color PUMPKIN = engine::rgb_hex(0xff9a52);         // the magnetic cross reversing
inline constexpr engine::Color WARM_SAND = engine::rgb_hex(0xf0e2b8);       // supply crate labels
inline constexpr engine::Color MINE_SAND{0.92f, 0.82f, 0.62f, 1.0f};        // a mine not yet armed
inline constexpr engine::Color SIGNAL_RED{0.95f, 0.14f, 0.08f, 1.0f};       // the damage edge glow
inline constexpr engine::Color EMBER_RED{1.0f, 0.28f, 0.15f, 1.0f};         // the damage edge outline
inline constexpr engine::Color MISSILE_ORANGE = engine::rgb_hex(0xe29044);  // missile share of the damage split
inline constexpr engine::Color RESONANCE_GOLD = engine::rgb_hex(0xe6c258);  // resonance share of the damage split
inline constexpr engine::Color OLED_GOLD = engine::rgb_hex(0xf4d992);       // the firepower multiplier
inline constexpr engine::Color PLAQUE_GOLD = engine::rgb_hex(0xf5da94);     // title of an active resonance
inline constexpr engine::Color CREST_GOLD = engine::rgb_hex(0xf4d990);      // rarity code of a top cartridge
inline constexpr engine::Color BLUEPRINT_GOLD = engine::rgb_hex(0xf4df9e);  // blueprint tint of a top cartridge

// ---- momentum: the combo dial, the overdrive gauge and the perfect-dodge callout --------------
inline constexpr engine::Color PEARL = engine::rgb_hex(0xf2f0ea);         // the first combo tier
inline constexpr engine::Color HARVEST_GOLD = engine::rgb_hex(0xe4be62);  // the second combo tier
inline constexpr engine::Color TANGERINE = engine::rgb_hex(0xe68e3c);     // the third combo tier
inline constexpr engine::Color EMBER = engine::rgb_hex(0xe85028);         // the combo arc's tail from 15 up
inline constexpr engine::Color SAFFRON = engine::rgb_hex(0xf8be4c);       // the middle of the combo arc
inline constexpr engine::Color SUNGOLD = engine::rgb_hex(0xf0c45c);       // the level bars of a fighter at mastery Lv.3
inline constexpr engine::Color CREAM = engine::rgb_hex(0xfff8e2);         // the combo arc's head, light cores
inline constexpr engine::Color FLOUR_WHITE = engine::rgb_hex(0xfffaf0);   // the combo count
inline constexpr engine::Color BUTTER = engine::rgb_hex(0xffe296);        // the first fighter's fire-rate line
inline constexpr engine::Color WARM_GLOW = engine::rgb_hex(0xffe08f);     // the combo burst ring, slow-motion ticks
inline constexpr engine::Color SUNBURST = engine::rgb_hex(0xffbc42);      // the overdrive accent
inline constexpr engine::Color MANGO = engine::rgb_hex(0xffd274);         // the overdrive title
inline constexpr engine::Color ROSE_CORAL = engine::rgb_hex(0xff8066);    // the overdrive title near its end
inline constexpr engine::Color EGGSHELL = engine::rgb_hex(0xfff9e8);      // overdrive seconds, the dodge callout
inline constexpr engine::Color PEACH = engine::rgb_hex(0xff9a82);         // overdrive seconds near their end
inline constexpr engine::Color FLUSH = engine::rgb_hex(0xff8f70);         // the overdrive flare near its end
inline constexpr engine::Color TAWNY = engine::rgb_hex(0xb07a24);         // mastery level 2, the all-S sector note
inline constexpr engine::Color GOLDENROD = engine::rgb_hex(0xc48a28);     // plaque accent at mastery level 2
inline constexpr engine::Color BURNT_AMBER = engine::rgb_hex(0xc47d16);   // A grade seals
inline constexpr engine::Color SUNFLOWER = engine::rgb_hex(0xf6c25e);     // A seals on a selected key
inline constexpr engine::Color PALE_CORAL = engine::rgb_hex(0xf0a08e);    // cleared mark on a selected sector key
inline constexpr engine::Color TOMATO = engine::rgb_hex(0xff6c4e);        // S seals on a selected key

// ---- debrief: the console's footers and the build card ------------------------------------------
inline constexpr engine::Color DEBRIEF_FOOTER_GREY = engine::rgb_hex(0x7e8792);  // the debrief's left footer
inline constexpr engine::Color DEBRIEF_HINT_GREY = engine::rgb_hex(0x8a94a0);    // the debrief's control hints
inline constexpr engine::Color GAUGE_TRACK = engine::rgb_hex(0x1a1e23);          // track of the damage gauge
inline constexpr engine::Color GAUGE_FRAME = engine::rgb_hex(0xb4afa2);          // frame of the damage gauge
// The damage split's segments by their place in the split.
inline constexpr engine::Color SHARE_STEEL_BLUE = engine::rgb_hex(0x3b6988);
inline constexpr engine::Color SHARE_COPPER = engine::rgb_hex(0xc97834);
inline constexpr engine::Color SHARE_PINE = engine::rgb_hex(0x3d8c68);
inline constexpr engine::Color SHARE_BRASS = engine::rgb_hex(0xbe9338);
inline constexpr engine::Color CHIP_HELD_GREY = engine::rgb_hex(0xc8d0da);     // chips held, on the award box
inline constexpr engine::Color GOAL_READY_ORANGE = engine::rgb_hex(0xff9e68);  // a workshop goal within reach
inline constexpr engine::Color GOAL_GAP_BLUE = engine::rgb_hex(0xa6c6d8);      // a workshop goal still out of reach
// The tier bar of a mechanism chip, by rarity tier.
inline constexpr std::array<engine::Color, 5> BUILD_TIER_TONES = {engine::rgb_hex(0x8c929a), engine::rgb_hex(0x4b8f74),
                                                                  engine::rgb_hex(0x44769c), engine::rgb_hex(0xc89d42),
                                                                  VERMILION};

// Multiplied into a card's blueprint image, by rarity tier.
inline constexpr std::array<engine::Color, 5> TIER_BP_TINT = {PURE_WHITE, engine::rgb_hex(0xf6fbff),
                                                              engine::rgb_hex(0xfffbf4), engine::rgb_hex(0xfff9ef),
                                                              engine::rgb_hex(0xfff7f0)};

}  // namespace ui
