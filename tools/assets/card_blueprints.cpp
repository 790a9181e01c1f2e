// The upgrade cards' own blueprints (cards/card_NN.png, by card number): each card's effect
// drawn as a small technical sketch in the route blueprints' ink on their plate: rounds, missiles,
// arcs and targets, the ship where it matters.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "tools/assets/ceramic_images.h"
#include "tools/assets/line_art.h"

namespace assetgen {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kLine = 2.4f;
constexpr float kThin = 1.5f;

// A drawing as strokes, each with the box it can touch, so a pixel asks only the strokes near it.
class Sketch {
 public:
  void add(std::function<float(glm::vec2)> distance, float width, glm::vec2 lo, glm::vec2 hi) {
    const glm::vec2 reach(width + 2.0f);
    strokes_.push_back({std::move(distance), width, lo - reach, hi + reach});
  }
  void line(glm::vec2 a, glm::vec2 b, float w = kLine) {
    add([=](glm::vec2 p) { return segment_distance(p, a, b); }, w, glm::min(a, b), glm::max(a, b));
  }
  void path(const Path& points, bool closed = false, float w = kLine) {
    glm::vec2 lo = points.front(), hi = points.front();
    for (glm::vec2 q : points) lo = glm::min(lo, q), hi = glm::max(hi, q);
    add([=](glm::vec2 p) { return path_distance(p, points, closed); }, w, lo, hi);
  }
  void circle(glm::vec2 c, float r, float w = kLine) {
    add([=](glm::vec2 p) { return std::abs(glm::length(p - c) - r); }, w, c - r, c + r);
  }
  void arc(glm::vec2 c, float r, float a0, float a1, float w = kLine) {
    add([=](glm::vec2 p) { return arc_distance(p, c, r, a0, a1); }, w, c - r, c + r);
  }
  void capsule(glm::vec2 a, glm::vec2 b, float r, float w = kLine) {
    add([=](glm::vec2 p) { return std::abs(segment_distance(p, a, b) - r); }, w, glm::min(a, b) - r,
        glm::max(a, b) + r);
  }
  void box(glm::vec2 lo, glm::vec2 hi, float radius = 3.0f, float w = kLine) {
    add([=](glm::vec2 p) { return std::abs(rounded_rect_distance(p, lo, hi, radius)); }, w, lo, hi);
  }
  void arrow(glm::vec2 from, glm::vec2 to, float w = kThin) {
    line(from, to, w);
    add([=](glm::vec2 p) { return arrowhead(p, to, to - from, 9.0f); }, w, to - 10.0f, to + 10.0f);
  }

  float ink(glm::vec2 p) const {
    float best = 0.0f;
    for (const Stroke& s : strokes_) {
      if (p.x < s.lo.x || p.y < s.lo.y || p.x > s.hi.x || p.y > s.hi.y) continue;
      best = std::max(best, stroke(s.distance(p), s.width));
    }
    return best;
  }

