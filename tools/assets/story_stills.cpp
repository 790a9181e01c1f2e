// The story's four slide pictures: wide space vistas, each a lit planet against stars, a faint
// nebula and a distant sun, framed so the cutscene's slow zoom and pan stay inside the picture.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/rng/rng.h"
#include "tools/assets/image.h"
#include "tools/assets/textures.h"

namespace assetgen {
namespace {

constexpr int kWidth = 1440;
constexpr int kHeight = 810;

struct Vista {
  const char* file;
  glm::vec3 sky_top, sky_bottom;
  glm::vec3 nebula;
  glm::vec2 sun;  // in picture pixels; the glow falls off over about a third of the width
  glm::vec3 sun_color;
  glm::vec2 planet_center;
  float planet_radius;
  glm::vec3 planet_light, planet_dark;  // the two band colours
  float band_count;
  glm::vec2 storm;  // offset from the planet centre in radii; radius 0 for none
  float storm_radius;
  uint64_t star_seed;
};

glm::vec3 hex(unsigned v) {
  return {float((v >> 16) & 255) / 255.0f, float((v >> 8) & 255) / 255.0f, float(v & 255) / 255.0f};
}

void paint_sky(Image& image, const Vista& look) {
  image.paint([&](glm::vec2 p) {
    glm::vec3 c = glm::mix(look.sky_top, look.sky_bottom, p.y / float(kHeight));
    const float cloud = fbm(glm::vec3(p / 420.0f, float(look.star_seed % 7)), 4);
    c += look.nebula * std::max(0.0f, cloud) * 0.55f;
    const float sun = glm::length(p - look.sun) / float(kWidth);
    c += look.sun_color * (std::exp(-sun * 7.0f) * 0.8f + std::exp(-sun * 60.0f));
    return glm::vec4(c, 1.0f);
  });
}

void scatter_stars(Image& image, const Vista& look) {
  engine::Rng rng(look.star_seed);
  for (int i = 0; i < 900; ++i) {
    const glm::vec2 at(float(rng.randf_range(0, kWidth)), float(rng.randf_range(0, kHeight)));
    const float size = float(rng.randf_range(0.4, 1.0)) * (rng.randf_range(0, 1) > 0.97 ? 2.2f : 1.0f);
    const float brightness = float(rng.randf_range(0.35, 1.0));
    // The soft edge ends half a pixel outside the disc; two pixels of margin keep all of it.
    const glm::ivec2 reach(int(std::ceil(size)) + 2);
    image.cover(glm::vec4(glm::vec3(0.9f, 0.93f, 1.0f) * brightness, 1.0f),
                [&](glm::vec2 p) { return fill(circle_distance(p, at, size)); }, glm::ivec2(at) - reach,
                glm::ivec2(at) + reach);
  }
}

void paint_planet(Image& image, const Vista& look) {
  const glm::vec3 light_dir = glm::normalize(glm::vec3(look.sun - look.planet_center, look.planet_radius * 0.8f));
  image.paint([&](glm::vec2 p) {
    const glm::vec2 q = (p - look.planet_center) / look.planet_radius;
    const float r2 = glm::dot(q, q);
    // A thin blue rim of atmosphere just outside the limb.
    if (r2 > 1.0f) {
      const float rim = std::exp(-(std::sqrt(r2) - 1.0f) * 40.0f);
      return glm::vec4(glm::mix(look.planet_light, glm::vec3(0.6f, 0.8f, 1.0f), 0.5f), rim * 0.5f);
    }
    const glm::vec3 normal(q.x, q.y, std::sqrt(1.0f - r2));
    const float warp = fbm(normal * 3.0f, 4) * 0.25f;
    const float band = 0.5f + 0.5f * std::sin((q.y + warp * 0.3f) * look.band_count);
    glm::vec3 c = glm::mix(look.planet_dark, look.planet_light, band);
    c *= 1.0f + 0.15f * fbm(normal * 12.0f, 3);
    if (look.storm_radius > 0.0f) {
      const float storm = glm::length(q - look.storm) / look.storm_radius;
      c = glm::mix(c, look.planet_dark * 0.45f, std::exp(-storm * storm * 2.0f));
    }
    const float lit = std::max(0.0f, glm::dot(normal, light_dir));
    c *= 0.06f + 0.94f * smoothstep01(0.0f, 0.6f, lit);
    return glm::vec4(c, fill((std::sqrt(r2) - 1.0f) * look.planet_radius));
  });
}

Image vista(const Vista& look) {
  Image image(kWidth, kHeight, glm::vec4(0, 0, 0, 1));
  paint_sky(image, look);
  scatter_stars(image, look);
  paint_planet(image, look);
  return image;
}

}  // namespace

bool write_story_stills(const std::filesystem::path& assets) {
  const Vista looks[] = {
      // The outer system gone silent: a cold, dark giant far from a faint sun.
      {"still_01.png", hex(0x020308), hex(0x06080f), hex(0x1a2a44), {1280, 140}, hex(0x8aa0c0), {420, 640}, 380,
       hex(0x5a6a80), hex(0x232c3a), 18, {0, 0}, 0, 11},
      // Jupiter's rim behind the orbital hangar.
      {"still_02.png", hex(0x030306), hex(0x0a0806), hex(0x3a2414), {160, 120}, hex(0xffd8a0), {1060, 560}, 520,
       hex(0xe8c9a0), hex(0x9a6a44), 26, {-0.35f, 0.3f}, 0.12f, 23},
      // Neptune's storm eye where the lone ship sets out.
      {"still_03.png", hex(0x010308), hex(0x030a16), hex(0x10305a), {1300, 90}, hex(0xa8d0ff), {720, 900}, 640,
       hex(0x4a7ee0), hex(0x1c3a8a), 14, {0.1f, -0.55f}, 0.2f, 37},
      // The last watch: dawn breaking over a planet's edge.
      {"still_04.png", hex(0x040305), hex(0x140a06), hex(0x402814), {720, 470}, hex(0xffc070), {720, 1500}, 1080,
       hex(0xd0a070), hex(0x5a3a24), 20, {0, 0}, 0, 41},
  };
  bool ok = true;
  for (const Vista& look : looks) {
    ok = vista(look).write_png(assets / "textures" / "story" / look.file) && ok;
  }
  return ok;
}

}  // namespace assetgen
