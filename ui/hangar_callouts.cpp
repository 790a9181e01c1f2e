// The exploded-view callouts: the showcase says which parts are labelled, where they sit on screen
// and how opaque the labels are; the lanes, boxes and leaders are decided here, afresh each frame.
#include "ui/hangar_callouts.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "flight/flight.h"
#include "scenes/hangar_showcase.h"
#include "ui/ceramic_ui.h"
#include "ui/hud.h"
#include "ui/hud_screens.h"
#include "ui/palette.h"
#include "ui/text_format.h"

namespace {

constexpr float BOX_W = 174.0f, BOX_H = 38.0f;
// Left edges of the boxes in each lane: the left lane covers x 574 to 748, the right one 1236 to
// 1410.
constexpr float LEFT_LANE_X = 574.0f, RIGHT_LANE_X = 1236.0f;
// The lanes end a gap above the inspect bar, so that no box slides under its keys.
constexpr float TOP_MIN = 102.0f, TOP_MAX = ui::INSPECT_BAR_TOP - 6.0f - BOX_H;
// Distance from top to top, which leaves 68 - 38 = 30 units between neighbouring boxes.
constexpr float PITCH = 68.0f;
// Added to the anchor's y to place a box's top, so a negative bias raises the box.
constexpr float MAIN_WING_BIAS = 62.0f, ABOVE_BIAS = -54.0f, BELOW_BIAS = 22.0f;
constexpr float ELBOW = 28.0f;
constexpr float CALLOUT_MIN_EXPLODE = 0.22f;

void by_top(std::span<ui::CalloutLabel> lane) {
  // The sort is stable, so boxes with equal tops keep the left-to-right anchor order they arrive
  // in.
  std::stable_sort(lane.begin(), lane.end(), [](const auto& a, const auto& b) { return a.box_top < b.box_top; });
}

// Pushes crowded boxes down, then lifts the lane back under the range's foot.
void spread_lane(std::span<ui::CalloutLabel> lane) {
  // A single label leaves the right lane empty, and back() on an empty span is undefined.
  if (lane.empty()) return;
  by_top(lane);
  // Works from the top down, since each box depends on the settled one above: tops 200, 210 and
  // 300 become 200, 268 and 336.
  for (size_t i = 1; i < lane.size(); ++i) lane[i].box_top = std::max(lane[i].box_top, lane[i - 1].box_top + PITCH);
  const float excess = lane.back().box_top - TOP_MAX;
  if (excess <= 0.0f) return;
  // TOP_MIN outranks the pitch: in a lane too full for the range, the upper boxes stop there and
  // stand closer together.
  for (auto& label : lane) label.box_top = std::max(TOP_MIN, label.box_top - excess);
  for (size_t i = lane.size() - 1; i-- > 0;) {
    lane[i].box_top = std::max(TOP_MIN, std::min(lane[i].box_top, lane[i + 1].box_top - PITCH));
  }
}

void draw_label(Hud& hud, const ui::CalloutLabel& label) {
  engine::Canvas& canvas = hud.canvas;
  const float a = label.alpha;
  const bool left = label.side < 0;
  const engine::Rect2 box{label.box_left, label.box_top, BOX_W, BOX_H};
  const glm::vec2 attach{left ? box.x + box.w : box.x, box.y + box.h * 0.5f};
  // The leader leaves the box on the side facing the middle: a left box attaches at x 748 with its
  // elbow at 776, a right box at 1236 with its elbow at 1208.
  const glm::vec2 elbow{attach.x + (left ? ELBOW : -ELBOW), attach.y};
  const engine::Color leader = ui::faded(ui::BISQUE, 0.72f * a);
  canvas.line(label.anchor, elbow, leader, 1.2f);
  canvas.line(elbow, attach, leader, 1.2f);
  const engine::Color accent = label.code == "02" ? ui::faded(ui::VERMILION, a) : ui::faded(ui::OFF_WHITE, 0.9f * a);
  canvas.circle(label.anchor, 5.2f, ui::faded(ui::BISQUE, 0.85f * a), 1.2f);
  canvas.disc(label.anchor, 2.5f, accent);
  // Painted after the leader and the anchor mark, so the box covers any part of them that runs
  // beneath it.
  canvas.rect(box, ui::faded(ui::INKWELL, 0.86f * a));
  canvas.rect_outline(box, ui::faded(ui::ASH_BEIGE, 0.36f * a), 1.0f);
  canvas.rect({left ? box.x + box.w - 3.0f : box.x, box.y, 3.0f, box.h}, accent);
  const float text_x = box.x + (left ? 8.0f : 10.0f);
  // The 158-unit clip ends left-lane text at 166 of the box's 174 units, short of the accent strip
  // that starts at 171.
  const engine::TextOptions clipped{.clip_width = BOX_W - 16.0f};
  canvas.text(CeramicUI::font_bold, ui::format_text("%s  %s", {label.code, label.title}), {text_x, box.y + 17.0f},
              12.0f, ui::faded(ui::SNOWDRIFT, a), clipped);
  canvas.text(CeramicUI::font_regular, label.sub, {text_x, box.y + 32.0f}, 10.0f,
              ui::faded(ui::GLACIER_CYAN, 0.92f * a), clipped);
}

}  // namespace

