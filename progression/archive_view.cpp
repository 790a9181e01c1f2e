// The black-box archive over the hangar: a deck with the unlock counter and the two replay keys,
// the twelve tape cells in two columns, and the reader of the selected tape with its still, its
// text or, while the tape is locked, the condition that decrypts it. It reads the unlock state
// every frame and keeps no state but the host's selection.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"
#include "flight/flight.h"
#include "progression/story_archive.h"
#include "progression/story_data.h"
#include "ui/ceramic_ui.h"
#include "ui/design_canvas.h"
#include "ui/dialogue_wrap.h"
#include "ui/hit_rect.h"
#include "ui/palette.h"
#include "ui/text_format.h"
#include "ui/touch_controls.h"

namespace {

using engine::Canvas;
using engine::Color;
using engine::Font;
using engine::Rect2;

constexpr Rect2 FRAME = StoryArchive::ARCH_FRAME;
constexpr Rect2 READER = StoryArchive::ARCH_READER;
constexpr float STILL_BANNER_TOP = READER.y + 40.0f;
constexpr float STILL_BANNER_HEIGHT = 168.0f;
constexpr float CAPTION_HEIGHT = 44.0f;
constexpr float BODY_SIZE = 14.0f;
constexpr float BODY_ROW = 26.0f;
constexpr float PARAGRAPH_GAP = 14.0f;
constexpr float READER_PADDING = 28.0f;
// The reader's top and footer lines stand this far in from its sides.
constexpr float READER_INSET = 14.0f;
// The band of a 1440-pixel still that the reader's banner shows.
constexpr Rect2 STILL_BAND{0.0f, 140.0f, 1440.0f, 480.0f};
// Which still stands behind each tape.
constexpr std::array<int, ARCHIVE_LOG_COUNT> TAPE_STILLS = {0, 1, 1, 1, 1, 0, 0, 0, 2, 2, 1, 3};

// Fitted one-line text: one size down at a time while wider than the width, not below 9, then
// drawn left-aligned and vertically centred at that size, even if still too wide.
void draw_fitted(Canvas& canvas, const Font& font, std::string_view value, float x, float middle_y, float width,
                 float size, Color colour) {
  while (size > 9.0f && font.width(value, size) > width) size -= 1.0f;
  CeramicUI::draw_left_vc(canvas, font, value, x, middle_y, size, colour);
}

// The selected tape's notch: gold for the last arc's tapes (9 to 12), vermilion before them.
Color selected_notch(int index) { return index >= 8 ? ui::BRASS : ui::CINNABAR; }

struct ArchiveView {
  TouchControls& ui;
  Canvas& canvas;
  const Flight& game;
  glm::vec2 pointer;
  bool hovered(const Rect2& key) const { return ui::contains(key, pointer); }

  void paint_deck() const {
    const float extent = ui.horizontal_extent();
    canvas.rect({-extent, 0.0f, ui::DESIGN_SIZE.x + 2.0f * extent, ui::DESIGN_SIZE.y},
                ui::faded(ui::CONSOLE_SCRIM, 0.84f));
    canvas.nine_slice(CeramicUI::style_deck, FRAME);
    for (const float dx : {18.0f, FRAME.w - 18.0f}) {
      for (const float dy : {18.0f, FRAME.h - 18.0f}) {
        CeramicUI::draw_screw(canvas, {FRAME.x + dx, FRAME.y + dy}, 14.0f);
      }
    }
  }

  void paint_header() const {
    const Rect2 title{124.0f, 80.0f, 352.0f, 38.0f};
    canvas.nine_slice(CeramicUI::style_oled_badge, title);
    const float middle = title.y + title.h * 0.5f;
    CeramicUI::draw_led(canvas, {title.x + 20.0f, middle}, true, 16.0f);
    CeramicUI::draw_left_vc(canvas, CeramicUI::font_semi, "黑匣子档案  //  BLACK-BOX", title.x + 36.0f, middle, 15.0f,
                            ui::MIST);
    const Rect2 count{488.0f, 80.0f, 236.0f, 38.0f};
    canvas.nine_slice(CeramicUI::style_oled_badge, count);
    CeramicUI::draw_left_vc(canvas, CeramicUI::font_semi, "已解密磁带", count.x + 16.0f, middle, 14.0f, ui::MIST);
    CeramicUI::draw_right_vc(canvas, CeramicUI::font_num,
                             ui::format_text("%02d / %02d", {StoryData::unlocked_log_count(game), ARCHIVE_LOG_COUNT}),
                             count.x + count.w - 16.0f, middle, 15.0f, ui::BRASS);
  }

