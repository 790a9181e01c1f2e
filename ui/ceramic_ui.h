// ui/ceramic_ui.h: CeramicUI, the skin kit of every 2D screen. Light ceramic decks, white and dark
// keys with LEDs, OLED screens and plaques, rarity card materials.
//   loading    ensure_loaded: everything once, on the first call, for the whole run
//   fonts      font_regular, font_semi, font_bold, font_num (and the base font they fall back to)
//   boxes      style_*: nine-slice images with their texture and expand margins
//   textures   tex_*: plain images; optional ones are null (or absent from the map) when missing
//   helpers    text placed by its vertical middle, bezels, seams, screws, LEDs
//   getters    blueprints and the rarity materials by tier (tiers outside 0..4 are clamped)
// The kit has no instances: the HUD, the touch overlay and the pop-up panels share its statics.
// Its draw helpers draw into the canvas given first, in that canvas's current units.
#pragma once

#include <array>
#include <filesystem>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/canvas/canvas.h"
#include "flight/catalogues.h"

namespace engine {
class Texture;
}

// The four interface fonts of one platform.
struct CeramicFonts {
  engine::Font regular;
  engine::Font semi;
  engine::Font bold;
  engine::Font num;
};

class CeramicUI {
 public:
  // ---- loading ----------------------------------------------------------------------------------
  // Web builds derive every font from the font file; set before the first load (the overlay does).
  static inline bool web_platform = false;
  static void ensure_loaded();
  static bool loaded() { return loaded_; }
  // The fonts of a platform made from the base font file (a pure choice, no state).
  static CeramicFonts make_fonts(const engine::Font& base, bool web);

  static inline const std::filesystem::path UI_FOLDER = "assets/textures/ui_ceramic";
  static inline const std::filesystem::path STORY_FOLDER = "assets/textures/story";
  static inline const std::filesystem::path FONT_FILE = "assets/NotoSansSC-Regular.otf";
  static constexpr float SEMI_EMBOLDEN = 0.16f;
  static constexpr float BOLD_EMBOLDEN = 0.34f;

  // ---- fonts ------------------------------------------------------------------------------------
  static inline engine::Font font_base;
  static inline engine::Font font_regular;
  static inline engine::Font font_semi;
  static inline engine::Font font_bold;
  static inline engine::Font font_num;

  // ---- nine-slice boxes -------------------------------------------------------------------------
  static inline engine::NineSlice style_deck;
  static inline engine::NineSlice style_header;
  static inline engine::NineSlice style_well;
  static inline engine::NineSlice style_tray;
  static inline engine::NineSlice style_plaque_flush;
  static inline engine::NineSlice style_plaque_obsidian;
  static inline engine::NineSlice style_oled;
  static inline engine::NineSlice style_oled_badge;
  static inline engine::NineSlice style_groove;
  static inline engine::NineSlice style_key_white;
  static inline engine::NineSlice style_key_white_hover;
  static inline engine::NineSlice style_key_dark;
  static inline engine::NineSlice style_latch;
  static inline std::array<engine::NineSlice, 5> style_tier_cards;
  static inline std::array<engine::NineSlice, 5> style_tier_cards_hover;
  static inline engine::NineSlice style_tray_titanium;
  static inline engine::NineSlice style_tray_obsidian;
  static inline engine::NineSlice style_tray_gold;
  static inline engine::NineSlice style_key_titanium;
  static inline engine::NineSlice style_key_obsidian;
  static inline engine::NineSlice style_key_gold;

  // ---- plain textures (null only when a required image failed to load) --------------------------
  static inline std::array<const engine::Texture*, 5> tex_tier_crests{};
  static inline const engine::Texture* tex_fader_cap = nullptr;
  static inline const engine::Texture* tex_toggle_off = nullptr;
  static inline const engine::Texture* tex_toggle_on = nullptr;
  static inline const engine::Texture* tex_led_on = nullptr;
  static inline const engine::Texture* tex_led_off = nullptr;
  static inline const engine::Texture* tex_screw = nullptr;
  static inline const engine::Texture* tex_grille = nullptr;
  static inline const engine::Texture* tex_bp_bullets = nullptr;
  static inline const engine::Texture* tex_bp_missile = nullptr;
  static inline const engine::Texture* tex_bp_electric = nullptr;
  static inline const engine::Texture* tex_bp_general = nullptr;
  static inline const engine::Texture* tex_hud_combo_dial = nullptr;
  static inline const engine::Texture* tex_hud_overdrive_scale = nullptr;
  static inline const engine::Texture* tex_hud_overdrive_flare = nullptr;

