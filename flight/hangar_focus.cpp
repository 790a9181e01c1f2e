// Keyboard and pad focus of the hangar screens: which rows each view has, moving over them and
// what activating one does. Pointer and touch input of these screens is the interface's.
#include <algorithm>

#include "flight/flight.h"
#include "scenes/hangar_showcase.h"

// The ids are string literals, so the views outlive the vector. Their order is the focus order,
// and the focus handlers below branch on these same ids.
std::vector<std::string_view> Flight::hangar_rows() const {
  if (mode == GameMode::Ready && hangar_view_mode == HangarView::Home) {
    return {"home_sortie", "home_workshop", "home_tutorial", "home_settings"};
  }
  if (mode == GameMode::Ready) {
    std::vector<std::string_view> rows{"fighter", "stage", "launch"};
    if (saved_stage > 0) rows.push_back("secondary");
    return rows;
  }
  std::vector<std::string_view> rows{"fighter", "inspect", "launch", "secondary"};
  if (!mobile_controls) rows.push_back("bottom");
  return rows;
}

// Writes the clamped index back, because the row list can shrink under a stored focus: row 4 of a
// five-row debrief becomes row 2, "launch", in a three-row list.
std::string_view Flight::hangar_focused_row_id() {
  const std::vector<std::string_view> rows = hangar_rows();
  if (rows.empty()) return "launch";
  hangar_focus_row = std::clamp(hangar_focus_row, 0, int(rows.size()) - 1);
  return rows[size_t(hangar_focus_row)];
}

void Flight::_move_hangar_focus_y(int step) {
  const int count = int(hangar_rows().size());
  if (count == 0) return;
  // C++ remainders keep the sign, hence the second modulo: from row 0 of 4, step -1 gives -1, then
  // 3.
  hangar_focus_row = ((hangar_focus_row + step) % count + count) % count;
  hangar_focus_col = 0;
  play_ui_click();
  haptic_feedback(12, 0.14, 0.1);
}

// Stages count from 1, so the wrap runs on a zero-based value: from stage 1, step -1 gives -1,
// then highest - 1, and finally highest.
void Flight::_step_start_stage(int step) {
  const int highest = endless_unlocked() ? ENDLESS_STAGE_CODE : MAX_STAGE;
  // The tutorial is never reached by stepping; from it, right goes to the first stage.
  if (selected_start_stage <= 0) return select_start_stage(step > 0 ? 1 : highest);
  const int next = (selected_start_stage - 1 + step) % highest;
  select_start_stage((next + highest) % highest + 1);
}

void Flight::_move_hangar_focus_x(int step) {
  const std::string_view row = hangar_focused_row_id();
  if (row == "fighter") {
    select_fighter(fighter_at(((int(selected_fighter) + step) % FIGHTER_COUNT + FIGHTER_COUNT) % FIGHTER_COUNT), true);
  } else if (row == "stage") {
    _step_start_stage(step);
    play_ui_click();
    haptic_feedback(14, 0.16, 0.15);
  } else if (row == "inspect" || row == "bottom") {
    // These rows have two columns, so left and right both just switch to the other one.
    hangar_focus_col = hangar_focus_col == 0 ? 1 : 0;
    play_ui_click();
    haptic_feedback(12, 0.14, 0.1);
  }
}

void Flight::_activate_hangar_focus() {
  const std::string_view row = hangar_focused_row_id();
  const bool in_debrief = mode != GameMode::Ready;
  if (row == "home_sortie") {
    // While the tutorial is undone and still selected, the sortie row starts it directly and skips
    // the preparation view.
    if (!tutorial_done && selected_start_stage == 0) return launch_from_hangar("tutorial");
    return set_hangar_view_mode(HangarView::Prep);
  }
  if (row == "home_workshop") return open_workshop();
  if (row == "home_tutorial") return launch_from_hangar("tutorial");
  if (row == "home_settings") return open_settings();
  // Confirming on the fighter or stage row launches too, with no need to move down to "launch"
  // first.
  if (row == "fighter" || row == "stage" || row == "launch") {
    return in_debrief ? launch_post_sortie() : launch_from_hangar("continue");
  }
  if (row == "inspect") {
    if (hangar_focus_col == 0) {
      if (hangar_showcase) hangar_showcase->toggle_exploded();
      return haptic_feedback(16, 0.2, 0.25);
    }
    _flip_showcase_preset();
    return haptic_feedback(14, 0.16, 0.15);
  }
  if (row == "secondary") {
    if (in_debrief) return return_to_main_hangar(false, HangarView::Prep);
    if (saved_stage <= 0) return;
    // With the saved stage already selected this row asks for a new run. Otherwise the saved stage
    // is selected before launching, because _commit_hangar_launch resumes on "continue" when
    // selected_start_stage equals saved_stage.
    if (selected_start_stage == saved_stage) return request_new_run();
    select_start_stage(saved_stage);
    return launch_from_hangar("continue");
  }
  if (row == "bottom") {
    if (hangar_focus_col == 0) return open_workshop();
    _replay_showcase_fly_in();
    haptic_feedback(14, 0.16, 0.15);
  }
}

// Toggles between presets 0 and 1; a preset other than 0 goes back to 0.
void Flight::_flip_showcase_preset() {
  if (hangar_showcase) hangar_showcase->set_camera_preset(hangar_showcase->camera_preset() == 0 ? 1 : 0);
}

void Flight::_replay_showcase_fly_in() {
  if (!hangar_showcase) return;
  hangar_showcase->set_exploded(false, false);  // animated, not instant
  hangar_showcase->reset_fly_in();
}
