// The cutscene view: one slide of the prologue or the ending, full screen. The still drifts and
// zooms behind a letterbox; title and lines type themselves out below it; stamp, pips and the
// skip key sit in the top band, the advance hint, reel counter and progress line in the bottom
// one. It reads the cutscene's state every frame and keeps none of its own.
#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "audio/combat_mix.h"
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

using engine::Color;
using engine::Rect2;

constexpr float CENTER_X = 720.0f;
// Halfway between the two bands: (86 + 742) / 2. At zoom 1 the still reaches from 9 to 819, so the
// bands cover its upper and lower edges.
constexpr float STILL_CENTER_Y = 414.0f;
constexpr glm::vec2 STILL_SIZE{1440.0f, 810.0f};
constexpr float TOP_BAND_END = 86.0f;
constexpr float BOTTOM_BAND_START = 742.0f;
constexpr float TYPING_DELAY = 0.18f;
constexpr float TYPING_RATE = 38.0f;
// Shown from the first frame, through the typing delay, until the typing rate overtakes it at
// about 0.31 seconds.
constexpr int TYPING_FIRST_CHARACTERS = 4;

// The slide's clock as the view uses it: t within 0..d, and u = t / d.
struct SlideTime {
  float d = 2.0f;
  float t = 0.0f;
  float u = 0.0f;
  bool speaking = false;
  // 1 from `rise` seconds in, then down over the last `fall` seconds unless the voice still speaks.
  float fade(float rise, float fall) const {
    // With d = 6 and fade(0.45, 0.32), t = 0.225 gives 0.5 on the way in and t = 5.84 gives 0.5 on
    // the way out. Taking the smaller ramp lets one call serve both ends.
    const float in = std::min(1.0f, t / rise);
    const float out = speaking ? 1.0f : std::min(1.0f, (d - t) / fall);
    return std::min(in, out);
  }
};

// The two second minimum keeps the division by d valid and leaves room for both fades. A clock
// that runs past the duration is held at d, so u stays at 1 while a longer voice line finishes.
// Without a combat mix nothing counts as speaking.
SlideTime slide_time(const Flight& game) {
  SlideTime time;
  time.d = std::max(2.0f, static_cast<float>(game.story_cutscene_slide_duration()));
  time.t = std::clamp(static_cast<float>(game.story_cutscene_clock), 0.0f, time.d);
  time.u = time.t / time.d;
  time.speaking = game.combat_mix && game.combat_mix->is_story_vo_playing();
  return time;
}

// An index outside the list, or an empty slot in it, draws nothing and leaves the black backdrop
// that draw_cutscene laid down.
void draw_still(engine::Canvas& canvas, const SlideDef& slide, const SlideTime& time) {
  const bool known = slide.still >= 0 && slide.still < int(CeramicUI::tex_story_stills.size());
  const engine::Texture* still = known ? CeramicUI::tex_story_stills[size_t(slide.still)] : nullptr;
  if (!still) return;
  // Linear in u: from 1.0 to 1.08, the zoom is 1.04 halfway through the slide. The pan starts at
  // the centre and reaches pan_x at the end.
  const float zoom = float(slide.zoom_from + (slide.zoom_to - slide.zoom_from) * time.u);
  const float pan = float(slide.pan_x) * time.u;
  const glm::vec2 size = STILL_SIZE * zoom;
  const glm::vec2 centre{CENTER_X + pan, STILL_CENTER_Y};
  // The picture darkens to black rather than turning transparent.
  const float brightness = time.fade(0.45f, 0.32f);
  // The corner is worked back from the centre, so zooming grows the picture evenly on all sides
  // instead of pushing it right and down.
  canvas.texture_rect(*still, {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y},
                      Color{brightness, brightness, brightness, 1.0f});
}

// Must be drawn after the still, whose edges it hides, and before the texts that sit on the bands.
void draw_letterbox(engine::Canvas& canvas, float left, float right) {
  const float width = right - left;
  canvas.rect({left, 0.0f, width, TOP_BAND_END}, ui::BLACK);
  canvas.rect({left, BOTTOM_BAND_START, width, ui::DESIGN_SIZE.y - BOTTOM_BAND_START}, ui::BLACK);
  canvas.line({left, TOP_BAND_END}, {right, TOP_BAND_END}, ui::faded(ui::OATMEAL, 0.22f));
  canvas.line({left, BOTTOM_BAND_START}, {right, BOTTOM_BAND_START}, ui::faded(ui::OATMEAL, 0.24f));
}

void draw_pips(engine::Canvas& canvas, int count, int current, Color accent) {
  constexpr float PIP_STEP = 34.0f;
  constexpr glm::vec2 PIP{24.0f, 3.0f};
  // The row's width is the steps between pips plus one pip, since the last has no gap after it.
  // Five pips take 4 * 34 + 24 = 160, so they run from 640 to 800.
  const float first_x = CENTER_X - (float(count - 1) * PIP_STEP + PIP.x) * 0.5f;
  for (int i = 0; i < count; ++i) {
    const Color colour = i == current  ? accent
                         : i < current ? ui::faded(ui::OYSTER, 0.55f)
                                       : ui::faded(ui::STORM_GREY, 0.35f);
    canvas.rect({first_x + float(i) * PIP_STEP, 42.0f, PIP.x, PIP.y}, colour);
  }
}

