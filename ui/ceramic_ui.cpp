/*
 * Loads the interface's fonts, nine-slice boxes and textures once into CeramicUI's static members,
 * and offers getters and drawing helpers over them. The getters call ensure_loaded themselves; the
 * drawing helpers use the members as they stand, so loading must come before drawing. The textures
 * are owned by `images_`, and the pointers and boxes given out only refer to them. An image that
 * did not load is a null pointer, which the getters can pass on to their callers.
 */
#include "ui/ceramic_ui.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/app/paths.h"
#include "engine/render/texture.h"
#include "ui/palette.h"

namespace {

const std::array<std::string, 4> UI_FAMILIES = {"PingFang SC", "Hiragino Sans GB", "Helvetica Neue",
                                                "Noto Sans CJK SC"};
const std::array<std::string, 4> NUMBER_FAMILIES = {"SF Pro Display", "DIN Alternate", "Helvetica Neue", "PingFang SC"};

// Every key box uses these two sets, so changing between the white, hover, dark and tier keys does
// not shift the key's edges. Key art with other borders needs margins of its own.
constexpr engine::Margins KEY_TEXTURE{23, 23, 23, 28};
constexpr engine::Margins KEY_EXPAND{12, 11, 12, 17};
constexpr engine::Margins TRAY_TEXTURE{22, 22, 22, 22};
constexpr engine::Margins TRAY_EXPAND{7, 7, 7, 7};
// Shared by the resting and hover shells of all five tiers, so a card keeps its outline when
// hovered.
constexpr engine::Margins CARD_TEXTURE{34, 34, 34, 38};
constexpr engine::Margins CARD_EXPAND{14, 12, 14, 18};

// Brings any tier into the five-entry tables: -1 becomes 0 and 7 becomes 4.
int clamp_tier(int tier) { return std::clamp(tier, 0, 4); }

// `pattern` must take exactly one int: "tiers/crest_%d.png" with 2 gives "tiers/crest_2.png". A
// result over 63 characters is cut short.
std::string numbered(const char* pattern, int index) {
  char name[64];
  std::snprintf(name, sizeof name, pattern, index);
  return name;
}

}  // namespace

// The emboldened faces are built first because they serve both paths: on the web they are the
// result, elsewhere they are handed to from_system along with the wanted families and weight. On
// the web the numbers share the bold face.
CeramicFonts CeramicUI::make_fonts(const engine::Font& base, bool web) {
  const engine::Font semi = base.emboldened(SEMI_EMBOLDEN);
  const engine::Font bold = base.emboldened(BOLD_EMBOLDEN);
  if (web) return {.regular = base, .semi = semi, .bold = bold, .num = bold};
  return {
      .regular = engine::Font::from_system(UI_FAMILIES, 400, base),
      .semi = engine::Font::from_system(UI_FAMILIES, 500, semi),
      .bold = engine::Font::from_system(UI_FAMILIES, 600, bold),
      .num = engine::Font::from_system(NUMBER_FAMILIES, 700, bold),
  };
}

// The flag is not cleared here when an image or font fails to load, so a failed load is not tried
// again by the next getter.
void CeramicUI::ensure_loaded() {
  if (loaded_) return;
  // Set first, so that a getter reached while loading returns at once instead of loading again.
  loaded_ = true;
  load();
}