  // ---- optional textures: a missing file leaves its slot null or its card out of the map --------
  static inline std::map<Card, const engine::Texture*> tex_card_blueprints;
  static inline std::array<const engine::Texture*, 3> tex_bp_fighters{};
  static inline std::array<const engine::Texture*, 6> tex_workshop_protos{};
  static inline std::array<const engine::Texture*, 3> tex_workshop_swatches{};
  static inline std::array<const engine::Texture*, 4> tex_story_stills{};

  // ---- text helpers: the baseline lies at center_y + 0.48 x (ascent - descent) ------------------
  static void draw_centered(engine::Canvas& canvas, const engine::Font& font, std::string_view value, glm::vec2 center,
                            float size, engine::Color colour);
  static void draw_left_vc(engine::Canvas& canvas, const engine::Font& font, std::string_view value, float x,
                           float center_y, float size, engine::Color colour);
  static void draw_right_vc(engine::Canvas& canvas, const engine::Font& font, std::string_view value, float right_x,
                            float center_y, float size, engine::Color colour);

  // The largest size in steps of 1 from `size` down to `min_size` at which value fits max_width;
  // a fractional size never steps below the minimum.
  static float fitted_size(const engine::Font& font, std::string_view value, float max_width, float size,
                           float min_size);

  // ---- part helpers -----------------------------------------------------------------------------
  static void draw_engraved_bezel(engine::Canvas& canvas, const engine::Rect2& rect);
  static void draw_obsidian_plaque(engine::Canvas& canvas, const engine::Rect2& rect);
  static void molded_seam_h(engine::Canvas& canvas, float x0, float x1, float y);
  static void molded_seam_v(engine::Canvas& canvas, float x, float y0, float y1);
  // Dark wins when both shell flags are set.
  static void molded_seam_h_tier(engine::Canvas& canvas, float x0, float x1, float y, bool dark_shell,
                                 bool gold_shell = false);
  static void draw_screw(engine::Canvas& canvas, glm::vec2 center, float size = 19.0f);
  // An OLED badge with a lit LED and its label in the semi-bold 12, both set by the badge's middle.
  static void draw_lit_badge(engine::Canvas& canvas, const engine::Rect2& rect, std::string_view label,
                             engine::Color colour);
  // The deck plate with a screw `inset` in from each of its corners.
  static void draw_screwed_deck(engine::Canvas& canvas, const engine::Rect2& rect, float inset, float screw_size);
  static void draw_led(engine::Canvas& canvas, glm::vec2 center, bool lit, float size = 24.0f);
  // The white key's box: the idle key, or its lighter look while hovered or focused.
  static const engine::NineSlice& white_key(bool hovered) { return hovered ? style_key_white_hover : style_key_white; }

  // ---- getters (each loads the kit first) -------------------------------------------------------
  // "bullets", "missile", "electric"; every other route (also "general" and "") the general one.
  static const engine::Texture* blueprint_for(std::string_view route);
  // The card's own image when it has one, else its route's blueprint.
  static const engine::Texture* blueprint_for_card(Card card_id, std::string_view route);
  static const engine::NineSlice& card_shell(int tier, bool hovered);
  static const engine::NineSlice& card_tray(int tier);
  static const engine::NineSlice& card_key_idle(int tier);
  static const engine::Texture* card_crest(int tier);

 private:
  static void load();

  static inline bool loaded_ = false;
  // Every image the kit loaded; the raw pointers above point into these.
  static inline std::vector<std::shared_ptr<engine::Texture>> images_;
};
