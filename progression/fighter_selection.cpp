// Choosing the fighter and the start stage in the hangar.
#include <algorithm>
#include <cmath>

#include "flight/flight.h"
#include "scenes/hangar_showcase.h"
#include "scenes/player_ship_rig.h"
#include "scenes/vfx/phase_dash_vfx.h"
#include "ui/touch_controls.h"
#include "world/colour.h"

void Flight::select_fighter(Fighter slot, bool animate) {
  slot = fighter_at(int(slot));
  if (slot == selected_fighter) return;
  const FighterDef& old_fighter = current_fighter();
  selected_fighter = slot;
  _apply_selected_fighter_model();
  if (hangar_showcase) {
    hangar_showcase->select_fighter(slot, animate);
    hangar_showcase->apply_livery(equipped_livery());
  }
  if (mode == GameMode::Won || mode == GameMode::Lost) {
    // The hull moves over to the new fighter, keeping what cards added above the old base and
    // the share that was left.
    const FighterDef& new_fighter = current_fighter();
    // A hull above its maximum carries over full, never above the new maximum.
    const double hull_fraction = std::clamp(health / std::max(1.0, max_health), 0.0, 1.0);
    const double bonus_above_base = max_health - old_fighter.max_hp;
    max_health = std::round(std::max(60.0, new_fighter.max_hp + bonus_above_base));
    health = std::clamp(std::round(max_health * hull_fraction), 1.0, max_health);
    if (new_fighter.start_electric > 0 && upgrade_stacks.size() > size_t(Card::ArcLaser) &&
        upgrade_stacks[size_t(Card::ArcLaser)] == 0) {
      upgrade_stacks[size_t(Card::ArcLaser)] = 1;
    }
  }
  play_ui_click();
  haptic_feedback(18, 0.22, 0.25);
  // A headless run never read the stored fighter; writing over it would lose the player's choice.
  if (!headless())
    rewrite_profile([&](engine::StoreFile& profile) { profile.set("progress", "fighter", int(selected_fighter)); });
}

void Flight::select_start_stage(int stage_code) {
  const int highest = endless_unlocked() ? ENDLESS_STAGE_CODE : MAX_STAGE;
  selected_start_stage = std::clamp(stage_code, 0, highest);
  new_run_confirmation = false;
}

void Flight::open_workshop() {
  if (!in_hangar_view() || launch_transition_running()) return;
  mobile_settings_open = false;
  archive_open = false;
  workshop_open = true;
  hangar_showcase->workshop_framing = true;
  if (touch_controls) {
    touch_controls->reset_workshop_focus(0);
    touch_controls->visible = true;
  }
  play_ui_click();
}

void Flight::close_workshop() {
  if (!workshop_open) return;
  workshop_open = false;
  if (hangar_showcase) hangar_showcase->workshop_framing = false;
  if (touch_controls) {
    touch_controls->workshop_respec_confirm = false;
    touch_controls->queue_redraw();
  }
  play_ui_click();
}

void Flight::_apply_selected_fighter_model() {
  const FighterDef& fighter = current_fighter();
  // The cache loads the fighter on first use and keeps it: a fighter switch loads nothing twice.
  const std::shared_ptr<const engine::Model> model = model_cache.get(std::string(fighter.model));
  ship->setup_ship(model->instantiate(), 3.85f, hex_rgb(fighter.light_tint));
  ship->apply_livery(equipped_livery());
  engines = ship->engines;
  if (phase_dash_vfx) phase_dash_vfx->set_fighter_template(ship->find_child("HullModel"));
}
