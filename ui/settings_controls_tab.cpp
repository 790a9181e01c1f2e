// The console's tab 02 "操控". On a desktop: the key map (the pad's when a pad is the live input),
// the aim-sensitivity fader and the first-use hint chips with their reset key. On touch devices:
// the aim channel keys, the fader, the vibration switch and the tilt calibration key.
#include <array>
#include <string>
#include <string_view>

#include "flight/flight.h"
#include "ui/ceramic_ui.h"
#include "ui/settings_menu.h"
#include "ui/settings_screens.h"
#include "ui/text_format.h"

namespace {

using engine::Rect2;

// Paints one of two layouts, chosen by game.mobile_controls: key map, fader and hint chips, or the
// touch channels with their calibration. Both share aim_fader, whose height on the page depends on
// the same flag. Within the desktop layout, gamepad_active decides which key map and which status
// text appear. Everything is read from the game on each draw, and the pressable keys take their
// rectangles from SettingsMenu::control_rect, so picture and focus model stay aligned.
constexpr std::array<std::string_view, 5> AIM_TICKS = {"50", "75", "100", "125", "150"};

void title(const SettingsView& view, std::string_view text, float baseline) {
  ui::label_f(view, CeramicUI::font_bold, text, {464.0f, baseline}, 16.0f);
}

void aim_fader(const Flight& game, const SettingsView& view) {
  // The value is shifted by 0.5, so a sensitivity of 0.5 becomes 0 and 1.5 becomes 1, in step with
  // the ticks from 50 to 150. A sensitivity of 1.25 gives 0.75, the place of the fourth tick, and
  // reads "125%".
  ui::sculpted_fader(view, SettingsMenu::aim_fader_line(game.mobile_controls), "瞄准灵敏度", game.aim_sensitivity - 0.5,
                     ui::format_text("%.0f%%", {game.aim_sensitivity * 100.0}), AIM_TICKS);
}

// key owns its text because the pad's labels are looked up on each call. desc is only a view, so
// it must point at text that outlives the row, as the literals below do.
struct KeymapRow {
  std::string key;
  std::string_view desc;
  bool dark;
};

// Both devices fill exactly six rows, so paint_keymap can lay either map out on the same grid.
std::array<KeymapRow, 6> keymap_rows(const Flight& game, bool pad) {
  const auto glyph = [&](std::string_view action) { return game.input_glyph(action); };
  if (pad) {
    return {{{"左摇杆 / 十字键", "精准移动与菜单导航", false},
             {"右摇杆", "机库 360° 环绕鉴赏", false},
             {glyph("weapon"), "切换 机炮 / 激光（满热自切）", true},
             {glyph("bomb"), "释放 EMP 冲击波瓦解敌弹", true},
             {glyph("dash"), "相位闪避（无敌桶滚 · 极限穿弹）", true},
             {glyph("stats"), "战中实时属性页 / 机库切视角", true}}};
  }
  return {{{"WASD / 拖拽", "战机移动与躲避", false},
           {"自动开火", "主炮与导弹自动索敌", false},
           {"Q", "切换 机炮 / 激光（满热自切）", true},
           {"E", "释放 EMP 冲击波瓦解敌弹", true},
           {"SPACE / SHIFT", "相位闪避（无敌桶滚 · 极限穿弹）", true},
           {"C / F1", "战中实时属性页 / 系统控制台", true}}};
}

void paint_keymap(const Flight& game, const SettingsView& view) {
  // The live input decides, not the connection: a pad can be connected while the keyboard map is
  // shown, and the status line then names it.
  const bool pad = game.gamepad_active;
  title(view, pad ? "手柄战斗与机库键位" : "飞行与武器键位", 272.0f);
  const std::string pad_name = game.gamepad_connected_label();
  if (pad) {
    CeramicUI::draw_right_vc(view.canvas, CeramicUI::font_semi,
                             ui::format_text("已连接 · %s · 双马达震动就绪", {pad_name}), 1196.0f, 266.0f, 12.0f,
                             ui::VERMILION);
  } else {
    // An empty label counts as no pad connected.
    const std::string status = pad_name.empty() ? std::string("战斗自动开火 · 插入蓝牙/USB 手柄自动切换键位")
                                                : ui::format_text("插入手柄自动切键位 · 已连接 %s", {pad_name});
    CeramicUI::draw_right_vc(view.canvas, CeramicUI::font_semi, status, 1196.0f, 266.0f, 12.0f, ui::INK_MUTED);
  }
  const std::array<KeymapRow, 6> rows = keymap_rows(game, pad);
  for (size_t i = 0; i < rows.size(); ++i) {
    const float x = i % 2 == 0 ? 464.0f : 838.0f;
    // Two rows share a line: even indexes stand at x 464, odd ones at 838, and each pair lies 58
    // lower. The division must stay in integers, so that rows 2 and 3 both get 290 + 58 = 348.
    const float y = 290.0f + 58.0f * static_cast<float>(i / 2);
    ui::draw_keymap_row(view, {x, y, 358.0f, 46.0f}, rows[i].key, rows[i].desc, rows[i].dark);
  }
}

void paint_hint_chips(const Flight& game, const SettingsView& view) {
  title(view, "首次按键微提示", 640.0f);
  ui::label_f(view, CeramicUI::font_semi, "按过即永不重复", {464.0f, 662.0f}, 12.0f, ui::INK_MUTED);
  const Rect2 plate{610.0f, 616.0f, 336.0f, 60.0f};
  CeramicUI::draw_engraved_bezel(view.canvas, plate);
  // armed means that the hint has not been used up yet, the reverse of the game's done flags.
  struct Chip {
    std::string text;
    bool armed;
  };
  const std::array<Chip, 3> chips = {{
      {ui::format_text("%s 激光", {game.input_glyph("weapon_short")}), !game.hint_q_done},
      {ui::format_text("%s 冲击波", {game.input_glyph("bomb_short")}), !game.hint_e_done},
      {ui::format_text("%s 闪避", {game.input_glyph("fast_forward")}), !game.hint_space_done},
  }};
  const float middle = plate.y + plate.h * 0.5f;
  for (size_t i = 0; i < chips.size(); ++i) {
    // The chips stand 106 apart from 16 inside the plate, at x 626, 732 and 838. The spacing is
    // fixed, so a longer glyph does not move its neighbours.
    const float x = plate.x + 16.0f + 106.0f * static_cast<float>(i);
    CeramicUI::draw_led(view.canvas, {x + 6.0f, middle}, chips[i].armed, 12.0f);
    CeramicUI::draw_left_vc(view.canvas, chips[i].armed ? CeramicUI::font_bold : CeramicUI::font_semi, chips[i].text,
                            x + 16.0f, middle, 12.0f, chips[i].armed ? ui::INK : ui::INK_MUTED);
  }
  const Rect2 key = SettingsMenu::control_rect(game, "reset_hints");
  view.canvas.nine_slice(CeramicUI::style_tray, {key.x - 7.0f, key.y - 7.0f, key.w + 14.0f, key.h + 14.0f});
  // One hint already done is enough to turn the key from its lit "all armed" look into the reset
  // label.
  const bool all_armed = !game.hint_q_done && !game.hint_e_done && !game.hint_space_done;
  ui::sculpted_key(view, key, all_armed ? "全部引导待命" : "重置首次引导提示", all_armed, view.hovered(key));
}

void paint_desktop(const Flight& game, const SettingsView& view) {
  paint_keymap(game, view);
  aim_fader(game, view);
  paint_hint_chips(game, view);
}

void paint_touch(const Flight& game, const SettingsView& view) {
  title(view, "移动端瞄准通道", 270.0f);
  const Rect2 tilt = SettingsMenu::control_rect(game, "mobile_aim", 0);
  const Rect2 stick = SettingsMenu::control_rect(game, "mobile_aim", 1);
  // One tray holds both channel keys, which works because they share top and height. Its width
  // runs from 8 left of the first key to 8 right of the second: 928 + 256 - 662 + 16 = 538.
  view.canvas.nine_slice(CeramicUI::style_tray,
                         {tilt.x - 8.0f, tilt.y - 8.0f, stick.x + stick.w - tilt.x + 16.0f, tilt.h + 16.0f});
  // The two keys read one flag in opposite senses, so exactly one of them is lit.
  ui::sculpted_key(view, tilt, "陀螺仪瞄准", game.mobile_gyro_aim_enabled, view.hovered(tilt));
  ui::sculpted_key(view, stick, "右摇杆瞄准", !game.mobile_gyro_aim_enabled, view.hovered(stick));
  title(view, "输入响应校准", 412.0f);
  aim_fader(game, view);
  title(view, "触觉与零位校准", 584.0f);
  ui::sculpted_toggle_box(view, SettingsMenu::control_rect(game, "mobile_cal", 0), "触觉反馈", game.haptics_enabled);
  const Rect2 calibrate = SettingsMenu::control_rect(game, "mobile_cal", 1);
  CeramicUI::draw_centered(view.canvas, CeramicUI::font_semi, "零位基准",
                           {calibrate.x + calibrate.w * 0.5f, calibrate.y - 14.0f}, 12.0f, ui::INK_MUTED);
  // Calibration is an action without a lasting state, so this key is never shown as lit.
  ui::sculpted_key(view, calibrate, "校准陀螺仪基准", false, view.hovered(calibrate));
  ui::label_f(view, CeramicUI::font_semi, "桌面端保留鼠标与键盘直接操控，以上通道仅在触屏模式生效。", {464.0f, 702.0f},
              12.0f, ui::INK_MUTED);
}

}  // namespace

void ui::_draw_settings_controls_tab(const Flight& game, const SettingsView& view) {
  // The focus model picks its rows by this same flag. Testing anything else here would let the
  // frame land on controls that are not drawn.
  if (game.mobile_controls) return paint_touch(game, view);
  paint_desktop(game, view);
}