// The order matters in two places: the base font comes before the faces made from it, and the
// three lambdas come before everything that loads through them.
void CeramicUI::load() {
  const std::filesystem::path ui_folder = engine::resource_path(UI_FOLDER);
  const std::filesystem::path story_folder = engine::resource_path(STORY_FOLDER);
  // Interface images are drawn near one texel per pixel; clamping keeps nine-slice edges clean.
  const auto image = [](const std::filesystem::path& file) -> const engine::Texture* {
    std::shared_ptr<engine::Texture> texture = engine::Texture::load(file, {.repeat = false});
    if (!texture) return nullptr;
    // `images_` keeps the texture alive; the raw pointer returned below stays good when the list
    // grows, because only the shared pointers move, not the textures.
    images_.push_back(std::move(texture));
    return images_.back().get();
  };
  const auto optional_image = [&](const std::filesystem::path& file) -> const engine::Texture* {
    std::error_code error;
    // Looking for the file first means absent optional art never reaches Texture::load. With the
    // error code passed in, a failed lookup counts as no file instead of throwing.
    return std::filesystem::is_regular_file(file, error) ? image(file) : nullptr;
  };
  const auto box = [&](const std::string& file, engine::Margins texture_margins, engine::Margins expand) {
    // The image is not checked here, so a box whose file did not load carries a null texture along
    // with its margins.
    return engine::NineSlice{image(ui_folder / file), texture_margins, expand};
  };

  font_base = engine::Font::from_file(engine::resource_path(FONT_FILE));
  const CeramicFonts fonts = make_fonts(font_base, web_platform);
  font_regular = fonts.regular;
  font_semi = fonts.semi;
  font_bold = fonts.bold;
  font_num = fonts.num;

  style_deck = box("deck_shell_9s.png", {44, 44, 44, 46}, {14, 12, 14, 16});
  style_header = box("header_shell_9s.png", {24, 24, 24, 26}, {10, 8, 10, 12});
  style_well = box("well_recess_9s.png", {29, 29, 29, 29}, {8, 8, 8, 8});
  style_tray = box("tray_shallow_9s.png", TRAY_TEXTURE, TRAY_EXPAND);
  style_plaque_flush = box("plaque_flush_9s.png", {13, 13, 13, 13}, {3, 3, 3, 3});
  style_plaque_obsidian = box("plaque_obsidian_9s.png", {13, 13, 13, 13}, {4, 4, 4, 4});
  style_oled = box("oled_screen_9s.png", {30, 30, 30, 30}, {10, 10, 10, 10});
  style_oled_badge = box("oled_badge_9s.png", {14, 13, 14, 13}, {5, 5, 5, 5});
  style_groove = box("slider_groove_9s.png", {18, 12, 18, 12}, {6, 6, 6, 6});
  style_key_white = box("key_white_9s.png", KEY_TEXTURE, KEY_EXPAND);
  style_key_white_hover = box("key_white_hover_9s.png", KEY_TEXTURE, KEY_EXPAND);
  style_key_dark = box("key_dark_9s.png", KEY_TEXTURE, KEY_EXPAND);
  style_latch = box("latch_vermilion_9s.png", {12, 10, 12, 11}, {5, 5, 5, 6});

  // The bound matches clamp_tier, whose highest tier is 4. Another tier needs both changed,
  // together with the arrays and TIER_MATERIALS.
  for (int tier = 0; tier < 5; ++tier) {
    style_tier_cards[tier] = box(numbered("tiers/card_tier_%d_9s.png", tier), CARD_TEXTURE, CARD_EXPAND);
    style_tier_cards_hover[tier] = box(numbered("tiers/card_tier_%d_hover_9s.png", tier), CARD_TEXTURE, CARD_EXPAND);
    tex_tier_crests[tier] = image(ui_folder / numbered("tiers/crest_%d.png", tier));
  }

  // Trays and keys come in three tier materials only; TIER_MATERIALS spreads them, and the plain
  // tray and white key, over the five tiers.
  style_tray_titanium = box("tiers/tray_titanium_9s.png", TRAY_TEXTURE, TRAY_EXPAND);
  style_tray_obsidian = box("tiers/tray_obsidian_9s.png", TRAY_TEXTURE, TRAY_EXPAND);
  style_tray_gold = box("tiers/tray_gold_9s.png", TRAY_TEXTURE, TRAY_EXPAND);
  style_key_titanium = box("tiers/key_titanium_9s.png", KEY_TEXTURE, KEY_EXPAND);
  style_key_obsidian = box("tiers/key_obsidian_9s.png", KEY_TEXTURE, KEY_EXPAND);
  style_key_gold = box("tiers/key_gold_9s.png", KEY_TEXTURE, KEY_EXPAND);

  tex_fader_cap = image(ui_folder / "fader_cap.png");
  tex_toggle_off = image(ui_folder / "toggle_off.png");
  tex_toggle_on = image(ui_folder / "toggle_on.png");
  tex_led_on = image(ui_folder / "led_on.png");
  tex_led_off = image(ui_folder / "led_off.png");
  tex_screw = image(ui_folder / "screw_metal.png");
  tex_grille = image(ui_folder / "speaker_grille.png");
  tex_bp_bullets = image(ui_folder / "bp_bullets.png");
  tex_bp_missile = image(ui_folder / "bp_missile.png");
  tex_bp_electric = image(ui_folder / "bp_electric.png");
  tex_bp_general = image(ui_folder / "bp_general.png");
  tex_hud_combo_dial = image(ui_folder / "avionics/hud_combo_dial.png");
  tex_hud_overdrive_scale = image(ui_folder / "avionics/hud_overdrive_scale.png");
  tex_hud_overdrive_flare = image(ui_folder / "avionics/hud_overdrive_flare.png");

  // Only cards with art of their own get an entry. A missing entry, not a null one, is what sends
  // blueprint_for_card to the route's drawing.
  tex_card_blueprints.clear();
  for (int card = 0; card < UPGRADE_COUNT; ++card) {
    if (const engine::Texture* own = optional_image(ui_folder / numbered("cards/card_%02d.png", card))) {
      tex_card_blueprints[Card(card)] = own;
    }
  }
  // Fills a fixed set of slots from numbered files, `first` being the number of slot 0: the story
  // stills start at 1, so slot 0 holds still_01.png. An absent file leaves its slot null and does
  // not move the ones after it.
  const auto fill_slots = [&](auto& slots, const std::filesystem::path& folder, const char* pattern, int first) {
    slots.fill(nullptr);
    for (size_t i = 0; i < slots.size(); ++i) {
      slots[i] = optional_image(folder / numbered(pattern, static_cast<int>(i) + first));
    }
  };
  fill_slots(tex_bp_fighters, ui_folder, "avionics/bp_fighter_%d.png", 0);
  fill_slots(tex_workshop_protos, ui_folder, "workshop/proto_%02d.png", 0);
  fill_slots(tex_workshop_swatches, ui_folder, "workshop/swatch_%02d.png", 0);
  fill_slots(tex_story_stills, story_folder, "still_%02d.png", 1);
}