 private:
  struct Stroke {
    std::function<float(glm::vec2)> distance;
    float width;
    glm::vec2 lo, hi;
  };
  std::vector<Stroke> strokes_;
};

// ---- motifs ---------------------------------------------------------------------------------

// A cannon round flying from `tail` along `along` (unit), 30 long, with its driving band.
void round_shot(Sketch& s, glm::vec2 tail, glm::vec2 along) {
  const glm::vec2 tip = tail + along * 30.0f, side(-along.y, along.x);
  s.capsule(tail, tip, 5.0f);
  s.line(tail + along * 20.0f + side * 5.0f, tail + along * 20.0f - side * 5.0f, kThin);
}

// A missile pointing right, tail at `tail`.
void missile(Sketch& s, glm::vec2 tail, float length) {
  const float r = length * 0.08f;
  const glm::vec2 nose = tail + glm::vec2(length, 0);
  s.capsule(tail + glm::vec2(r, 0), nose - glm::vec2(length * 0.2f, 0), r);
  s.path({nose - glm::vec2(length * 0.2f, r), nose, nose - glm::vec2(length * 0.2f, -r)});
  for (float side : {-1.0f, 1.0f}) {
    s.path({tail + glm::vec2(length * 0.18f, side * r), tail + glm::vec2(0, side * r * 2.4f),
            tail + glm::vec2(0, side * r)});
  }
}

// A hostile: a hexagon with a pip.
void target(Sketch& s, glm::vec2 c, float r) {
  Path hex;
  for (int k = 0; k < 6; ++k) hex.push_back(c + r * glm::vec2(std::cos(kPi / 3 * k), std::sin(kPi / 3 * k)));
  s.path(hex, true);
  s.circle(c, r * 0.28f, kThin);
}

// A jagged electric arc from a to b.
void zigzag(Sketch& s, glm::vec2 a, glm::vec2 b, int teeth, float amplitude, float w = kLine) {
  const glm::vec2 side = glm::normalize(glm::vec2(-(b - a).y, (b - a).x));
  Path points = {a};
  for (int k = 1; k < teeth; ++k) {
    points.push_back(glm::mix(a, b, float(k) / float(teeth)) + side * (k % 2 ? amplitude : -amplitude));
  }
  points.push_back(b);
  s.path(points, false, w);
}

// The player's fighter seen from above, nose right.
void ship(Sketch& s, glm::vec2 c, float size) {
  s.path({c + glm::vec2(size, 0), c + glm::vec2(-size * 0.7f, -size * 0.75f), c + glm::vec2(-size * 0.35f, 0),
          c + glm::vec2(-size * 0.7f, size * 0.75f)},
         true);
  s.line(c + glm::vec2(-size * 0.35f, 0), c + glm::vec2(size * 0.55f, 0), kThin);
}

void plus(Sketch& s, glm::vec2 c, float size, float w = kLine * 1.4f) {
  s.line(c - glm::vec2(size, 0), c + glm::vec2(size, 0), w);
  s.line(c - glm::vec2(0, size), c + glm::vec2(0, size), w);
}

void crate(Sketch& s, glm::vec2 c, float half) {
  s.box(c - half, c + half, 3.0f);
  s.line(c - half + 4.0f, c + half - 4.0f, kThin);
  s.line(c + glm::vec2(half - 4.0f, -half + 4.0f), c + glm::vec2(-half + 4.0f, half - 4.0f), kThin);
}

void speed_lines(Sketch& s, float x0, float x1, float y, int count, float gap) {
  for (int k = 0; k < count; ++k) {
    const float dy = (float(k) - float(count - 1) * 0.5f) * gap;
    s.line({x0 + float(k % 2) * 12.0f, y + dy}, {x1, y + dy}, kThin);
  }
}

glm::vec2 heading(float degrees) { return {std::cos(degrees * kPi / 180.0f), std::sin(degrees * kPi / 180.0f)}; }

// ---- the cards, by number -------------------------------------------------------------------

const std::function<void(Sketch&)> kCards[] = {
    // 火力增幅: every weapon a little stronger.
    [](Sketch& s) {
      for (int k = 0; k < 3; ++k) round_shot(s, {70, 72.0f + 32.0f * k}, {1, 0});
      missile(s, {130, 104}, 70);
      for (int k = 0; k < 2; ++k)
        s.path({{230, 118.0f - 20.0f * k}, {250, 98.0f - 20.0f * k}, {270, 118.0f - 20.0f * k}});
    },
    // 扇形副炮: side rounds fanning out.
    [](Sketch& s) {
      ship(s, {80, 104}, 30);
      for (float a : {-40.0f, -20.0f, 0.0f, 20.0f, 40.0f})
        round_shot(s, glm::vec2(112, 104) + heading(a) * 70.0f, heading(a));
      s.arc({112, 104}, 120, -0.75f, 0.75f, kThin);
    },
    // 应急补给: a supply crate and its pulse.
    [](Sketch& s) {
      crate(s, {130, 104}, 32);
      plus(s, {210, 104}, 16);
      s.arc({130, 104}, 56, -0.8f, 0.8f, kThin);
      s.arc({130, 104}, 70, -0.6f, 0.6f, kThin);
    },
    // 穿甲弹头: one round through two hostiles.
    [](Sketch& s) {
      target(s, {150, 104}, 26);
      target(s, {220, 104}, 26);
      s.line({60, 104}, {266, 104}, kThin);
      round_shot(s, {250, 104}, {1, 0});
    },
    // 导弹挂架: a rail with two missiles.
    [](Sketch& s) {
      s.line({70, 104}, {250, 104});
      for (float y : {72.0f, 136.0f}) missile(s, {90, y}, 140);
      for (float x : {130.0f, 190.0f}) s.line({x, 83}, {x, 125}, kThin);
    },
    // 激光散热: heat-sink fins shedding heat.
    [](Sketch& s) {
      s.box({90, 120}, {230, 150});
      for (int k = 0; k < 8; ++k) s.line({100.0f + 17.0f * k, 120}, {100.0f + 17.0f * k, 70});
      for (int k = 0; k < 3; ++k) {
        const float x = 120.0f + 40.0f * k;
        s.path({{x, 60}, {x + 6, 50}, {x, 40}, {x + 6, 30}}, false, kThin);
      }
    },
    // 聚变弹头: a missile with an atom at its nose.
    [](Sketch& s) {
      missile(s, {60, 104}, 150);
      const glm::vec2 c(245, 104);
      for (float turn : {0.0f, kPi / 3, 2 * kPi / 3}) {
        s.add(
            [=](glm::vec2 p) {
              const glm::vec2 q = rotated(p, c, turn) - c;
              return std::abs(glm::length(q / glm::vec2(30, 11)) - 1.0f) * 11.0f;
            },
            kThin, c - 31.0f, c + 31.0f);
      }
      s.circle(c, 4, kLine);
    },
    // 扩容导弹仓: a bay holding three missiles.
    [](Sketch& s) {
      s.box({80, 42}, {244, 166}, 6);
      for (float y : {70.0f, 104.0f, 138.0f}) missile(s, {108, y}, 110);
    },
    // 导弹速装: a missile and the reload turning faster.
    [](Sketch& s) {
      missile(s, {60, 104}, 130);
      s.arc({240, 104}, 34, -kPi * 0.9f, kPi * 0.6f);
      s.add(
          [](glm::vec2 p) {
            return arrowhead(p, glm::vec2(240, 104) + 34.0f * heading(108), {-1, -0.4f}, 12);
          },
          kLine, {210, 120}, {240, 150});
      s.line({240, 104}, {240, 82}, kThin);
      s.line({240, 104}, {256, 112}, kThin);
    },
    // 电弧激光: an arc leaping from the ship to a hostile.
    [](Sketch& s) {
      ship(s, {70, 104}, 26);
      zigzag(s, {100, 104}, {218, 96}, 9, 10);
      target(s, {240, 96}, 22);
    },
    // 连锁导电: the arc passed from hostile to hostile.
    [](Sketch& s) {
      const glm::vec2 a(80, 130), b(160, 70), c(240, 130);
      for (glm::vec2 t : {a, b, c}) target(s, t, 20);
      zigzag(s, a + glm::vec2(16, -14), b - glm::vec2(16, -14), 6, 6);
      zigzag(s, b + glm::vec2(16, 14), c - glm::vec2(16, 14), 6, 6);
    },
    // 导电范围: a wider reach around a hostile.
    [](Sketch& s) {
      target(s, {160, 104}, 18);
      for (float r : {42.0f, 62.0f, 82.0f}) s.circle({160, 104}, r, kThin);
      s.arrow({160, 104}, {242, 104}, kLine);
    },
    // 激光聚焦: a lens bringing the beam to a point.
    [](Sketch& s) {
      s.arc({196, 104}, 70, kPi * 0.8f, kPi * 1.2f);
      s.arc({62, 104}, 70, -kPi * 0.2f, kPi * 0.2f);
      for (float y : {78.0f, 104.0f, 130.0f}) {
        s.line({60, y}, {128, y}, kThin);
        s.line({132, y}, {240, 104}, kThin);
      }
      s.circle({240, 104}, 5);
    },
    // 高速机炮: rounds packed close, speed lines behind.
    [](Sketch& s) {
      for (int k = 0; k < 4; ++k) round_shot(s, {104.0f + 48.0f * k, 104}, {1, 0});
      speed_lines(s, 50, 100, 104, 4, 12);
    },
    // 机动推进: the ship with its thrust and a quicker stride.
    [](Sketch& s) {
      ship(s, {170, 104}, 40);
      for (float y : {90.0f, 118.0f}) s.path({{138, y - 6}, {100, y}, {138, y + 6}}, false, kThin);
      speed_lines(s, 50, 90, 104, 3, 18);
      s.arrow({230, 70}, {270, 70});
    },
    // 装甲修复: an armour plate and a repair cross.
    [](Sketch& s) {
      Path plate;
      for (int k = 0; k < 6; ++k) plate.push_back(glm::vec2(160, 104) + 60.0f * heading(30.0f + 60.0f * k));
      s.path(plate, true);
      plus(s, {160, 104}, 26, kLine * 2.0f);
    },
    // 护盾镀层: layered shield plates before the ship.
    [](Sketch& s) {
      ship(s, {100, 104}, 30);
      for (float r : {70.0f, 84.0f, 98.0f}) s.arc({100, 104}, r, -0.7f, 0.7f);
    },
    // 强化机体: a braced hull frame.
    [](Sketch& s) {
      s.box({70, 70}, {250, 138}, 4);
      for (int k = 0; k < 4; ++k) {
        const float x0 = 70.0f + 45.0f * k, x1 = x0 + 45.0f;
        s.line({x0, 70}, {x1, 138}, kThin);
        s.line({x0, 138}, {x1, 70}, kThin);
        if (k > 0) s.line({x0, 70}, {x0, 138}, kThin);
      }
    },
    // 应急焊补: a cracked plate and the weld's spark.
    [](Sketch& s) {
      s.box({80, 70}, {240, 138}, 4);
      s.path({{120, 70}, {136, 96}, {128, 112}, {150, 138}}, false, kThin);
      const glm::vec2 spark(136, 100);
      for (int k = 0; k < 8; ++k) s.line(spark + 6.0f * heading(45.0f * k), spark + 16.0f * heading(45.0f * k), kThin);
      s.line({190, 40}, {150, 88});
    },
    // 电磁加速膛: a barrel in coils, a round leaving fast.
    [](Sketch& s) {
      s.box({60, 92}, {190, 116}, 2);
      for (int k = 0; k < 5; ++k) s.box({74.0f + 22.0f * k, 82}, {84.0f + 22.0f * k, 126}, 2, kThin);
      round_shot(s, {214, 104}, {1, 0});
      speed_lines(s, 196, 210, 104, 3, 8);
    },
    // 瞬时排热: a thermometer falling, heat vented.
    [](Sketch& s) {
      s.capsule({130, 50}, {130, 130}, 12);
      s.circle({130, 148}, 18);
      s.line({130, 148}, {130, 96}, kLine * 2.0f);
      s.arrow({190, 60}, {190, 140}, kLine);
      for (int k = 0; k < 3; ++k)
        s.path({{220.0f + 16 * k, 80}, {226.0f + 16 * k, 70}, {220.0f + 16 * k, 60}}, false, kThin);
    },
    // 磁力牵引: a magnet drawing a crate in.
    [](Sketch& s) {
      s.arc({110, 104}, 40, kPi * 0.5f, kPi * 1.5f, kLine * 2.0f);
      s.line({110, 64}, {140, 64}, kLine * 2.0f);
      s.line({110, 144}, {140, 144}, kLine * 2.0f);
      crate(s, {232, 104}, 22);
      for (float y : {88.0f, 104.0f, 120.0f}) s.arrow({200, y}, {156, y});
    },
    // 连击续时: the combo clock with its extra time.
    [](Sketch& s) {
      s.circle({150, 104}, 52);
      s.arc({150, 104}, 64, -kPi * 0.5f, kPi * 0.1f, kLine * 1.6f);
      s.line({150, 104}, {150, 66});
      s.line({150, 104}, {178, 114});
      plus(s, {240, 80}, 14);
    },
    // 追踪弹芯: a round curving onto a hostile.
    [](Sketch& s) {
      round_shot(s, {60, 140}, {1, 0});
      s.add([](glm::vec2 p) { return arc_distance(p, {96, 40}, 100, 0.2f, kPi * 0.5f); }, kThin, {96, 40}, {196, 140});
      target(s, {224, 70}, 22);
      s.circle({224, 70}, 34, kThin);
    },
    // 双生电弧: two arcs side by side.
    [](Sketch& s) {
      ship(s, {70, 104}, 26);
      zigzag(s, {100, 94}, {240, 70}, 9, 8);
      zigzag(s, {100, 114}, {240, 138}, 9, 8);
      target(s, {258, 70}, 14);
      target(s, {258, 138}, 14);
    },
    // 联装机炮: twin barrels, twin streams.
    [](Sketch& s) {
      for (float y : {86.0f, 122.0f}) {
        s.box({60, y - 8}, {130, y + 8}, 2);
        for (int k = 0; k < 3; ++k) round_shot(s, {146.0f + 48.0f * k, y}, {1, 0});
      }
      s.line({80, 94}, {80, 114}, kThin);
      s.line({110, 94}, {110, 114}, kThin);
    },
    // 裂变弹芯: a round splitting in two on the hit.
    [](Sketch& s) {
      round_shot(s, {60, 104}, {1, 0});
      target(s, {150, 104}, 26);
      for (float a : {-30.0f, 30.0f}) round_shot(s, glm::vec2(180, 104) + heading(a) * 20.0f, heading(a));
    },
    // 擦弹电容: a bullet grazing past charges the capacitor.
    [](Sketch& s) {
      ship(s, {80, 120}, 26);
      s.arc({80, 120}, 46, -kPi * 0.75f, -kPi * 0.1f, kThin);
      s.circle({112, 66}, 6);
      s.line({170, 104}, {196, 104});
      s.line({234, 104}, {260, 104});
      s.line({196, 74}, {196, 134});
      s.line({234, 74}, {234, 134});
      s.path({{222, 76}, {208, 102}, {222, 104}, {208, 132}}, false, kThin);
    },
    // 智能跳弹: a round glancing off to the next hostile.
    [](Sketch& s) {
      round_shot(s, {60, 70}, glm::normalize(glm::vec2(1, 0.45f)));
      target(s, {150, 120}, 24);
      s.line({92, 86}, {140, 108}, kThin);
      s.arrow({162, 106}, {226, 70}, kThin);
      target(s, {246, 62}, 20);
    },
    // 余烬弹头: a hit that leaves embers to burst later.
    [](Sketch& s) {
      missile(s, {50, 104}, 110);
      const glm::vec2 hit(200, 104);
      for (int k = 0; k < 8; ++k) s.line(hit + 10.0f * heading(45.0f * k), hit + 24.0f * heading(45.0f * k), kThin);
      for (glm::vec2 ember : {glm::vec2(240, 76), glm::vec2(250, 128), glm::vec2(226, 148)}) s.circle(ember, 5, kThin);
      s.arc({200, 104}, 56, -0.9f, 0.9f, kThin);
    },
    // 闭环电路: three hostiles joined by a closed ring of arcs.
    [](Sketch& s) {
      const glm::vec2 a(100, 146), b(160, 54), c(220, 146);
      for (glm::vec2 t : {a, b, c}) target(s, t, 18);
      zigzag(s, a + glm::vec2(10, -16), b - glm::vec2(10, -16), 6, 5);
      zigzag(s, b + glm::vec2(10, 16), c - glm::vec2(10, 16), 6, 5);
      zigzag(s, c - glm::vec2(20, 0), a + glm::vec2(20, 0), 6, 5);
    },
};

Image card_image(const std::function<void(Sketch&)>& draw) {
  Sketch sketch;
  draw(sketch);
  Image image = blueprint_plate(320, 208);
  image.cover(kBlueprintInk, [&](glm::vec2 p) { return sketch.ink(p); });
  return image;
}

}  // namespace

std::vector<CeramicImage> card_images() {
  std::vector<CeramicImage> list;
  for (size_t card = 0; card < std::size(kCards); ++card) {
    char file[32];
    std::snprintf(file, sizeof file, "cards/card_%02d.png", int(card));
    list.push_back({file, [card] { return card_image(kCards[card]); }});
  }
  return list;
}

}  // namespace assetgen