  void paint_replay_keys() const {
    const Rect2 prologue = StoryArchive::ARCH_REPLAY_PRO;
    const bool on_prologue = hovered(prologue);
    canvas.nine_slice(on_prologue ? CeramicUI::style_key_dark : CeramicUI::style_key_white, prologue);
    CeramicUI::draw_led(canvas, {prologue.x + 16.0f, prologue.y + prologue.h * 0.5f}, on_prologue, 14.0f);
    CeramicUI::draw_left_vc(canvas, CeramicUI::font_semi, "▶ 重播剧情序幕", prologue.x + 30.0f,
                            prologue.y + prologue.h * 0.5f, 13.0f, on_prologue ? ui::KEY_INK : ui::INK);

    const Rect2 ending = StoryArchive::ARCH_REPLAY_END;
    const glm::vec2 ending_middle{ending.x + ending.w * 0.5f, ending.y + ending.h * 0.5f};
    if (!StoryArchive::ending_unlocked(game)) {
      canvas.nine_slice(CeramicUI::style_well, ending);
      CeramicUI::draw_centered(canvas, CeramicUI::font_semi, "通第4关解锁结局", ending_middle, 12.0f, ui::INK_MUTED);
      return;
    }
    const bool on_ending = hovered(ending);
    canvas.nine_slice(on_ending ? CeramicUI::style_key_dark : CeramicUI::style_key_white, ending);
    CeramicUI::draw_led(canvas, {ending.x + 16.0f, ending_middle.y}, true, 14.0f);
    CeramicUI::draw_left_vc(canvas, CeramicUI::font_semi, "▶ 重播真结局", ending.x + 30.0f, ending_middle.y, 13.0f,
                            on_ending ? ui::BRASS : ui::CINNABAR);
  }

  void paint_close_key() const {
    const Rect2 key = StoryArchive::ARCH_CLOSE;
    const bool on_key = hovered(key);
    canvas.nine_slice(on_key ? CeramicUI::style_key_dark : CeramicUI::style_key_white, key);
    CeramicUI::draw_centered(canvas, CeramicUI::font_bold, "×", {key.x + key.w * 0.5f, key.y + key.h * 0.5f}, 22.0f,
                             on_key ? ui::KEY_INK : ui::INK);
    CeramicUI::molded_seam_h(canvas, FRAME.x + 28.0f, FRAME.x + FRAME.w - 28.0f, 134.0f);
  }

  void paint_tape(int index, int selected) const {
    const ArchiveLogDef& tape = StoryData::ARCHIVE_LOGS[size_t(index)];
    const Rect2 cell = StoryArchive::tape_rect(index);
    const bool unlocked = StoryData::is_log_unlocked(tape.id, game);
    const bool chosen = index == selected;
    if (chosen) {
      canvas.nine_slice(CeramicUI::style_key_dark, cell);
    } else if (unlocked) {
      canvas.nine_slice(CeramicUI::white_key(hovered(cell)), cell);
    } else {
      CeramicUI::draw_engraved_bezel(canvas, cell);
    }
    const Color notch = chosen ? selected_notch(index) : unlocked ? ui::SIGNAL_MINT : ui::MUTED;
    canvas.rect({cell.x + 6.0f, cell.y + 12.0f, 3.0f, cell.h - 24.0f}, notch);

    const float left = cell.x + 16.0f;
    const float right = cell.x + cell.w - 14.0f;
    const Color code_ink = chosen ? ui::BRASS : unlocked ? ui::CINNABAR : ui::INK_MUTED;
    CeramicUI::draw_left_vc(canvas, CeramicUI::font_num, tape.code, left, cell.y + 20.0f, 12.0f, code_ink);
    const Color status_ink = !unlocked ? ui::MUTED : chosen ? ui::SIGNAL_MINT : ui::R_TIER_GREEN;
    CeramicUI::draw_right_vc(canvas, CeramicUI::font_num, unlocked ? "已解密" : "加密", right, cell.y + 20.0f, 11.0f,
                             status_ink);

    const float text_width = cell.w - 28.0f;
    if (unlocked) {
      draw_fitted(canvas, CeramicUI::font_bold, tape.title, left, cell.y + 50.0f, text_width, 12.0f,
                  chosen ? ui::KEY_INK : ui::INK);
    } else {
      draw_fitted(canvas, CeramicUI::font_semi, "████████  [加密磁带]", left, cell.y + 50.0f, text_width, 12.0f,
                  chosen ? ui::KEY_INK : ui::MUTED);
    }
    draw_fitted(canvas, CeramicUI::font_regular, unlocked ? tape.category : tape.unlock_hint, left, cell.y + 74.0f,
                text_width, 10.0f, chosen ? ui::PALE_GREY : ui::INK_MUTED);
  }

