// ui/settings_screens.h: the painters of the settings console and the primitives they share. Each
// painter lives in its own file, reads the game through `const Flight&` and the console's focus
// through the view, and draws into the view's canvas in design units; none writes any state.
#pragma once

#include <glm/vec2.hpp>
#include <span>
#include <string_view>

#include "engine/canvas/canvas.h"
#include "ui/hit_rect.h"
#include "ui/palette.h"

class Flight;
struct SettingsConsoleFocus;

// What one draw of the console reads besides the game.
struct SettingsView {
  engine::Canvas& canvas;
  const SettingsConsoleFocus& focus;
  glm::vec2 pointer;     // design units; decides every hover look
  float extent = 0.0f;   // design width past the canvas on each side
  uint64_t wall_ms = 0;  // wall clock, for the focus frame's pulse

  bool hovered(const engine::Rect2& rect) const { return ui::contains(rect, pointer); }
};

namespace ui {

// ---- painters, in drawing order ------------------------------------------------------------------
void _draw_settings_console(const Flight&, const SettingsView&);       // scrim, deck, header, tabs, focus
void _draw_settings_flight_tab(const Flight&, const SettingsView&);    // 01 difficulty, sectors, campaign
void _draw_settings_controls_tab(const Flight&, const SettingsView&);  // 02 key map or touch aim, fader
void _draw_settings_audio_tab(const Flight&, const SettingsView&);     // 03 volume fader and mute
void _draw_stats_tab(const Flight&, const SettingsView&);              // 04 live statistics of the build
void _draw_settings_nav_line(const Flight&, const SettingsView&);      // the navigation line at the foot

// ---- primitives (ui/settings_primitives.cpp) -----------------------------------------------------
// A left-aligned string on a baseline point.
void label_f(const SettingsView&, const engine::Font& font, std::string_view text, glm::vec2 position, float size,
             engine::Color colour = INK);
// One centred text; armed confirmation, then selected, then disabled, then the plain look.
void sculpted_key(const SettingsView&, const engine::Rect2& rect, std::string_view text, bool selected, bool hovered,
                  bool disabled = false, bool danger_confirm = false);
// A two-line sector key: "0N title" over the sub-line or "★ 已通关".
void sculpted_stage_key(const SettingsView&, const engine::Rect2& rect, int idx, std::string_view title,
                        std::string_view sub, bool selected, bool cleared, bool hovered);
// A titled switch plate: 关闭, the switch, an LED, 开启.
void sculpted_toggle_box(const SettingsView&, const engine::Rect2& rect, std::string_view title, bool active);
// A horizontal fader centred on line y, its cap at `fraction` of the travel.
void sculpted_fader(const SettingsView&, float y, std::string_view title, double fraction, std::string_view amount,
                    std::span<const std::string_view> tick_labels);
// A key cap and its description on an engraved plate.
void draw_keymap_row(const SettingsView&, const engine::Rect2& rect, std::string_view key_label, std::string_view desc,
                     bool accent_dark = false);
// The pulsing vermilion frame with corner strokes, `pad` outside the rectangle.
void draw_focus_frame(const SettingsView&, const engine::Rect2& rect, float pad = 4.0f);

}  // namespace ui
