// ui/hud.h: Hud, the overlay redrawn every frame on the 1440 x 900 design canvas, and what its
// screens share.
//   canvas maths     layout_scale, layout_offset, screen_to_design, horizontal_extent
//   text primitives  text, right_text, centered_text, fitted texts, dialogue wrap, panel
//   hit rectangles   one operation per pressable control, shared by drawing, focus and input
//   shared widgets   optical strip, segmented bar, experience bar, key cap
//   draw pass        the screen dispatcher: which layers and which one mode screen to draw
// Each screen's painter lives in a file of its own (ui/hud_screens.h lists them). The overlay keeps
// no game state: it reads the root's fields every frame and acts through the root's operations.
// It never opens files (the skin kit, CeramicUI, loads the art).
#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_renderer.h"
#include "engine/input/input_event.h"
#include "ui/design_canvas.h"

class Flight;

// The values one draw pass computes once and hands to every layer.
struct HudFrame {
  float scale = 1.0f;
  glm::vec2 offset{0.0f};
  float extent = 0.0f;
  float screen_left = 0.0f;   // -extent
  float screen_right = 0.0f;  // 1440 + extent
  float screen_width = 0.0f;
  glm::vec2 pointer{0.0f};  // design units; the hover point of the frame
};

namespace ui {
// The hangar's inspect bar runs along this height at the foot of the showcase's open space.
inline constexpr float INSPECT_BAR_TOP = 802.0f;

// A text over the dark drop shadow of the momentum readouts: 1.5 units lower, 0.8 as strong as
// the text. `pos` is the baseline's start, or for the centred form the baseline's middle.
void shadowed_text(engine::Canvas& canvas, const engine::Font& font, std::string_view value, glm::vec2 pos, float size,
                   engine::Color colour);
void shadowed_centered_text(engine::Canvas& canvas, const engine::Font& font, std::string_view value, glm::vec2 pos,
                            float size, engine::Color colour);
}  // namespace ui

// The pieces of the draw pass, in the order they may be drawn.
enum class HudLayer {
  ClearScreen,
  FlightHeader,
  TopWidgets,    // combo dial, overdrive gauge, perfect-dodge overlay
  StoryRadio,    // radio card and chapter banner
  WorldMarkers,  // hazards, hostile marks, threat ring, dive lines, notice line
  BountyHeader,
  ResonanceBanner,
  BossHeader,  // with the beam warning
  BottomPanels,
  TutorialGuidance,  // spotlight scrim, spotlights, control-hint card
  TutorialSkipPill,
  ShipRings,  // ship rings and pulse arcs
  Flashes,    // pickup, EMP, graze, damage glow and direction arc
  UpgradeScreen,
  HangarCallouts,
  HomeScreen,
  HangarConsole,
  InspectBar,
  DebriefBuildCard,
  DebriefConsole,
  PauseDeck,
  SettingsGear,
};

class Hud {
 public:
  explicit Hud(Flight& game);

  Flight& game;

  // The overlay's draw list; the root's 2D layer renders it above the 3D scene.
  engine::Canvas canvas;
  // The visible viewport in window pixels, kept current by the root's 2D layer. Every canvas
  // operation reads it afresh, so a resize takes effect at the next call.
  glm::vec2 viewport_size = ui::DESIGN_SIZE;

  // Text font (replaced by the kit's regular font at every draw pass) and number font.
  engine::Font font;
  engine::Font num_font;

  // Orbit drag of the hangar showcase; the pointer position of its last step, window pixels.
  bool hangar_dragging = false;
  glm::vec2 hangar_last_mouse{0.0f};

  // Rarity codes shown for tiers 0 to 4.
  static constexpr std::array<std::string_view, 5> TIER_CODES = {"N", "R", "SR", "SSR", "UR"};

  // ---- frame --------------------------------------------------------------------------------
  // Asked by the frame loop once per frame; the draw pass runs at the next update_drawing().
  void queue_redraw() { redraw_queued_ = true; }
  // Called by the 2D layer once per displayed frame, before it renders `canvas`.
  void update_drawing();
  // The 2D layer's whole per-frame duty for this overlay: takes the drawable size as the viewport,
  // runs a queued redraw and, with a renderer (a GL context exists), draws the canvas over the
  // bound framebuffer.
  void present(int drawable_width, int drawable_height, engine::CanvasRenderer* renderer);
  // The draw pass: rebuilds `canvas` from the game state.
  void draw();
  // What the draw pass draws in the current state, in drawing order.
  std::vector<HudLayer> visible_layers() const;

  // ---- input ---------------------------------------------------------------------------------
  // A pointer or touch event on the overlay's controls (ui/hud_input.cpp); true when it handled
  // the event, which then goes no further.
  bool handle_pointer(const engine::InputEvent& event);

