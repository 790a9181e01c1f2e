// Hud: pointer and touch input on the overlay's controls, after the touch overlay has passed on
// the event. A press and a touch press act alike; presses are tested against the same hit
// rectangles the draw pass draws, first match wins. An event it handles goes no further, so the
// game root neither steers nor aims with it. It never sees keys or pad buttons.
#include "flight/flight.h"
#include "scenes/hangar_showcase.h"
#include "ui/hit_rect.h"
#include "ui/hud.h"

namespace {

using engine::InputEvent;

bool is_debrief(const Flight& game) { return game.mode == GameMode::Won || game.mode == GameMode::Lost; }

// The workshop panel ends left of this design x and lets presses to its right orbit the showcase.
constexpr float WORKSHOP_PANEL_EDGE = 792.0f;

// What a group of hit tests made of a press: no match (the next rows follow), acted and marked
// as handled, or ended without marking (passed on to the game root).
enum class Press { NoMatch, Handled, PassedOn };

void start_orbit_drag(Hud& hud, glm::vec2 window) {
  hud.hangar_dragging = true;
  hud.hangar_last_mouse = window;
}

void toggle_exploded(HangarShowcase* showcase) {
  if (showcase) showcase->toggle_exploded();
}

void flip_preset(HangarShowcase* showcase) {
  if (showcase) showcase->set_camera_preset(1 - showcase->camera_preset());
}

void replay_fly_in(HangarShowcase* showcase) {
  if (!showcase) return;
  showcase->set_exploded(false, false);
  showcase->reset_fly_in();
}

// The home view ends every press: its keys, an orbit drag outside the deck, or nothing.
Press press_home(Hud& hud, Flight& game, glm::vec2 point, glm::vec2 window) {
  const auto on = [&](const engine::Rect2& rect) { return ui::contains(rect, point); };
  if (on(hud.home_archive_rect())) {
    game.open_archive();
  } else if (on(hud.home_item_rect(0))) {
    // A first flight starts with the tutorial rather than the sortie prep.
    if (!game.tutorial_done && game.selected_start_stage == 0) {
      game.launch_from_hangar("tutorial");
    } else {
      game.set_hangar_view_mode(HangarView::Prep);
    }
  } else if (on(hud.home_item_rect(1))) {
    game.open_workshop();
  } else if (on(hud.home_item_rect(2))) {
    game.launch_from_hangar("tutorial");
  } else if (on(hud.home_item_rect(3))) {
    game.open_settings();
  } else if (!on(hud.title_deck_rect())) {
    start_orbit_drag(hud, window);
  } else {
    return Press::PassedOn;
  }
  return Press::Handled;
}

// The keys of the hangar screens, shown while the hangar view is current.
Press press_hangar(Hud& hud, Flight& game, glm::vec2 point, glm::vec2 window) {
  const auto on = [&](const engine::Rect2& rect) { return ui::contains(rect, point); };
  const auto act = [](auto&& action) {
    action();
    return Press::Handled;
  };
  HangarShowcase* showcase = game.hangar_showcase.get();
  const bool ready = game.mode == GameMode::Ready;
  if (ready) {
    if (on(hud.hangar_odc_pill_rect())) return act([&] { game.open_workshop(); });
    if (on(hud.right_inspect_rect(0))) return act([&] { toggle_exploded(showcase); });
    if (on(hud.right_inspect_rect(1))) return act([&] { flip_preset(showcase); });
    if (on(hud.right_inspect_rect(2))) return act([&] { replay_fly_in(showcase); });
    if (on(hud.right_archive_rect())) return act([&] { game.open_archive(); });
    if (game.hangar_view_mode == HangarView::Home) return press_home(hud, game, point, window);
    if (on(hud.prep_back_rect())) return act([&] { game.set_hangar_view_mode(HangarView::Home); });
  }
  const bool debrief = is_debrief(game);
  if (debrief && !game.mobile_controls && on(hud.hangar_workshop_rect())) return act([&] { game.open_workshop(); });
  for (int i = 0; i < FIGHTER_COUNT; ++i) {
    if (on(hud.hangar_slot_rect(i))) return act([&] { game.select_fighter(fighter_at(i), true); });
  }
  if (ready) {
    for (int i = 0; i < MAX_STAGE; ++i) {
      if (on(hud.hangar_stage_rect(i))) return act([&] { game.select_start_stage(i + 1); });
    }
    if (on(hud.hangar_stage_rect(MAX_STAGE))) {
      // The endless key answers with a click only while it is still locked.
      return act([&] {
        if (game.endless_unlocked()) {
          game.select_start_stage(ENDLESS_STAGE_CODE);
        } else {
          game.play_ui_click();
        }
      });
    }
  }
  if (debrief) {
    if (on(hud.hangar_explode_rect())) return act([&] { toggle_exploded(showcase); });
    if (on(hud.hangar_preset_rect())) return act([&] { flip_preset(showcase); });
    if (!game.mobile_controls && on(hud.hangar_replay_rect())) return act([&] { replay_fly_in(showcase); });
  }
  return Press::NoMatch;
}

// Every press in the pause deck is the deck's; one off its five keys disarms a confirmation.
void press_pause_deck(const Hud& hud, Flight& game, glm::vec2 point) {
  const auto on = [&](const engine::Rect2& rect) { return ui::contains(rect, point); };
  if (on(hud.pause_btn_rect(0))) return game.resume_game();
  if (on(hud.pause_btn_rect(1))) return game.pause_action_restart();
  if (on(hud.pause_btn_rect(2))) return game.pause_action_home();
  game.pause_confirm_action.clear();
  if (on(hud.pause_util_rect(0))) return game.toggle_stats_panel();
  if (on(hud.pause_util_rect(1))) return game.open_settings();
}

// Before the choice any press but the skip key steps the dialogue; after it only the two keys act.
void press_clear_screen(const Hud& hud, Flight& game, glm::vec2 point, float screen_right) {
  if (!game.clear_choice_ready) {
    if (ui::contains(hud.clear_skip_rect(screen_right), point)) return game.skip_clear_dialogue_to_choice();
    return game.advance_clear_dialogue();
  }
  if (ui::contains(hud.clear_continue_rect(), point)) return game.choose_clear_continue();
  if (ui::contains(hud.clear_hangar_rect(), point)) return game.choose_clear_hangar();
}

// The opening drafts (no route yet) have no reroll. The keys do not overlap: one action at most.
void press_draft(const Hud& hud, Flight& game, glm::vec2 point) {
  if (!game.evolution_route.empty() && ui::contains(hud.reroll_key_rect(), point)) return game.reroll_upgrades();
  for (int i = 0; i < 3; ++i) {
    if (ui::contains(hud.upgrade_card_rect(i), point)) return game.choose_upgrade(i);
  }
}

}  // namespace

