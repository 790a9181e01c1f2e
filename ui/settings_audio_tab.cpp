// The console's tab 03 "音频": the master-volume fader and the mute switch. Both apply at once.
#include <array>
#include <string_view>

#include "flight/flight.h"
#include "ui/ceramic_ui.h"
#include "ui/settings_menu.h"
#include "ui/settings_screens.h"
#include "ui/text_format.h"

// Paints the tab from the live game state and changes nothing itself. The fader's value and its
// percentage text both come from master_volume, so a volume of 0.25 reads "25%", and the mute box
// lies on the rectangle that control_rect also gives the focus model.
void ui::_draw_settings_audio_tab(const Flight& game, const SettingsView& view) {
  constexpr std::array<std::string_view, 5> TICKS = {"0", "25", "50", "75", "100"};
  ui::label_f(view, CeramicUI::font_bold, "轨道音频总线增益", {464.0f, 280.0f}, 16.0f);
  ui::sculpted_fader(view, SettingsMenu::VOLUME_FADER_LINE, "主音频增益", game.master_volume,
                     ui::format_text("%.0f%%", {game.master_volume * 100.0}), TICKS);
  ui::label_f(view, CeramicUI::font_bold, "总线静音开关", {464.0f, 470.0f}, 16.0f);
  ui::sculpted_toggle_box(view, SettingsMenu::control_rect(game, "audio_mute"), "全局静音", game.audio_muted);
  ui::label_f(view, CeramicUI::font_semi, "武器开火、爆轰与环境混音实时生效并自动保存。", {464.0f, 640.0f}, 13.0f,
              ui::INK_MUTED);
}