  // ---- canvas maths (design units) ------------------------------------------------------------
  ui::DesignCanvas design_canvas() const { return ui::DesignCanvas{viewport_size}; }
  float layout_scale() const { return design_canvas().scale(); }
  glm::vec2 layout_offset() const { return design_canvas().offset(); }
  glm::vec2 screen_to_design(glm::vec2 window_point) const { return design_canvas().to_design(window_point); }
  // The HUD reaches past the 1440 canvas only with touch controls on.
  float horizontal_extent() const;
  HudFrame frame_values() const;

  // ---- text primitives (draw into `canvas`; colour defaults to ui::WHITE) -----------------------
  void text(std::string_view value, glm::vec2 pos, float size);
  void text(std::string_view value, glm::vec2 pos, float size, engine::Color colour);
  void right_text(std::string_view value, float right_x, float baseline_y, float size);
  void right_text(std::string_view value, float right_x, float baseline_y, float size, engine::Color colour);
  void centered_text(std::string_view value, glm::vec2 center, float size);
  void centered_text(std::string_view value, glm::vec2 center, float size, engine::Color colour);
  // Largest size from `size` down to `min_size` at which value fits max_width; clipped there.
  void fitted_text_f(const engine::Font& with_font, std::string_view value, glm::vec2 pos, float max_width, float size,
                     engine::Color colour, float min_size = 11.0f);
  void fitted_right_text_f(const engine::Font& with_font, std::string_view value, float right_x, float baseline_y,
                           float max_width, float size, engine::Color colour, float min_size = 11.0f);
  std::vector<std::string> _wrap_dialogue_lines(const engine::Font& with_font, std::string_view value, float max_width,
                                                float size) const;
  // The dark HUD panel frame with its eight corner ticks.
  void panel(const engine::Rect2& rect);

  // ---- hit rectangles (design units; see ui/hud_rects.cpp) -------------------------------------
  engine::Rect2 title_deck_rect() const;
  engine::Rect2 pause_btn_rect(int index) const;
  engine::Rect2 pause_util_rect(int index) const;
  engine::Rect2 home_item_rect(int index) const;
  engine::Rect2 home_odc_pill_rect() const;
  engine::Rect2 home_archive_rect() const;
  engine::Rect2 right_archive_rect() const;
  engine::Rect2 right_inspect_rect(int index) const;
  engine::Rect2 prep_back_rect() const;
  engine::Rect2 hangar_odc_pill_rect() const;
  engine::Rect2 hangar_slot_rect(int index) const;
  engine::Rect2 hangar_stage_rect(int index) const;
  engine::Rect2 title_cta_rect() const;
  engine::Rect2 title_new_run_rect() const;
  engine::Rect2 hangar_explode_rect() const;
  engine::Rect2 hangar_preset_rect() const;
  engine::Rect2 hangar_workshop_rect() const;
  engine::Rect2 hangar_replay_rect() const;
  engine::Rect2 clear_skip_rect(float screen_right) const;
  engine::Rect2 clear_continue_rect() const;
  engine::Rect2 clear_hangar_rect() const;
  engine::Rect2 upgrade_card_rect(int index) const;
  engine::Rect2 reroll_key_rect() const;
  engine::Rect2 tutorial_skip_rect(float screen_right) const;
  engine::Rect2 settings_button_rect() const;

  // ---- shared widgets (ui/hud_gauges.cpp; design units, drawn from their arguments) ------------
  // Translucent banner behind the top-centre banners; alpha is clamped, 0.01 or less draws nothing.
  void _draw_optical_strip(float center_x, float y, float w, float h, engine::Color accent, float alpha = 1.0f);
  // 28-cell hull bar filled from the left; notches are fractions of the full width. ratio unclamped.
  void _draw_segmented_optical_bar(float x, float y, float w, float h, float ratio, engine::Color fill_col,
                                   std::span<const float> notches = {}, float alpha = 1.0f);
  // 24-cell draft experience bar with a head marker while partly filled.
  void experience_bar(const engine::Rect2& rect, float ratio);
  // A key cap with its top-left corner at pos; pulse is seconds still to pulse (active caps only).
  // Returns the cap's width, the same whatever its state.
  float _draw_hud_keycap(glm::vec2 pos, std::string_view key_txt, bool active, float pulse = 0.0f);
  // The pulsing vermilion focus frame 3.5 units outside a control (ui/focus_frame.cpp).
  void _draw_focus_frame(const engine::Rect2& rect);
  // Frames the control of the hangar's focused row: on the home screen always, elsewhere only
  // while a pad is the active input. The hangar screens call it after their own controls.
  void _draw_hangar_focus_indicator(bool is_debrief);

 private:
  void draw_layer(HudLayer layer, const HudFrame& frame);

  bool redraw_queued_ = false;
};