// The rectangle is the one handle_cutscene_input tests, so the drawn key and the area that skips
// stay the same. Both callers must pass the same right edge, horizontal extent included.
void draw_skip_key(TouchControls& ui, float screen_right) {
  const Rect2 key = StoryArchive::cutscene_skip_rect(screen_right);
  const bool hovered = ui::contains(key, ui.pointer_position());
  ui.canvas.rect(key, ui::faded(hovered ? ui::GUNMETAL : ui::GRAPHITE, hovered ? 0.92f : 0.78f));
  ui.canvas.rect_outline(key, ui::faded(ui::IVORY, hovered ? 0.55f : 0.22f));
  // Both labels name inputs that skip at once; keep them in step with the key and pad handlers.
  const std::string label = ui.game.gamepad_active ? "[B] 跳过放映" : "[ESC] 跳过放映";
  CeramicUI::draw_centered(ui.canvas, CeramicUI::font_semi, label, {key.x + key.w * 0.5f, key.y + key.h * 0.5f}, 13.0f,
                           hovered ? ui::PURE_WHITE : ui::PALE_GREY);
}

void draw_text_block(engine::Canvas& canvas, const SlideDef& slide, const SlideTime& time, bool ending, Color accent) {
  const float alpha = time.fade(0.4f, 0.28f);
  CeramicUI::draw_centered(canvas, CeramicUI::font_bold, slide.title, {CENTER_X, 774.0f}, 19.0f,
                           ui::faded(ending ? accent : ui::WARM_WHITE, alpha));
  // The budget covers all lines together. At t = 1.2 it is int(1.02 * 38) = 38 characters; before
  // the delay has passed the product is negative and the minimum applies.
  const int budget = std::max(TYPING_FIRST_CHARACTERS, int((time.t - TYPING_DELAY) * TYPING_RATE));
  const std::vector<std::string> shown = ui::typed_lines(slide.lines, budget);
  for (size_t i = 0; i < shown.size(); ++i) {
    // A line with nothing to show is skipped, but its row is kept because the height comes from i.
    if (shown[i].empty()) continue;
    CeramicUI::draw_centered(canvas, CeramicUI::font_regular, shown[i], {CENTER_X, 812.0f + 28.0f * float(i)}, 14.0f,
                             ui::faded(ui::GLACIER, 0.94f * alpha));
  }
}

void draw_footer(TouchControls& ui, float left, float right, int index, int count, bool ending, const SlideTime& time,
                 Color accent) {
  // On the last slide the hint names what follows the show, which differs between the ending and
  // the prologue.
  const bool last = index + 1 >= count;
  const std::string_view next = !last ? "下一幕" : ending ? "开启无尽守望" : "进入航程";
  const std::string hint = ui::format_text("[点击 / %s] %s  →", {ui.game.input_glyph("confirm"), next});
  const engine::Font& font = CeramicUI::font_regular;
  constexpr float FOOTER_BASELINE = 874.0f;
  // Right-aligned by measuring the hint; the width must be taken at the same size, 12, as the text
  // is drawn.
  ui.canvas.text(font, hint, {right - 44.0f - font.width(hint, 12.0f), FOOTER_BASELINE}, 12.0f,
                 ui::faded(ui::FOG_GREY, 0.82f));
  // The index counts from 0 and the reel from 1: index 0 of 5 slides reads "REEL 01 / 05".
  ui.canvas.text(CeramicUI::font_num, ui::format_text("REEL %02d / %02d", {index + 1, count}),
                 {left + 44.0f, FOOTER_BASELINE}, 11.0f, ui::SLATE_GREY);

  const Rect2 track{left + 44.0f, 890.0f, (right - 44.0f) - (left + 44.0f), 2.0f};
  ui.canvas.rect(track, ui::faded(ui::DUSK_SLATE, 0.45f));
  // Follows the slide's own time, not the whole show: it starts empty on a fresh slide and is full
  // once the clock reaches d.
  ui.canvas.rect({track.x, track.y, track.w * time.u, track.h}, accent);
}

}  // namespace

// Painted back to front: backdrop, still, letterbox, then everything that lies on the bands.
// Moving the letterbox later would cover the stamp, pips, skip key and texts.
void StoryArchive::draw_cutscene(TouchControls& ui) {
  const Flight& game = ui.game;
  engine::Canvas& canvas = ui.canvas;
  const std::span<const SlideDef> slides = StoryData::cutscene_slides(game.story_cutscene_kind);
  // The screen can be wider than the design area, so the left edge is negative by the extra width
  // on that side.
  const float left = -ui.horizontal_extent();
  const float right = ui::DESIGN_SIZE.x + ui.horizontal_extent();
  canvas.rect({left, 0.0f, right - left, ui::DESIGN_SIZE.y}, ui::BLACK);
  // Leaves a black screen, and also guards the clamp below, whose upper bound would be -1 without
  // slides.
  if (slides.empty()) return;

  const bool ending = game.story_cutscene_kind == "ending";
  const Color accent = ending ? ui::BRASS : ui::CINNABAR;
  const int count = int(slides.size());
  // An index past the end shows the last slide rather than reading outside the list.
  const int index = std::clamp(game.story_cutscene_index, 0, count - 1);
  const SlideDef& slide = slides[size_t(index)];
  const SlideTime time = slide_time(game);

  draw_still(canvas, slide, time);
  draw_letterbox(canvas, left, right);
  canvas.disc({48.0f, 44.0f}, 4.0f, accent);
  CeramicUI::draw_left_vc(canvas, CeramicUI::font_num, slide.stamp, 62.0f, 44.0f, 11.0f, ui::ASH_GREY);
  draw_pips(canvas, count, index, accent);
  draw_skip_key(ui, right);
  draw_text_block(canvas, slide, time, ending, accent);
  draw_footer(ui, left, right, index, count, ending, time, accent);
}
