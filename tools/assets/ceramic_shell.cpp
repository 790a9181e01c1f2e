/*
 * Paints lit, rounded shapes into an image from a signed distance to their outline. draw_shell
 * layers an optional shadow, an optional skirt and the face, deriving a surface normal from the
 * distance gradient and shading it against one fixed light. Screws and LEDs are circular shells
 * with details painted on top, so they share that light. Nothing is kept between calls, and
 * callers must draw from back to front.
 */
#include "tools/assets/ceramic_shell.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

const glm::vec3 kLight = glm::normalize(glm::vec3(-0.45f, -0.75f, 0.6f));  // image y runs down

// Unit direction of steepest distance increase, pointing outward, from samples half a pixel to
// either side. Where the samples cancel, as at the centre of a shape, it returns zero rather than
// dividing by zero.
glm::vec2 distance_gradient(const Shell& s, glm::vec2 p) {
  auto d = [&](glm::vec2 q) { return rounded_rect_distance(q, s.min, s.max, s.radius); };
  glm::vec2 g(d(p + glm::vec2(0.5f, 0)) - d(p - glm::vec2(0.5f, 0)),
              d(p + glm::vec2(0, 0.5f)) - d(p - glm::vec2(0, 0.5f)));
  float len = glm::length(g);
  return len > 1e-5f ? g / len : glm::vec2(0.0f);
}

glm::vec3 surface_color(const Finish& f, glm::vec2 p) {
  glm::vec3 c = f.face * (1.0f + f.grain * fbm(glm::vec3(p * 0.35f, 0.7f), 2));
  // Noise changes slowly along x and quickly along y, which stretches it into horizontal streaks.
  if (f.brushed > 0.0f) c *= 1.0f + f.brushed * fbm(glm::vec3(p.x * 0.02f, p.y * 0.9f, 4.1f), 2);
  return c;
}

}  // namespace

void draw_shell(Image& image, const Shell& s, const Finish& f) {
  if (s.shadow > 0.0f) {
    image.paint([&](glm::vec2 p) {
      float d = rounded_rect_distance(p, s.min + glm::vec2(0, 2), s.max + glm::vec2(0, 3 + s.skirt), s.radius + 2);
      return glm::vec4(0.05f, 0.05f, 0.07f, s.shadow * smoothstep01(6.0f, -3.0f, d));
    });
  }
  if (s.skirt > 0.0f) {
    image.paint([&](glm::vec2 p) {
      float d = rounded_rect_distance(p, s.min, s.max + glm::vec2(0, s.skirt), s.radius);
      glm::vec3 c = surface_color(f, p) * 0.62f;
      return glm::vec4(c * (d > -1.5f ? 0.8f : 1.0f), fill(d));
    });
  }
  const glm::vec3 flat_normal(0, 0, 1);
  image.paint([&](glm::vec2 p) {
    float d = rounded_rect_distance(p, s.min, s.max, s.radius);
    if (d > 1.0f) return glm::vec4(0.0f);
    float inside = -d;
    // Falls from 1 at the outline to 0 where the bevel ends: 5 pixels into a 10-pixel bevel gives
    // 0.5.
    float slope = inside < s.bevel ? (1.0f - inside / s.bevel) : 0.0f;
    glm::vec2 g = distance_gradient(s, p);
    // The sign of depth flips the tilt, so a recessed shell is dark where a raised one is bright.
    glm::vec3 n = glm::normalize(glm::vec3(g * slope * 1.4f * s.depth, 1.0f));
    // Subtracting the flat surface's light leaves level areas at their own colour; only the bevel
    // brightens or darkens.
    float light = glm::dot(n, kLight) - glm::dot(flat_normal, kLight);
    glm::vec3 c = surface_color(f, p) * (1.0f + 0.9f * light);
    // A glossy lip where the bevel faces the light.
    c += glm::vec3(f.gloss * std::max(0.0f, light) * 1.6f);
    if (inside < 1.2f) c *= 0.82f;  // crisp moulded edge
    return glm::vec4(glm::clamp(c, glm::vec3(0.0f), glm::vec3(1.0f)), fill(d));
  });
}

void draw_screw(Image& image, glm::vec2 c, float r) {
  // A radius of half the box turns the shell into a disc.
  draw_shell(image, {.min = c - glm::vec2(r), .max = c + glm::vec2(r), .radius = r, .bevel = r * 0.5f, .depth = 1.2f},
             {.face = {0.62f, 0.64f, 0.67f}, .grain = 0.0f, .brushed = 0.15f, .gloss = 0.35f});
  const float arm = r * 0.55f, width = std::max(1.5f, r * 0.2f);
  image.cover({0.18f, 0.19f, 0.21f, 0.95f}, [&](glm::vec2 p) {
    glm::vec2 q = p - c;
    // A cross slot, turned a little so it reads as tightened by hand.
    glm::vec2 t(q.x * 0.94f - q.y * 0.34f, q.x * 0.34f + q.y * 0.94f);
    return std::max(stroke(segment_distance(t, {-arm, 0}, {arm, 0}), width),
                    stroke(segment_distance(t, {0, -arm}, {0, arm}), width));
  });
}

void draw_led(Image& image, glm::vec2 c, float r, bool lit, glm::vec3 color) {
  // The halo goes first so that the housing covers its middle.
  if (lit) {
    image.paint([&](glm::vec2 p) {
      float d = glm::length(p - c) / (r * 2.0f);
      return glm::vec4(color, 0.55f * std::exp(-d * d * 5.0f));
    });
  }
  draw_shell(image, {.min = c - glm::vec2(r), .max = c + glm::vec2(r), .radius = r, .bevel = r * 0.3f, .depth = -1.0f},
             {.face = {0.32f, 0.33f, 0.35f}, .grain = 0.0f});
  const float lens = r * 0.72f;
  image.paint([&](glm::vec2 p) {
    float d = glm::length(p - c) / lens;
    glm::vec3 body = lit ? glm::mix(color, glm::vec3(1.0f), std::exp(-d * d * 6.0f) * 0.8f) : color * 0.22f;
    float sheen =
        std::exp(-glm::dot(p - c + glm::vec2(lens * 0.35f), p - c + glm::vec2(lens * 0.35f)) / (lens * lens * 0.08f));
    return glm::vec4(glm::min(body + glm::vec3(sheen * 0.5f), glm::vec3(1.0f)), fill(glm::length(p - c) - lens));
  });
}

}  // namespace assetgen