  void paint_reader_top(const ArchiveLogDef& tape, bool unlocked) const {
    const float middle = READER.y + 16.0f;
    CeramicUI::draw_led(canvas, {READER.x + READER_INSET, middle}, unlocked, 14.0f);
    CeramicUI::draw_left_vc(canvas, CeramicUI::font_num, ui::format_text("%s  //  %s", {tape.code, tape.stamp}),
                            READER.x + READER_INSET + 14.0f, middle, 13.0f, unlocked ? ui::BRASS : ui::MUTED);
    CeramicUI::draw_right_vc(canvas, CeramicUI::font_semi, tape.category, READER.x + READER.w - READER_INSET, middle,
                             12.0f, unlocked ? ui::CYAN : ui::MUTED);
    canvas.line({READER.x, READER.y + 32.0f}, {READER.x + READER.w, READER.y + 32.0f}, ui::HUD_BORDER_DIM);
  }

  void paint_still_banner(int index, const ArchiveLogDef& tape, bool unlocked) const {
    const Rect2 banner{READER.x, STILL_BANNER_TOP, READER.w, STILL_BANNER_HEIGHT};
    canvas.rect(banner, ui::ICON_BLACK);
    if (const engine::Texture* still = CeramicUI::tex_story_stills[size_t(TAPE_STILLS[size_t(index)])]) {
      // The band is given for a 1440-pixel still; another width takes it at its own scale.
      const float scale = float(still->width()) / 1440.0f;
      const Rect2 band{STILL_BAND.x * scale, STILL_BAND.y * scale, STILL_BAND.w * scale, STILL_BAND.h * scale};
      const Color tint = unlocked ? Color{0.95f, 0.95f, 0.95f, 0.92f} : Color{0.24f, 0.28f, 0.34f, 0.35f};
      canvas.texture_rect(*still, banner, tint, band);
    }
    canvas.rect_outline(banner, ui::HUD_BORDER);
    const Rect2 caption{banner.x, banner.y + banner.h - CAPTION_HEIGHT, banner.w, CAPTION_HEIGHT};
    canvas.rect(caption, ui::faded(ui::NEAR_BLACK, 0.82f));
    const float middle = caption.y + caption.h * 0.5f;
    if (unlocked) {
      CeramicUI::draw_left_vc(canvas, CeramicUI::font_bold, tape.title, caption.x + 18.0f, middle, 17.0f, ui::IVORY);
      CeramicUI::draw_right_vc(canvas, CeramicUI::font_num, "DECRYPTED · OK", caption.x + caption.w - 18.0f, middle,
                               12.0f, ui::SIGNAL_MINT);
    } else {
      CeramicUI::draw_left_vc(canvas, CeramicUI::font_bold, "加密黑匣子磁带  //  SIGNAL LOCKED", caption.x + 18.0f,
                              middle, 16.0f, ui::CINNABAR);
      CeramicUI::draw_right_vc(canvas, CeramicUI::font_num, "ENCRYPTED", caption.x + caption.w - 18.0f, middle, 12.0f,
                               ui::CINNABAR);
    }
  }

  void paint_body(const ArchiveLogDef& tape) const {
    const Font& font = CeramicUI::font_regular;
    const float width = READER.w - 2.0f * READER_PADDING;
    const ui::MeasureText measure = [&](std::string_view text) { return font.width(text, BODY_SIZE); };
    float baseline = STILL_BANNER_TOP + STILL_BANNER_HEIGHT + 40.0f;
    for (const std::string_view paragraph : tape.body) {
      const bool quotation = paragraph.starts_with("「") || paragraph.starts_with("“");
      for (const std::string& row : ui::wrap_lines(paragraph, width, measure)) {
        canvas.text(font, row, {READER.x + READER_PADDING, baseline}, BODY_SIZE, quotation ? ui::WHEAT : ui::GLACIER);
        baseline += BODY_ROW;
      }
      baseline += PARAGRAPH_GAP;
    }
  }