std::vector<ui::CalloutLabel> ui::layout_callout_labels(std::vector<CalloutLabel> labels) {
  if (labels.empty()) return labels;
  float mean_y = 0.0f;
  for (const CalloutLabel& label : labels) mean_y += label.anchor.y;
  mean_y /= float(labels.size());
  std::stable_sort(labels.begin(), labels.end(), [](const auto& a, const auto& b) { return a.anchor.x < b.anchor.x; });
  // Sorting by anchor x comes first, so the leftmost labels form one contiguous run for the left
  // lane. An odd label goes left: five split 3 and 2.
  const size_t left_count = (labels.size() + 1) / 2;
  for (size_t i = 0; i < labels.size(); ++i) {
    CalloutLabel& label = labels[i];
    label.side = i < left_count ? -1 : 1;
    float bias = label.anchor.y < mean_y ? ABOVE_BIAS : BELOW_BIAS;
    if (label.code == "04") bias = MAIN_WING_BIAS;
    // An anchor at y 110 above the mean would put its box at 110 - 54 = 56, so it is held at 102.
    label.box_top = std::clamp(label.anchor.y + bias, TOP_MIN, TOP_MAX);
    label.box_left = label.side < 0 ? LEFT_LANE_X : RIGHT_LANE_X;
  }
  // The spans view the vector itself, so the spreading and reordering in each lane show up in the
  // returned labels.
  const std::span<CalloutLabel> all(labels);
  spread_lane(all.first(left_count));
  spread_lane(all.subspan(left_count));
  return labels;
}

void ui::_draw_hangar_callouts(Hud& hud, const Flight& game, const HudFrame&) {
  const HangarShowcase* showcase = game.hangar_showcase.get();
  // The null test must stay first, as the other two read through the pointer.
  if (!showcase || !showcase->is_active() || showcase->explode_t < CALLOUT_MIN_EXPLODE) return;
  const std::vector<CalloutItemRecord> items = showcase->get_callout_items(game.cam.get(), hud.viewport_size);
  if (items.empty()) return;
  CeramicUI::ensure_loaded();
  std::vector<CalloutLabel> labels;
  labels.reserve(items.size());
  for (const CalloutItemRecord& item : items) {
    // Anchors are converted to design units here because the lane positions and biases they are
    // combined with are in those units.
    labels.push_back({.code = item.code,
                      .title = item.title,
                      .sub = item.sub,
                      .anchor = hud.screen_to_design(item.screen),
                      .alpha = item.alpha});
  }
  for (const CalloutLabel& label : layout_callout_labels(std::move(labels))) draw_label(hud, label);
}