bool Hud::handle_pointer(const InputEvent& event) {
  // The panels over the overlay take every pointer.
  if (game.story_cutscene_active || game.archive_open || game.mobile_settings_open) {
    hangar_dragging = false;
    game.tutorial_skip_mouse_held = false;
    return false;
  }
  if (ui::is_pointer_release(event)) {
    hangar_dragging = false;
    game.tutorial_skip_mouse_held = false;
  }
  const float screen_right = ui::DESIGN_SIZE.x + horizontal_extent();
  const bool motion = event.type == InputEvent::Type::MouseMotion;
  // Only the mouse slides off the pill; a finger keeps the hold until it is lifted.
  if (motion && game.tutorial_skip_mouse_held &&
      !ui::contains(tutorial_skip_rect(screen_right), screen_to_design(event.position))) {
    game.tutorial_skip_mouse_held = false;
  }
  // A finger's drag turns the showcase too: a touch screen has no other way to orbit it.
  const bool finger_drag = event.type == InputEvent::Type::Touch && event.touch_phase == InputEvent::TouchPhase::Drag;
  if ((motion || finger_drag) && hangar_dragging) {
    if (!game.in_hangar_view()) {
      hangar_dragging = false;
      return false;
    }
    if (game.hangar_showcase) game.hangar_showcase->add_drag_delta(event.position - hangar_last_mouse);
    hangar_last_mouse = event.position;
    return true;
  }
  const glm::vec2 point = screen_to_design(event.position);
  if (game.workshop_open) {
    if (!ui::is_pointer_press(event) || point.x <= WORKSHOP_PANEL_EDGE || !game.in_hangar_view()) return false;
    start_orbit_drag(*this, event.position);
    return true;
  }
  if (!ui::is_pointer_press(event)) return false;

  const auto on = [&](const engine::Rect2& rect) { return ui::contains(rect, point); };
  const GameMode mode = game.mode;
  if (!game.clear_active && mode != GameMode::Upgrade && on(settings_button_rect())) {
    game.open_settings();
    return true;
  }
  const bool hangar_view = game.in_hangar_view();
  if (hangar_view) {
    const Press hangar = press_hangar(*this, game, point, event.position);
    if (hangar != Press::NoMatch) return hangar == Press::Handled;
  }
  // The second deck key: a new campaign over the save (armed by its first press) or a resume.
  if (mode == GameMode::Ready && game.hangar_view_mode == HangarView::Prep && game.saved_stage > 0 &&
      on(title_new_run_rect())) {
    if (game.selected_start_stage == game.saved_stage) {
      game.request_new_run();
    } else {
      game.launch_from_hangar("resume");
    }
    return false;
  }
  if (is_debrief(game) && !game.clear_active && on(title_new_run_rect())) {
    game.return_to_main_hangar(false, HangarView::Prep);
    return false;
  }
  if (game.tutorial_mode && (mode == GameMode::Play || mode == GameMode::Upgrade) &&
      on(tutorial_skip_rect(screen_right))) {
    game.tutorial_skip_mouse_held = true;
    return true;
  }
  if (mode == GameMode::Pause) {
    press_pause_deck(*this, game, point);
    return true;
  }
  if (game.clear_active) {
    press_clear_screen(*this, game, point, screen_right);
    return true;
  }
  if (mode == GameMode::Upgrade) {
    press_draft(*this, game, point);
    return false;
  }
  if (mode != GameMode::Play && on(title_cta_rect())) {
    if (is_debrief(game)) {
      game.launch_post_sortie();
    } else if (mode == GameMode::Ready) {
      game.launch_from_hangar("continue");
    }
    return false;
  }
  if (hangar_view && !on(title_deck_rect())) {
    start_orbit_drag(*this, event.position);
    return true;
  }
  return false;
}