// ---- text helpers ---------------------------------------------------------------------------

namespace {

float middle_baseline(const engine::Font& font, float center_y, float size) {
  return center_y + 0.48f * (font.ascent(size) - font.descent(size));
}

}  // namespace

void CeramicUI::draw_centered(engine::Canvas& canvas, const engine::Font& font, std::string_view value,
                              glm::vec2 center, float size, engine::Color colour) {
  // Measured with the same font and size as the drawing below, or the text would sit off centre.
  // Nothing is shrunk: text wider than its place runs over equally on both sides.
  const float width = font.width(value, size);
  canvas.text(font, value, {center.x - width * 0.5f, middle_baseline(font, center.y, size)}, size, colour);
}

void CeramicUI::draw_left_vc(engine::Canvas& canvas, const engine::Font& font, std::string_view value, float x,
                             float center_y, float size, engine::Color colour) {
  canvas.text(font, value, {x, middle_baseline(font, center_y, size)}, size, colour);
}

void CeramicUI::draw_right_vc(engine::Canvas& canvas, const engine::Font& font, std::string_view value, float right_x,
                              float center_y, float size, engine::Color colour) {
  // The width is taken off `right_x`, so the right edge stays put while a changing value grows to
  // the left.
  const float width = font.width(value, size);
  canvas.text(font, value, {right_x - width, middle_baseline(font, center_y, size)}, size, colour);
}

