/*
 * Draws small bitmaps from distance functions: a lambda gives each pixel a signed distance, which
 * becomes coverage and then alpha or ink. Moulded parts go through draw_shell, draw_led and
 * draw_screw, while flat line art is painted directly. Calls within a picture run from back to
 * front, because later paint lands over earlier paint. ceramic_images only pairs file names with
 * callables; an image is drawn when the caller invokes its entry. The route pictures share one
 * plate and one ink and differ in the function that maps a pixel to ink strength.
 */
#include "tools/assets/ceramic_images.h"

#include <algorithm>
#include <cmath>

#include "tools/assets/ceramic_shell.h"

namespace assetgen {
namespace {

constexpr float kPi = 3.14159265f;
const glm::vec3 kVermilionLamp{1.0f, 0.36f, 0.16f};

// Negative inside a hexagon with flat top and bottom; abs folds the four quadrants into one. r
// runs from the centre to a side, not to a corner: with r = 54 the corners reach 54 / 0.866, about
// 62.4 pixels, which still fits a 128-pixel image.
float hexagon_distance(glm::vec2 p, glm::vec2 c, float r) {
  glm::vec2 q = glm::abs(p - c);
  return std::max(q.x * 0.866025f + q.y * 0.5f, q.y) - r;
}

// A rarity crest: a hexagonal medal in the tier's metal with one diamond per tier step.
Image crest(int tier) {
  // Indexed by tier, so tier must be 0 to 4.
  const glm::vec3 metals[5] = {
      {0.8f, 0.79f, 0.76f}, {0.72f, 0.76f, 0.8f}, {0.3f, 0.32f, 0.38f}, {0.9f, 0.68f, 0.28f}, {0.7f, 0.45f, 0.95f}};
  Image image(128, 128);
  const glm::vec2 c(64, 64);
  image.paint([&](glm::vec2 p) {
    float d = hexagon_distance(p, c, 54);
    // The outer 7 pixels are the bright rim. Light runs from 1.25 at the top side to 0.75 at the
    // bottom, so the colour is capped at 1 below.
    float rim = d > -7.0f ? 1.15f : 0.55f;
    float light = 1.0f + 0.25f * (c.y - p.y) / 54.0f;
    return glm::vec4(glm::min(metals[tier] * rim * light, glm::vec3(1.0f)), fill(d));
  });
  const int marks = tier + 1;
  for (int i = 0; i < marks; ++i) {
    // Centres the row on x = 64: tier 2 puts its three diamonds at 46, 64 and 82. Each is 16 wide,
    // so a spacing of 18 leaves a gap of 2.
    glm::vec2 m(64.0f + (float(i) - float(marks - 1) * 0.5f) * 18.0f, 64.0f);
    image.cover({1.0f, 0.98f, 0.92f, 1.0f}, [&](glm::vec2 p) {
      glm::vec2 q = glm::abs(p - m);
      return fill((q.x + q.y) - 8.0f);
    });
  }
  return image;
}

Image fader_cap() {
  Image image(48, 72);
  draw_shell(image,
             {.min = {6, 5}, .max = {42, 62}, .radius = 6, .bevel = 5, .depth = 1.0f, .skirt = 4, .shadow = 0.4f},
             {.face = {0.9f, 0.89f, 0.86f}, .grain = 0.02f});
  for (int i = 0; i < 5; ++i) {
    float y = 17.0f + float(i) * 7.0f;
    image.cover({0.45f, 0.44f, 0.42f, 0.7f}, [&](glm::vec2 p) {
      return stroke(segment_distance(p, {13, y}, {35, y}), 1.2f);
    });
  }
  // 33.5 is the middle of the cap's top face, which spans 5 to 62.
  image.cover({0.89f, 0.29f, 0.13f, 1.0f}, [](glm::vec2 p) {
    return stroke(segment_distance(p, {10, 33.5f}, {38, 33.5f}), 2.0f);
  });
  return image;
}

Image toggle(bool on) {
  Image image(112, 56);
  draw_shell(
      image, {.min = {6, 10}, .max = {106, 46}, .radius = 18, .bevel = 6, .depth = -1.2f},
      {.face = on ? glm::vec3(0.75f, 0.24f, 0.1f) : glm::vec3(0.2f, 0.21f, 0.23f), .grain = 0.0f, .gloss = 0.2f});
  // The two positions mirror each other around x = 56, the middle of the track. The knob's radius
  // is half its 44-pixel box, which makes it a circle, and it overhangs the 36-pixel track by 4
  // above and below.
  float knob = on ? 78.0f : 34.0f;
  draw_shell(image,
             {.min = {knob - 22, 6},
              .max = {knob + 22, 50},
              .radius = 22,
              .bevel = 10,
              .depth = 1.0f,
              .skirt = 0,
              .shadow = 0.4f},
             {.face = {0.94f, 0.93f, 0.9f}, .grain = 0.02f, .gloss = 0.15f});
  draw_led(image, {knob, 28}, 5, on, kVermilionLamp);
  return image;
}

Image led(bool lit) {
  Image image(48, 48);
  // A radius of 11 leaves room for the lit halo, which has faded to almost nothing by the image
  // edge.
  draw_led(image, {24, 24}, 11, lit, kVermilionLamp);
  return image;
}

Image screw() {
  Image image(48, 48);
  draw_screw(image, {24, 24}, 20);
  return image;
}

Image speaker_grille() {
  Image image(160, 48);
  draw_shell(image, {.min = {4, 4}, .max = {156, 44}, .radius = 10, .bevel = 5, .depth = -0.8f},
             {.face = {0.86f, 0.84f, 0.8f}});
  image.cover({0.1f, 0.1f, 0.12f, 0.9f}, [](glm::vec2 p) {
    // Only the nearest hole in each row is measured, which is enough because holes 9 apart with
    // radius 2.4 never overlap. Odd rows shift by half a spacing: at p.x = 30 in row 1 the nearest
    // centre is 27.5.
    float best = 1e9f;
    for (int row = 0; row < 4; ++row) {
      float y = 12.0f + float(row) * 8.0f;
      float offset = (row % 2) * 4.5f;
      float x = std::round((p.x - 14.0f - offset) / 9.0f) * 9.0f + 14.0f + offset;
      // Drops holes past the grille's ends; if no row has one, best stays huge and the pixel gets
      // no ink.
      if (x < 14.0f || x > 146.0f) continue;
      best = std::min(best, glm::length(p - glm::vec2(x, y)) - 2.4f);
    }
    return fill(best);
  });
  return image;
}

// A route blueprint: the plate, then the route's line drawing.
Image blueprint(const std::function<float(glm::vec2)>& drawing) {
  // The drawing functions use this plate's pixel coordinates, so changing its size means moving
  // their shapes too.
  Image image = blueprint_plate(320, 208);
  image.cover(kBlueprintInk, drawing);
  return image;
}

// Subtracting r moves the zero line from the segment out to the capsule's edge, so stroke inks the
// outline and leaves the inside empty.
float capsule_outline(glm::vec2 p, glm::vec2 a, glm::vec2 b, float r) {
  return stroke(segment_distance(p, a, b) - r, 2.0f);
}

// Returns ink strength at p. Strokes are joined with max rather than added, so crossings get no
// darker than a single line; the other drawings do the same.
float bullets_drawing(glm::vec2 p) {
  float ink = 0.0f;
  for (int i = 0; i < 3; ++i) {
    float y = 64.0f + float(i) * 40.0f;
    ink = std::max(ink, capsule_outline(p, {96, y}, {214, y}, 11));
    ink = std::max(ink, stroke(segment_distance(p, {176, y - 11}, {176, y + 11}), 1.5f));
    ink = std::max(ink, stroke(segment_distance(p, {232, y}, {262, y}), 1.5f));
  }
  ink = std::max(ink, stroke(segment_distance(p, {96, 172}, {214, 172}), 1.2f));
  return ink;
}

float missile_drawing(glm::vec2 p) {
  float ink = capsule_outline(p, {78, 104}, {226, 104}, 14);
  ink = std::max(ink, stroke(segment_distance(p, {226, 90}, {262, 104}), 2.0f));
  ink = std::max(ink, stroke(segment_distance(p, {226, 118}, {262, 104}), 2.0f));
  // The sign mirrors one fin about the axis y = 104; its root lies on the body's edge, 14 away.
  for (float s : {-1.0f, 1.0f}) {
    ink = std::max(ink, stroke(segment_distance(p, {96, 104 + s * 14}, {70, 104 + s * 40}), 2.0f));
    ink = std::max(ink, stroke(segment_distance(p, {70, 104 + s * 40}, {60, 104 + s * 40}), 2.0f));
    ink = std::max(ink, stroke(segment_distance(p, {60, 104 + s * 40}, {72, 104 + s * 14}), 2.0f));
  }
  ink = std::max(ink, stroke(segment_distance(p, {150, 90}, {150, 118}), 1.5f));
  return ink;
}

float electric_drawing(glm::vec2 p) {
  float ink = 0.0f;
  for (int i = 0; i < 5; ++i)
    ink = std::max(ink, stroke(circle_distance(p, {92.0f + float(i) * 10.0f, 104}, 26), 1.8f));
  const glm::vec2 bolt[] = {{150, 104}, {178, 82}, {196, 118}, {222, 76}, {240, 112}, {266, 96}};
  // Six points make five segments. The bound is written out, so it must change along with the bolt
  // array.
  for (int i = 0; i + 1 < 6; ++i) ink = std::max(ink, stroke(segment_distance(p, bolt[i], bolt[i + 1]), 2.2f));
  return ink;
}

float general_drawing(glm::vec2 p) {
  float ink = stroke(rounded_rect_distance(p, {120, 64}, {200, 144}, 6), 2.0f);
  ink = std::max(ink, stroke(circle_distance(p, {160, 104}, 18), 2.0f));
  for (int i = 0; i < 5; ++i) {
    // One t places a lead on all four sides per pass, each reaching 14 outward from the square.
    float t = 76.0f + float(i) * 14.0f;
    ink = std::max({ink, stroke(segment_distance(p, {t + 44, 64}, {t + 44, 50}), 1.6f),
                    stroke(segment_distance(p, {t + 44, 144}, {t + 44, 158}), 1.6f),
                    stroke(segment_distance(p, {120, t - 4}, {106, t - 4}), 1.6f),
                    stroke(segment_distance(p, {200, t - 4}, {214, t - 4}), 1.6f)});
  }
  return ink;
}

// The combo dial face: a dark ring with ticks, open in the middle for the count.
Image combo_dial() {
  Image image(312, 312);
  const glm::vec2 c(156, 156);
  image.paint([&](glm::vec2 p) {
    float r = glm::length(p - c);
    // Multiplying the coverages keeps only what is inside radius 150 and outside 118, so the
    // middle stays transparent.
    float ring = fill(r - 150.0f) * fill(118.0f - r);
    float light = 1.0f + 0.3f * (c.y - p.y) / 150.0f;
    return glm::vec4(glm::vec3(0.1f, 0.11f, 0.13f) * light, 0.82f * ring);
  });
  image.cover({0.85f, 0.95f, 1.0f, 0.9f}, [&](glm::vec2 p) {
    glm::vec2 q = p - c;
    float r = glm::length(q);
    float a = std::atan2(q.y, q.x);
    float step = 2.0f * kPi / 60.0f;
    float nearest = std::round(a / step) * step;
    // atan2 gives step numbers from -30 to 30; adding 60 before the modulo keeps the index
    // non-negative and makes both ends tick 30. Straight up is -15, which becomes 45, a long tick.
    int index = int(std::lround(nearest / step) + 60) % 60;
    float inner = index % 5 == 0 ? 126.0f : 134.0f;
    // Sideways distance from the tick's centre line in pixels, which keeps a tick equally wide
    // along its length instead of flaring outward.
    float across = std::abs(std::sin(a - nearest)) * r;
    return fill(across - (index % 5 == 0 ? 1.6f : 0.9f)) * fill(inner - r) * fill(r - 144.0f);
  });
  image.cover({0.55f, 0.57f, 0.6f, 0.9f}, [&](glm::vec2 p) { return stroke(glm::length(p - c) - 117.0f, 2.0f); });
  return image;
}

// The overdrive gauge scale (drawn at 460 × 56): a dark plate, the rail 22 units in from each end
// and 36 units down, with ticks for the 24 segments.
Image overdrive_scale() {
  Image image(920, 112);
  image.paint([](glm::vec2 p) {
    float d = rounded_rect_distance(p, {4, 8}, {916, 104}, 40);
    return glm::vec4(0.06f, 0.07f, 0.09f, 0.62f * fill(d));
  });
  image.cover({0.9f, 0.82f, 0.6f, 0.5f}, [](glm::vec2 p) {
    return stroke(rounded_rect_distance(p, {6, 10}, {914, 102}, 38), 2.0f);
  });
  image.cover({0.8f, 0.86f, 0.95f, 0.4f}, [](glm::vec2 p) {
    return stroke(segment_distance(p, {44, 72}, {876, 72}), 3.0f);
  });
  image.cover({0.85f, 0.9f, 1.0f, 0.7f}, [](glm::vec2 p) {
    float step = (876.0f - 44.0f) / 24.0f;
    // Snaps to the nearest tick: at p.x = 150 the step of 34.67 gives k = 3 and x = 148. Values
    // from 0 to 24 make 25 ticks, and pixels nearer to a tick beyond either end get no ink.
    float k = std::round((p.x - 44.0f) / step);
    if (k < 0 || k > 24) return 0.0f;
    float x = 44.0f + k * step;
    float top = int(k) % 6 == 0 ? 82.0f : 78.0f;
    return stroke(segment_distance(p, {x, top}, {x, 90}), 2.0f);
  });
  return image;
}

// The overdrive blade's flare (drawn at 152 × 84): a horizontal streak through a small star.
Image overdrive_flare() {
  Image image(304, 168);
  image.paint([](glm::vec2 p) {
    // Scales the image to -1 to 1 on both axes, so the linear fades below reach zero exactly at
    // the borders.
    glm::vec2 q = (p - glm::vec2(152, 84)) / glm::vec2(152, 84);
    float streak = std::exp(-q.y * q.y * 160.0f) * std::max(0.0f, 1.0f - std::abs(q.x));
    float spike = std::exp(-q.x * q.x * 400.0f) * std::max(0.0f, 1.0f - std::abs(q.y)) * 0.8f;
    float core = std::exp(-glm::dot(q, q) * 30.0f);
    // The three terms add up to 2.8 at the centre, so the alpha must be clamped.
    return glm::vec4(1.0f, 0.97f, 0.9f, std::clamp(streak + spike + core, 0.0f, 1.0f));
  });
  return image;
}

}  // namespace

Image blueprint_plate(int width, int height) {
  Image image(width, height);
  image.cover({0.55f, 0.85f, 1.0f, 0.12f}, [](glm::vec2 p) {
    // g comes within half a pixel of 8 only beside multiples of 16, which is where the grid lines
    // fall.
    glm::vec2 g = glm::abs(glm::mod(p, 16.0f) - glm::vec2(8.0f));
    return std::max(fill(7.5f - g.x), fill(7.5f - g.y));
  });
  const glm::vec2 far(float(width) - 10.0f, float(height) - 10.0f);
  image.cover(kBlueprintInk, [&](glm::vec2 p) {
    float best = 1e9f;
    for (glm::vec2 c : {glm::vec2(10, 10), glm::vec2(far.x, 10), glm::vec2(10, far.y), far}) {
      // Points each bracket toward the middle: on a 320 by 208 plate the corner at (310, 198) runs
      // its arms to x = 288 and y = 176.
      glm::vec2 inward(c.x < width * 0.5f ? 1.0f : -1.0f, c.y < height * 0.5f ? 1.0f : -1.0f);
      best = std::min({best, segment_distance(p, c, c + glm::vec2(inward.x * 22, 0)),
                       segment_distance(p, c, c + glm::vec2(0, inward.y * 22))});
    }
    return stroke(best, 2.0f);
  });
  return image;
}

std::vector<CeramicImage> ceramic_images() {
  std::vector<CeramicImage> list = {
      {"fader_cap.png", fader_cap},
      {"toggle_off.png", [] { return toggle(false); }},
      {"toggle_on.png", [] { return toggle(true); }},
      {"led_on.png", [] { return led(true); }},
      {"led_off.png", [] { return led(false); }},
      {"screw_metal.png", screw},
      {"speaker_grille.png", speaker_grille},
      {"bp_bullets.png", [] { return blueprint(bullets_drawing); }},
      {"bp_missile.png", [] { return blueprint(missile_drawing); }},
      {"bp_electric.png", [] { return blueprint(electric_drawing); }},
      {"bp_general.png", [] { return blueprint(general_drawing); }},
      {"avionics/hud_combo_dial.png", combo_dial},
      {"avionics/hud_overdrive_scale.png", overdrive_scale},
      {"avionics/hud_overdrive_flare.png", overdrive_flare},
  };
  // t is captured by value because the callable runs after the loop has ended.
  for (int t = 0; t < 5; ++t) list.push_back({"tiers/crest_" + std::to_string(t) + ".png", [t] { return crest(t); }});
  return list;
}

}  // namespace assetgen
