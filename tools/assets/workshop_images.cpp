// The research workshop's own images: the six protocol icons, drawn as light ink line-art for the
// dark icon wells with each protocol's accent on the part that says what it does, and the three
// livery swatches, each a moulded chip of its coat, trim and plume.
#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/assets/ceramic_images.h"
#include "tools/assets/ceramic_shell.h"
#include "tools/assets/line_art.h"
#include "tools/assets/palette.h"

namespace assetgen {
namespace {

constexpr float kPi = 3.14159265f;
constexpr int kIconSize = 128;
constexpr float kLine = 5.0f;
constexpr float kDetail = 3.2f;
const glm::vec4 kInk{0.86f, 0.93f, 1.0f, 0.95f};

// The drawings below are laid out on the whole 128-pixel square; they are drawn a little smaller
// and higher, so the workshop's protocol code, printed in the well's lower left, stays clear.
struct Icon {
  static constexpr float kScale = 0.8f;
  static constexpr float kRaise = 10.0f;
  Image image{kIconSize, kIconSize};
  glm::vec4 accent;

  static glm::vec2 drawing_point(glm::vec2 p) {
    const glm::vec2 centre(kIconSize * 0.5f);
    return (p - centre + glm::vec2(0.0f, kRaise)) / kScale + centre;
  }
  void cover(glm::vec4 colour, const std::function<float(glm::vec2)>& distance, float width) {
    image.cover(colour, [&](glm::vec2 p) {
      const float d = distance(drawing_point(p)) * kScale;
      return width > 0.0f ? stroke(d, width) : fill(d);
    });
  }
  void ink(const std::function<float(glm::vec2)>& distance, float width) { cover(kInk, distance, width); }
  void accent_ink(const std::function<float(glm::vec2)>& distance, float width) { cover(accent, distance, width); }
  void accent_fill(const std::function<float(glm::vec2)>& distance) { cover(accent, distance, 0.0f); }
};

Icon icon(unsigned accent_hex) { return Icon{.accent = rgb(accent_hex)}; }

// P-01: a draft card in a turning arrow: the draft is drawn again.
Image reroll_icon() {
  Icon i = icon(0xf0b44c);
  const glm::vec2 c(64, 64);
  i.ink(
      [&](glm::vec2 p) {
        return std::abs(rounded_rect_distance(rotated(p, c, 0.14f), {46, 38}, {82, 90}, 6));
      },
      kLine);
  i.accent_fill([&](glm::vec2 p) {
    const glm::vec2 q = glm::abs(rotated(p, c, 0.14f) - c);
    return (q.x + q.y * 0.75f) - 10.0f;
  });
  i.accent_ink([&](glm::vec2 p) { return arc_distance(p, c, 50, -kPi * 0.35f, kPi * 1.25f); }, kLine);
  const glm::vec2 tip = c + 50.0f * glm::vec2(std::cos(kPi * 1.25f), std::sin(kPi * 1.25f));
  i.accent_ink([&](glm::vec2 p) { return arrowhead(p, tip, {1.0f, -1.0f}, 14.0f); }, kLine);
  return i.image;
}

// P-02: a cut gem ringing with resonance: the rarer modules come up more often.
Image rarity_icon() {
  Icon i = icon(0xf0b44c);
  const Path outline = {{40, 50}, {52, 36}, {76, 36}, {88, 50}, {64, 98}};
  i.ink([&](glm::vec2 p) { return path_distance(p, outline, true); }, kLine);
  i.ink(
      [&](glm::vec2 p) {
        return std::min({segment_distance(p, {40, 50}, {88, 50}),
                         path_distance(p, {{52, 36}, {58, 50}, {64, 98}}, false),
                         path_distance(p, {{76, 36}, {70, 50}, {64, 98}}, false)});
      },
      kDetail);
  for (float r : {52.0f, 60.0f}) {
    i.accent_ink(
        [&](glm::vec2 p) {
          return std::min(arc_distance(p, {64, 64}, r, -kPi * 0.22f, kPi * 0.22f),
                          arc_distance(p, {64, 64}, r, kPi * 0.78f, kPi * 1.22f));
        },
        kDetail);
  }
  i.accent_fill([](glm::vec2 p) { return path_distance(p, {{58, 50}, {70, 50}, {64, 64}}, true) - 0.01f - 4.0f; });
  return i.image;
}

// P-03: a chip on an orbit with a satellite bringing it home: more chips from every run.
Image harvest_icon() {
  Icon i = icon(0xe8b64c);
  i.ink([](glm::vec2 p) { return std::abs(rounded_rect_distance(p, {44, 44}, {84, 84}, 5)); }, kLine);
  i.ink([](glm::vec2 p) { return std::abs(rounded_rect_distance(p, {55, 55}, {73, 73}, 2)); }, kDetail);
  i.ink(
      [](glm::vec2 p) {
        float best = 1e9f;
        for (float t : {52.0f, 64.0f, 76.0f}) {
          best = std::min({best, segment_distance(p, {t, 36}, {t, 44}), segment_distance(p, {t, 84}, {t, 92}),
                           segment_distance(p, {36, t}, {44, t}), segment_distance(p, {84, t}, {92, t})});
        }
        return best;
      },
      kDetail);
  i.accent_ink(
      [](glm::vec2 p) {
        const glm::vec2 q = rotated(p, {64, 64}, -0.45f) - glm::vec2(64, 64);
        const float along = glm::length(q / glm::vec2(56, 20));
        const bool behind = q.y < 0.0f && std::abs(q.x) < 24.0f;  // the orbit passes behind the chip
        return behind ? 1e9f : std::abs(along - 1.0f) * 20.0f;
      },
      kDetail);
  const glm::vec2 satellite = rotated({64 + 52, 64 + 7.6f}, {64, 64}, 0.45f);
  i.accent_fill([&](glm::vec2 p) { return circle_distance(p, satellite, 7.0f); });
  return i.image;
}

// P-04: a capacitor with a spark across its plates: the phase dash recharges sooner.
Image capacitor_icon() {
  Icon i = icon(0x54d8f5);
  i.ink(
      [](glm::vec2 p) {
        return std::min({segment_distance(p, {16, 64}, {48, 64}), segment_distance(p, {80, 64}, {112, 64}),
                         segment_distance(p, {48, 34}, {48, 94}), segment_distance(p, {80, 34}, {80, 94})});
      },
      kLine);
  i.accent_ink([](glm::vec2 p) { return path_distance(p, {{68, 36}, {57, 60}, {71, 62}, {60, 92}}, false); }, kLine);
  return i.image;
}

// P-05: a shield with a repair cross: a sortie survives its first fatal blow.
Image contingency_icon() {
  Icon i = icon(0x48d498);
  Path shield = {{30, 34}, {64, 22}, {98, 34}};
  for (int k = 0; k <= 12; ++k) {
    const float t = float(k) / 12.0f;
    shield.push_back({98.0f - 34.0f * t * t, 34.0f + 72.0f * t});
  }
  for (int k = 11; k >= 1; --k) {
    const float t = float(k) / 12.0f;
    shield.push_back({30.0f + 34.0f * t * t, 34.0f + 72.0f * t});
  }
  i.ink([&](glm::vec2 p) { return path_distance(p, shield, true); }, kLine);
  i.accent_fill([](glm::vec2 p) {
    return std::min(rounded_rect_distance(p, {57, 44}, {71, 84}, 2), rounded_rect_distance(p, {44, 57}, {84, 71}, 2));
  });
  return i.image;
}

// P-06: a crate under a parachute: the first draft drops in before the fight starts.
Image airdrop_icon() {
  Icon i = icon(0xeb5228);
  i.ink([](glm::vec2 p) { return std::abs(rounded_rect_distance(p, {48, 74}, {80, 104}, 3)); }, kLine);
  i.ink(
      [](glm::vec2 p) {
        return std::min(segment_distance(p, {50, 76}, {78, 102}), segment_distance(p, {78, 76}, {50, 102}));
      },
      kDetail);
  i.ink(
      [](glm::vec2 p) {
        return std::min({segment_distance(p, {24, 42}, {48, 74}), segment_distance(p, {104, 42}, {80, 74}),
                         segment_distance(p, {64, 42}, {64, 74})});
      },
      kDetail);
  i.accent_ink(
      [](glm::vec2 p) {
        float best = arc_distance(p, {64, 42}, 40, kPi, 2.0f * kPi);
        for (float x : {34.0f, 54.0f, 74.0f, 94.0f}) best = std::min(best, arc_distance(p, {x, 42}, 10, 0.0f, kPi));
        return best;
      },
      kLine);
  return i.image;
}

// A livery swatch: a moulded chip in the coat (top half), a trim band and a glowing plume line,
// in the proportions of the plain bands the workshop falls back to.
struct Coat {
  Finish coat;
  glm::vec3 trim;
  glm::vec3 plume;
  bool weave;  // a 2 × 2 twill of carbon fibre over the coat
};

Image swatch(const Coat& look) {
  Image image(248, 168);
  const float coat_bottom = 168.0f * 50.0f / 88.0f;
  const float trim_bottom = 168.0f * 70.0f / 88.0f;
  draw_shell(image, {.min = {0, 0}, .max = {248, coat_bottom + 6}, .radius = 6, .bevel = 6, .depth = 0.8f}, look.coat);
  if (look.weave) {
    image.cover({1.0f, 1.0f, 1.0f, 0.09f}, [&](glm::vec2 p) {
      if (p.y > coat_bottom - 4.0f || p.y < 6.0f || p.x < 6.0f || p.x > 242.0f) return 0.0f;
      // Over two, under two, one step further along each row: the tows run diagonally.
      const bool warp = (int(p.x / 7.0f) + int(p.y / 7.0f)) % 4 < 2;
      const glm::vec2 in = glm::mod(p, 7.0f) / 7.0f;
      return warp ? 0.3f + 0.7f * std::sin(in.y * kPi) : 0.5f * std::sin(in.x * kPi);
    });
  }
  draw_shell(image, {.min = {0, coat_bottom}, .max = {248, trim_bottom + 4}, .radius = 3, .bevel = 4, .depth = 0.6f},
             {.face = look.trim, .grain = 0.015f, .gloss = 0.25f});
  image.paint([&](glm::vec2 p) {
    if (p.y < trim_bottom) return glm::vec4(0.0f);
    const float centre = (trim_bottom + 168.0f) * 0.5f;
    const float across = std::abs(p.y - centre) / ((168.0f - trim_bottom) * 0.5f);
    const float core = std::exp(-across * across * 6.0f);
    return glm::vec4(
        glm::mix(look.plume * 0.35f, glm::min(look.plume + glm::vec3(0.45f * core), glm::vec3(1.0f)), core), 1.0f);
  });
  return image;
}

glm::vec3 colour(unsigned hex) { return glm::vec3(rgb(hex)); }

}  // namespace

std::vector<CeramicImage> workshop_images() {
  std::vector<CeramicImage> list = {
      {"workshop/proto_00.png", reroll_icon},      {"workshop/proto_01.png", rarity_icon},
      {"workshop/proto_02.png", harvest_icon},     {"workshop/proto_03.png", capacitor_icon},
      {"workshop/proto_04.png", contingency_icon}, {"workshop/proto_05.png", airdrop_icon},
  };
  // Standard sandblasted ceramic, stealth carbon, brushed champagne titanium.
  const Coat coats[] = {
      {{.face = colour(0xeae7df), .grain = 0.05f}, colour(0x6c7682), colour(0xd63f22), false},
      {{.face = colour(0x1e232b), .grain = 0.01f, .gloss = 0.1f}, colour(0xd63f22), colour(0x54e4ff), true},
      {{.face = colour(0xd8b878), .grain = 0.0f, .brushed = 0.12f, .gloss = 0.3f},
       colour(0xf0ece2),
       colour(0xffb838),
       false},
  };
  for (int l = 0; l < 3; ++l) {
    list.push_back({"workshop/swatch_0" + std::to_string(l) + ".png", [look = coats[l]] { return swatch(look); }});
  }
  return list;
}

}  // namespace assetgen