// ---- part helpers ---------------------------------------------------------------------------

float CeramicUI::fitted_size(const engine::Font& font, std::string_view value, float max_width, float size,
                             float min_size) {
  while (size > min_size && font.width(value, size) > max_width) size = std::max(min_size, size - 1.0f);
  // The size drops by 1 at a time and stops exactly at the minimum: from 14.5 with a minimum of 12
  // it tries 13.5, 12.5 and 12. At the minimum the text may still be too wide, and a starting size
  // at or below it comes back unchanged.
  return size;
}

void CeramicUI::draw_engraved_bezel(engine::Canvas& canvas, const engine::Rect2& rect) {
  canvas.nine_slice(style_plaque_flush, rect);
}

void CeramicUI::draw_obsidian_plaque(engine::Canvas& canvas, const engine::Rect2& rect) {
  canvas.nine_slice(style_plaque_obsidian, rect);
}

// The groove is two strokes, the highlight 1.1 below the line. Each is 1 thick, so they lie side
// by side with 0.1 between them instead of covering each other.
void CeramicUI::molded_seam_h(engine::Canvas& canvas, float x0, float x1, float y) {
  canvas.line({x0, y}, {x1, y}, ui::PUTTY, 1.0f);
  canvas.line({x0, y + 1.1f}, {x1, y + 1.1f}, ui::PORCELAIN, 1.0f);
}

void CeramicUI::molded_seam_v(engine::Canvas& canvas, float x, float y0, float y1) {
  canvas.line({x, y0}, {x, y1}, ui::PUTTY, 1.0f);
  canvas.line({x + 1.1f, y0}, {x + 1.1f, y1}, ui::PORCELAIN, 1.0f);
}

// The plain shell uses the ordinary seam. If both flags are set, the dark colours win, as
// `dark_shell` is tested first for each stroke.
void CeramicUI::molded_seam_h_tier(engine::Canvas& canvas, float x0, float x1, float y, bool dark_shell,
                                   bool gold_shell) {
  if (!dark_shell && !gold_shell) {
    molded_seam_h(canvas, x0, x1, y);
    return;
  }
  const engine::Color line = dark_shell ? ui::SOOT : ui::OLD_GOLD;
  const engine::Color highlight = dark_shell ? ui::SLATE_SHEEN : ui::CHIFFON;
  canvas.line({x0, y}, {x1, y}, line, 1.2f);
  // The offset grows with the thicker strokes: half of 1.2 plus half of 1.1 is 1.15, so 1.3 still
  // keeps the two apart.
  canvas.line({x0, y + 1.3f}, {x1, y + 1.3f}, highlight, 1.1f);
}

namespace {

// `center` is the middle of the square, not its corner. A null texture draws nothing, so screws
// and LEDs whose image did not load are simply left out.
void centered_square(engine::Canvas& canvas, const engine::Texture* texture, glm::vec2 center, float size) {
  if (!texture) return;
  canvas.texture_rect(*texture, {center.x - size * 0.5f, center.y - size * 0.5f, size, size});
}

}  // namespace

void CeramicUI::draw_screw(engine::Canvas& canvas, glm::vec2 center, float size) {
  centered_square(canvas, tex_screw, center, size);
}

void CeramicUI::draw_lit_badge(engine::Canvas& canvas, const engine::Rect2& rect, std::string_view label,
                               engine::Color colour) {
  const float middle = rect.y + rect.h * 0.5f;
  canvas.nine_slice(style_oled_badge, rect);
  // The LED is 13 wide and centred 15 from the left, so it ends at 21.5 and leaves 6.5 before the
  // label at 28. The label is not fitted; the caller's rectangle must be wide enough for it.
  draw_led(canvas, {rect.x + 15.0f, middle}, true, 13.0f);
  draw_left_vc(canvas, font_semi, label, rect.x + 28.0f, middle, 12.0f, colour);
}

