// ui/settings_menu.h: SettingsMenu, the settings console, a pop-up panel on the panel host. Four
// tabs in a column on the left (flight, controls, audio, statistics) and the open tab's rows of
// controls on the right, driven by pointer, touch, pad and keys (which the game root turns into
// pad buttons). The console keeps nothing of its own between calls: its focus lives in the host
// (SettingsConsoleFocus, which TouchControls carries), every value it shows is read from the game
// root at each frame and every change goes through the root's operations or settings fields.
//   geometry   FRAME, CLOSE_RECT, tab_rect and the control rectangles of each row
//   rows       right_rows_for_tab: the rows of the open tab on this platform
//   focus      clamp_focus, focused_rect, _sync_col_for_row, reset
//   input      handle_input (pointer and touch), handle_gamepad (pad buttons and mapped keys)
//   drawing    draw, with the painters of ui/settings_screens.h
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/rect2.h"
#include "engine/input/input_event.h"

class Flight;
class TouchControls;

// The console's focus and paging, kept by the panel host between frames.
struct SettingsConsoleFocus {
  int settings_tab = 0;   // 0 flight, 1 controls, 2 audio, 3 statistics; kept between openings
  int settings_zone = 1;  // 0 the tab column, 1 the open tab's rows
  int settings_row = 0;
  int settings_col = 0;
  std::string settings_confirm_action;  // "", "new_run" or "clear_save"
  bool settings_kb_nav = false;         // keys are navigating: the focus frame shows without a pad
  int settings_stats_page = 0;
  // A fader drag applies at once but writes the profile at a bounded rate; the last value still
  // waits here until the release, the close or the next write.
  bool settings_save_pending = false;
  uint64_t settings_last_save_ms = 0;
};

// One row of the open tab's right-hand side.
struct SettingsRowRecord {
  std::string_view id;
  int cols = 1;
  bool slider = false;  // left and right adjust the fader instead of moving between columns

  bool operator==(const SettingsRowRecord&) const = default;
};

struct SettingsMenu {
  static constexpr int TAB_COUNT = 4;
  static constexpr int FLIGHT_TAB = 0;
  static constexpr int CONTROLS_TAB = 1;
  static constexpr int AUDIO_TAB = 2;
  static constexpr int STATS_TAB = 3;
  static constexpr engine::Rect2 FRAME{200, 140, 1040, 620};
  static constexpr engine::Rect2 CLOSE_RECT{1168, 175, 36, 36};
  // Left-to-right spacing of the flight tab's keys, shared by the drawing, focus and pointer.
  static constexpr float KEY_PITCH = 188.0f;     // difficulty and campaign keys
  static constexpr float SECTOR_PITCH = 142.0f;  // sector keys
  // The faders' travel, shared by the cap's drawing and the pointer.
  static constexpr float FADER_TRAVEL_X = 662.0f;
  static constexpr float FADER_TRAVEL_W = 444.0f;
  // A drag writes the profile at most this often; the final value is always written.
  static constexpr uint64_t DRAG_SAVE_INTERVAL_MS = 250;
  static constexpr int MODULES_PER_PAGE = 4;
  // The statistics page's paging keys as drawn, and the larger rectangles a press hits.
  static constexpr engine::Rect2 PAGE_BEFORE_KEY{1112, 502, 26, 22};
  static constexpr engine::Rect2 PAGE_AFTER_KEY{1174, 502, 26, 22};
  static constexpr engine::Rect2 PAGE_BEFORE_HIT{1108, 498, 34, 30};
  static constexpr engine::Rect2 PAGE_AFTER_HIT{1170, 498, 34, 30};

  // ---- geometry and rows ----------------------------------------------------------------------
  static engine::Rect2 tab_rect(int index);
  static std::vector<SettingsRowRecord> right_rows_for_tab(int tab, bool touch);
  static std::vector<SettingsRowRecord> right_rows_for_tab(const TouchControls& ui);
  // The rectangle the draw pass gives a row's control in column `col`; the focus frame encloses it.
  static engine::Rect2 control_rect(const Flight& game, std::string_view row_id, int col = 0);
  // Fader line of the aim-sensitivity row: lower on desktop, under the key map.
  static float aim_fader_line(bool touch) { return touch ? 468.0f : 520.0f; }
  static constexpr float VOLUME_FADER_LINE = 344.0f;

  // ---- focus ----------------------------------------------------------------------------------
  // Row into range, then the column into that row's columns.
  static void clamp_focus(const Flight& game, SettingsConsoleFocus& focus);
  // The focused tab key (zone 0) or control (zone 1); clamps the focus first.
  static engine::Rect2 focused_rect(const Flight& game, SettingsConsoleFocus& focus);
  // The column a row starts on: the live difficulty, the active sector, else clamped.
  static void _sync_col_for_row(const Flight& game, SettingsConsoleFocus& focus);
  // Zone 1, row 0, the tab's starting column, page 0, nothing armed. The tab stays.
  static void reset_focus(const Flight& game, SettingsConsoleFocus& focus);
  // Opens `tab` on the same terms as reset_focus, keyboard navigation untouched.
  static void switch_tab(const Flight& game, SettingsConsoleFocus& focus, int tab);

  // ---- statistics page ------------------------------------------------------------------------
  static int _stats_page_count(const Flight& game);

  // ---- input ----------------------------------------------------------------------------------
  // A pointer or touch event while the console is the open panel; true when it was handled.
  static bool handle_input(TouchControls& ui, const engine::InputEvent& event);
  // A pad button (or a key the game root mapped to one) while the console is the open panel.
  static void handle_gamepad(TouchControls& ui, engine::GamepadButton button);
  static void _trigger_campaign_action(TouchControls& ui, int col);
  static void _adjust_slider(TouchControls& ui, std::string_view row_id, int dir);
  static void _activate_focused_control(TouchControls& ui, std::string_view row_id);
  // Applies the audio settings and writes every setting to the profile.
  static void apply_and_save(TouchControls& ui);
  // Writes a fader value the drag left unsaved; nothing when none waits.
  static void flush_pending_save(TouchControls& ui);

  // ---- drawing --------------------------------------------------------------------------------
  // The whole console into the host's canvas, already in design units.
  static void draw(TouchControls& ui);
};
