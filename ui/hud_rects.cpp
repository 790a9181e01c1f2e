// The hit rectangles of the overlay's controls. Each is the one definition that the draw pass,
// the hangar focus frame and the input handler all read, so a control is pressed exactly where it
// is drawn. Deck-relative keys follow title_deck_rect, which moves with mode, view and save state.
#include "flight/flight.h"
#include "ui/hud.h"

namespace {

bool is_debrief_mode(const Flight& game) { return game.mode == GameMode::Won || game.mode == GameMode::Lost; }

}  // namespace

engine::Rect2 Hud::title_deck_rect() const {
  if (game.mode == GameMode::Ready) {
    if (game.hangar_view_mode == HangarView::Home) return {56, 224, 384, 412};
    // A saved campaign adds the second key under the launch key: the deck grows upwards.
    if (game.saved_stage > 0) return {56, 104, 488, 664};
    return {56, 144, 488, 586};
  }
  if (is_debrief_mode(game)) return {56, 62, 488, 756};
  return {456, 174, 528, 548};
}

engine::Rect2 Hud::pause_btn_rect(int index) const {
  const glm::vec2 d = title_deck_rect().position();
  if (index == 0) return {d.x + 38, d.y + 216, 452, 58};
  if (index == 1) return {d.x + 38, d.y + 306, 452, 48};
  return {d.x + 38, d.y + 370, 452, 48};
}

engine::Rect2 Hud::pause_util_rect(int index) const {
  const glm::vec2 d = title_deck_rect().position();
  return {d.x + 38 + 232.0f * index, d.y + 448, 220, 40};
}

engine::Rect2 Hud::home_item_rect(int index) const {
  const glm::vec2 d = title_deck_rect().position();
  if (index == 0) return {d.x + 28, d.y + 82, 328, 62};
  return {d.x + 28, d.y + 170 + 70.0f * (index - 1), 328, 56};
}

engine::Rect2 Hud::home_odc_pill_rect() const { return {236, 144, 194, 32}; }

engine::Rect2 Hud::home_archive_rect() const { return {56, 654, 384, 76}; }

engine::Rect2 Hud::right_archive_rect() const { return {632, ui::INSPECT_BAR_TOP, 160, 34}; }

engine::Rect2 Hud::right_inspect_rect(int index) const {
  if (index == 0) return {804, ui::INSPECT_BAR_TOP, 212, 34};
  if (index == 1) return {1028, ui::INSPECT_BAR_TOP, 196, 34};
  return {1236, ui::INSPECT_BAR_TOP, 148, 34};
}

engine::Rect2 Hud::prep_back_rect() const {
  const glm::vec2 d = title_deck_rect().position();
  return {d.x + 30, d.y + 24, 86, 34};
}

engine::Rect2 Hud::hangar_odc_pill_rect() const {
  if (game.mode == GameMode::Ready && game.hangar_view_mode == HangarView::Home) return home_odc_pill_rect();
  const glm::vec2 d = title_deck_rect().position();
  return {d.x + 288, d.y + 24, 128, 34};
}

engine::Rect2 Hud::hangar_slot_rect(int index) const {
  const glm::vec2 d = title_deck_rect().position();
  const float top = is_debrief_mode(game) ? 240.0f : 144.0f;
  return {d.x + 38 + 140.0f * index, d.y + top, 132, 56};
}

engine::Rect2 Hud::hangar_stage_rect(int index) const {
  const glm::vec2 d = title_deck_rect().position();
  return {d.x + 36 + 84.0f * index, d.y + 370, 79, 56};
}

engine::Rect2 Hud::title_cta_rect() const {
  const glm::vec2 d = title_deck_rect().position();
  return {d.x + 38, d.y + (is_debrief_mode(game) ? 468.0f : 472.0f), 412, 56};
}

engine::Rect2 Hud::title_new_run_rect() const {
  const glm::vec2 d = title_deck_rect().position();
  return {d.x + 38, d.y + (is_debrief_mode(game) ? 556.0f : 560.0f), 412, 44};
}

engine::Rect2 Hud::hangar_explode_rect() const {
  const glm::vec2 d = title_deck_rect().position();
  return {d.x + 30, d.y + 368, 236, 72};
}

engine::Rect2 Hud::hangar_preset_rect() const {
  const glm::vec2 d = title_deck_rect().position();
  return {d.x + 278, d.y + 368, 180, 72};
}

engine::Rect2 Hud::hangar_workshop_rect() const {
  const glm::vec2 d = title_deck_rect().position();
  return {d.x + 30, d.y + 642, 214, 40};
}

engine::Rect2 Hud::hangar_replay_rect() const {
  const glm::vec2 d = title_deck_rect().position();
  return {d.x + 256, d.y + 642, 202, 40};
}

engine::Rect2 Hud::clear_skip_rect(float screen_right) const { return {screen_right - 220, 26, 166, 36}; }

engine::Rect2 Hud::clear_continue_rect() const { return {304, 808, 468, 46}; }

engine::Rect2 Hud::clear_hangar_rect() const { return {790, 808, 356, 46}; }

engine::Rect2 Hud::upgrade_card_rect(int index) const { return {146 + 394.0f * index, 174, 360, 554}; }

engine::Rect2 Hud::reroll_key_rect() const { return {609, 768, 222, 46}; }

engine::Rect2 Hud::tutorial_skip_rect(float screen_right) const {
  // On the draft screen the pill moves up into the header band, where the gear is absent.
  return {screen_right - 268, game.mode == GameMode::Upgrade ? 22.0f : 120.0f, 232, 34};
}

engine::Rect2 Hud::settings_button_rect() const { return {ui::DESIGN_SIZE.x + horizontal_extent() - 88, 25, 56, 56}; }