void CeramicUI::draw_screwed_deck(engine::Canvas& canvas, const engine::Rect2& rect, float inset, float screw_size) {
  canvas.nine_slice(style_deck, rect);
  // The two loops pair both insets into four corners, with `inset` measured to the screw's middle:
  // a 200 x 100 deck with an inset of 10 has them at x 10 and 190, y 10 and 90. They follow the
  // deck so that they lie on top of it.
  for (const float dx : {inset, rect.w - inset}) {
    for (const float dy : {inset, rect.h - inset}) draw_screw(canvas, {rect.x + dx, rect.y + dy}, screw_size);
  }
}

void CeramicUI::draw_led(engine::Canvas& canvas, glm::vec2 center, bool lit, float size) {
  // Both states use the same square, so switching the LED does not move it.
  centered_square(canvas, lit ? tex_led_on : tex_led_off, center, size);
}

// ---- getters --------------------------------------------------------------------------------

const engine::Texture* CeramicUI::blueprint_for(std::string_view route) {
  ensure_loaded();
  if (route == "bullets") return tex_bp_bullets;
  if (route == "missile") return tex_bp_missile;
  if (route == "electric") return tex_bp_electric;
  // Any other route, an empty one included, gets the general drawing.
  return tex_bp_general;
}

const engine::Texture* CeramicUI::blueprint_for_card(Card card_id, std::string_view route) {
  ensure_loaded();
  // `find` rather than `[]`, which would add a null entry for a card without art, and the next
  // call would return that null instead of the route's drawing.
  const auto own = tex_card_blueprints.find(card_id);
  if (own != tex_card_blueprints.end()) return own->second;
  return blueprint_for(route);
}

const engine::NineSlice& CeramicUI::card_shell(int tier, bool hovered) {
  ensure_loaded();
  // Returns a reference to the shared box, so picking a shell on every frame copies nothing.
  return (hovered ? style_tier_cards_hover : style_tier_cards)[clamp_tier(tier)];
}

namespace {

// The key tray and resting install key of each rarity tier.
struct TierMaterial {
  // Pointers to the static boxes, not copies: the table is fixed at compile time, before load()
  // fills the boxes, and through the pointers it sees whatever load() put there.
  const engine::NineSlice* tray;
  const engine::NineSlice* key_idle;
};

// The index is the clamped tier. Tier 4 uses the same obsidian tray and key as tier 2, though its
// card shell and crest are its own.
constexpr std::array<TierMaterial, 5> TIER_MATERIALS = {{
    {.tray = &CeramicUI::style_tray, .key_idle = &CeramicUI::style_key_white},
    {.tray = &CeramicUI::style_tray_titanium, .key_idle = &CeramicUI::style_key_titanium},
    {.tray = &CeramicUI::style_tray_obsidian, .key_idle = &CeramicUI::style_key_obsidian},
    {.tray = &CeramicUI::style_tray_gold, .key_idle = &CeramicUI::style_key_gold},
    {.tray = &CeramicUI::style_tray_obsidian, .key_idle = &CeramicUI::style_key_obsidian},
}};

}  // namespace

const engine::NineSlice& CeramicUI::card_tray(int tier) {
  // The table's pointers are valid from the start, but the box behind them has its art only after
  // loading, so this comes first.
  ensure_loaded();
  return *TIER_MATERIALS[clamp_tier(tier)].tray;
}

const engine::NineSlice& CeramicUI::card_key_idle(int tier) {
  ensure_loaded();
  return *TIER_MATERIALS[clamp_tier(tier)].key_idle;
}

const engine::Texture* CeramicUI::card_crest(int tier) {
  ensure_loaded();
  // Null when that tier's crest did not load, so a caller has to test it before drawing.
  return tex_tier_crests[clamp_tier(tier)];
}
