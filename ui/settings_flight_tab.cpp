// The console's tab 01 "飞行": the difficulty keys, the sector keys with their opening drafts,
// the campaign and save keys with their armed confirmations, and the cockpit feedback switches.
// The keys lie on the focus model's rectangles, which the pointer's hit rectangles enclose.
#include <string>

#include "flight/flight.h"
#include "ui/ceramic_ui.h"
#include "ui/settings_menu.h"
#include "ui/settings_screens.h"
#include "ui/text_format.h"

namespace {

using engine::Rect2;

// Paints the four sections of the flight tab from top to bottom, each with a title on the left and
// its keys on the right. Two pieces of state shape most of it: whether the game is in the hangar
// (GameMode::Ready), which changes what the sector and campaign keys say, and
// settings_confirm_action, which names the action waiting for a second press. The painters only
// show that state. Each key's rectangle comes from control_rect through row_rect.
constexpr float TITLE_X = 464.0f;

void section_title(const SettingsView& view, std::string_view title, float baseline) {
  ui::label_f(view, CeramicUI::font_bold, title, {TITLE_X, baseline}, 16.0f);
}

void caption(const SettingsView& view, std::string_view text, float baseline, engine::Color colour = ui::INK_MUTED) {
  ui::label_f(view, CeramicUI::font_semi, text, {TITLE_X, baseline}, 12.0f, colour);
}

// Starts at x 626, level with the first difficulty and campaign key, not with the section titles.
void hint_line(const SettingsView& view, std::string_view text, float baseline, engine::Color colour = ui::INK_MUTED) {
  ui::label_f(view, CeramicUI::font_semi, text, {626.0f, baseline}, 12.0f, colour);
}

Rect2 row_rect(const Flight& game, std::string_view id, int col) { return SettingsMenu::control_rect(game, id, col); }

void paint_difficulty(const Flight& game, const SettingsView& view) {
  section_title(view, "难度协议", 285.0f);
  for (int i = 0; i < 3; ++i) {
    const Rect2 key = row_rect(game, "difficulty", i);
    ui::sculpted_key(view, key, DIFFICULTY_NAMES[size_t(i)], game.difficulty == i, view.hovered(key));
  }
}

void paint_sectors(const Flight& game, const SettingsView& view) {
  const int drafts2 = game.stage_bonus_drafts(2);
  const int drafts3 = game.stage_bonus_drafts(3);
  const int drafts4 = game.stage_bonus_drafts(4);
  section_title(view, "星区航线", 372.0f);
  caption(view, ui::format_text("空降赠 %d/%d/%d 抽", {drafts2, drafts3, drafts4}), 394.0f);
  const bool in_hangar = game.mode == GameMode::Ready;
  // Sectors count from 1 in both sources. A selected start of 0, the tutorial, matches no key, so
  // none is lit.
  const int active = in_hangar ? game.selected_start_stage : game.stage;
  for (int i = 0; i < MAX_STAGE; ++i) {
    const Rect2 key = row_rect(game, "stage", i);
    // Key i stands for sector i + 1, so key 2 shows the drafts of sector 3. The first sector has a
    // fixed text in place of a count.
    const std::string sub =
        i == 0 ? std::string("起始星区") : ui::format_text("空降 +%d 抽", {game.stage_bonus_drafts(i + 1)});
    // The size test comes first, so a list shorter than the row of keys means "not cleared" and is
    // not read past its end.
    const bool cleared = size_t(i) < game.cleared_stages.size() && game.cleared_stages[size_t(i)];
    ui::sculpted_stage_key(view, key, i, STAGE_SHORT_NAMES[size_t(i)], sub, active == i + 1, cleared,
                           view.hovered(key));
  }
  hint_line(view,
            in_hangar ? std::string("选择出击星区 · 红点表示已通关星区")
                      : ui::format_text("点击星区将立即空降开启新航程 · 第 2/3/4 关赠 %d/%d/%d 次选卡",
                                        {drafts2, drafts3, drafts4}),
            432.0f);
}

// The look of one campaign key. armed marks a key waiting for its confirming press, disabled one
// with nothing to act on.
struct CampaignKey {
  std::string label;
  bool armed = false;
  bool disabled = false;
};

// Columns 1 and 2 change meaning with the mode: start the chosen sector and clear the save in the
// hangar, restart the stage and return to the hangar elsewhere.
CampaignKey campaign_key(const Flight& game, const SettingsConsoleFocus& focus, int col) {
  const bool in_hangar = game.mode == GameMode::Ready;
  const bool has_save = game.saved_stage > 0;
  const std::string& armed = focus.settings_confirm_action;
  switch (col) {
    case 0:
      if (armed == "new_run") return {"确认覆盖存档？", true};
      // The condition groups as (has_save || !in_hangar): only the hangar without a save shows the
      // plain restart label.
      return {has_save || !in_hangar ? "新航程 · 覆档" : "从第 1 关重开"};
    case 1:
      if (!in_hangar) return {"重开当前关卡"};
      if (game.selected_start_stage == 0) return {"开始第 0 关 · 教学"};
      return {ui::format_text("空降第 %d 关", {game.selected_start_stage})};
    default:
      if (!in_hangar) return {"返回主机库"};
      // Tested before the armed state, so a "clear_save" still armed when no save exists shows the
      // disabled key, not a confirmation.
      if (!has_save) return {"暂无可清存档", false, true};
      if (armed == "clear_save") return {"确认清除存档？", true};
      return {"清除航程存档"};
  }
}

void paint_campaign(const Flight& game, const SettingsView& view) {
  section_title(view, "航程与存档", 492.0f);
  if (game.saved_stage > 0) {
    caption(view, ui::format_text("存档：第 %d 关", {game.saved_stage}), 514.0f, ui::VERMILION);
  } else {
    caption(view, "暂无战役存档", 514.0f);
  }
  for (int i = 0; i < 3; ++i) {
    const Rect2 key = row_rect(game, "campaign", i);
    const CampaignKey look = campaign_key(game, view.focus, i);
    // These keys start actions, so the lit state is always false and only disabled and armed vary.
    ui::sculpted_key(view, key, look.label, false, view.hovered(key), look.disabled, look.armed);
  }
  // The focus holds a single action name, so at most one warning can show, and it replaces the
  // usual hint on the same line.
  const std::string& armed = view.focus.settings_confirm_action;
  if (armed == "new_run") {
    hint_line(view, "⚠ 再次点击 / 按确认键将覆盖现有存档并从第 1 关重新开始", 548.0f, ui::VERMILION);
  } else if (armed == "clear_save") {
    hint_line(view, "⚠ 再次点击 / 按确认键将清空战役存档（已通关星区徽章保留）", 548.0f, ui::VERMILION);
  } else {
    hint_line(view, "新航程将覆盖存档从第 1 关重开 · 音量与静音在 [03 音频] 页", 548.0f);
  }
}

void paint_feedback(const Flight& game, const SettingsView& view) {
  section_title(view, "座舱反馈开关", 650.0f);
  ui::sculpted_toggle_box(view, row_rect(game, "feedback", 0), "镜头震动", game.camera_shake_enabled);
  // The controls tab's touch layout shows this same flag, so both switches agree.
  ui::sculpted_toggle_box(view, row_rect(game, "feedback", 1), "触觉 / 手柄震动", game.haptics_enabled);
}

}  // namespace

void ui::_draw_settings_flight_tab(const Flight& game, const SettingsView& view) {
  paint_difficulty(game, view);
  paint_sectors(game, view);
  paint_campaign(game, view);
  paint_feedback(game, view);
}