  void paint_lock_box(const ArchiveLogDef& tape) const {
    const Rect2 box{READER.x + READER_PADDING, STILL_BANNER_TOP + STILL_BANNER_HEIGHT + 28.0f,
                    READER.w - 2.0f * READER_PADDING, 150.0f};
    canvas.rect(box, ui::faded(ui::NEAR_BLACK, 0.9f));
    canvas.rect_outline(box, ui::CINNABAR, 1.5f);
    const float centre = box.x + box.w * 0.5f;
    CeramicUI::draw_centered(canvas, CeramicUI::font_bold, "磁带频段受澜钺静默协议加密", {centre, box.y + 38.0f}, 17.0f,
                             ui::IVORY);
    CeramicUI::draw_centered(canvas, CeramicUI::font_semi, ui::format_text("解密条件：%s", {tape.unlock_hint}),
                             {centre, box.y + 76.0f}, 14.0f, ui::BRASS);
    CeramicUI::draw_centered(canvas, CeramicUI::font_regular, "推进星区、击毁 AEGIS-G9 护航舰或进入无尽守望后自动解码",
                             {centre, box.y + 112.0f}, 11.0f, ui::MUTED);
  }

  void paint_reader_footer(int index) const {
    const float rule = READER.y + READER.h - 30.0f;
    canvas.line({READER.x, rule}, {READER.x + READER.w, rule}, ui::HUD_BORDER_DIM);
    const float middle = rule + 16.0f;
    CeramicUI::draw_left_vc(canvas, CeramicUI::font_num,
                            ui::format_text("OSA ORBITAL MAGNETIC ARCHIVE  //  REEL %02d/12", {index + 1}),
                            READER.x + READER_INSET, middle, 11.0f, ui::MUTED);
    CeramicUI::draw_right_vc(canvas, CeramicUI::font_semi,
                             ui::format_text("主线进度：已通 %d / 4 星区", {game.cleared_stage_count()}),
                             READER.x + READER.w - READER_INSET, middle, 12.0f, ui::MUTED);
  }

  void paint_reader(int index) const {
    const ArchiveLogDef& tape = StoryData::ARCHIVE_LOGS[size_t(index)];
    const bool unlocked = StoryData::is_log_unlocked(tape.id, game);
    canvas.rect(READER, ui::faded(ui::INKWELL, 0.92f));
    paint_reader_top(tape, unlocked);
    paint_still_banner(index, tape, unlocked);
    if (unlocked) {
      paint_body(tape);
    } else {
      paint_lock_box(tape);
    }
    paint_reader_footer(index);
  }

  void paint_footer() const {
    const float seam = FRAME.y + FRAME.h - 58.0f;
    CeramicUI::molded_seam_h(canvas, FRAME.x + 28.0f, FRAME.x + FRAME.w - 28.0f, seam);
    const float middle = seam + 26.0f;
    CeramicUI::draw_left_vc(canvas, CeramicUI::font_regular, "[方向键 / 十字键] 切换磁带  ·  [ESC / L] 返回机库",
                            124.0f, middle, 12.0f, ui::INK_MUTED);
    CeramicUI::draw_right_vc(canvas, CeramicUI::font_regular,
                             "所有磁带记录均与 4 大星区、3 架战机及 ODC 重铸系统实时同步", READER.x + READER.w, middle,
                             12.0f, ui::INK_SUB);
  }
};

}  // namespace

void StoryArchive::draw_archive(TouchControls& ui) {
  const ArchiveView view{ui, ui.canvas, ui.game, ui.pointer_position()};
  const int selected = std::clamp(ui.archive_selected, 0, ARCHIVE_LOG_COUNT - 1);
  view.paint_deck();
  view.paint_header();
  view.paint_replay_keys();
  view.paint_close_key();
  for (int i = 0; i < ARCHIVE_LOG_COUNT; ++i) view.paint_tape(i, selected);
  view.paint_reader(selected);
  view.paint_footer();
}
