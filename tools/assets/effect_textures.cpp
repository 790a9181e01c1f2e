// Effect textures under textures/: white or grey shapes with straight alpha, so the effect
// shaders tint them. The noise tile wraps seamlessly; the flipbook holds 8 × 8 frames of one
// explosion, read left to right, top to bottom.
#include <algorithm>
#include <cmath>

#include "tools/assets/image.h"
#include "tools/assets/textures.h"

namespace assetgen {
namespace {

// The sampled square is 8 noise units wide and the last fbm argument is also 8. The seamless wrap
// rests on the two being equal, so change them together.
Image noise_tile() {
  Image image(256, 256);
  image.paint([](glm::vec2 p) {
    float n = fbm(glm::vec3(p / 256.0f * 8.0f, 0.5f), 5, 8);
    // Noise is centred on zero, so it is moved to mid grey before clamping: n = -0.4 gives 0.3.
    float v = std::clamp(0.5f + 0.5f * n, 0.0f, 1.0f);
    return glm::vec4(glm::vec3(v), 1.0f);
  });
  return image;
}

// A horizontal streak: a hot core along the middle, fading to the tips.
Image streak(int width, int height, float core) {
  Image image(width, height);
  image.paint([&](glm::vec2 p) {
    // Pixels become coordinates from -1 to 1 on both axes, so core is a share of the half height.
    // At 32 pixels high, 0.35 puts the 1/e falloff 5.6 pixels from the middle line.
    glm::vec2 q((p.x / float(width)) * 2.0f - 1.0f, (p.y / float(height)) * 2.0f - 1.0f);
    // The max keeps the base from going negative, since a fractional power of a negative number is
    // NaN.
    float along = std::pow(std::max(0.0f, 1.0f - q.x * q.x), 1.5f);
    float across = std::exp(-q.y * q.y / (core * core));
    float a = along * across;
    return glm::vec4(glm::mix(glm::vec3(1.0f, 0.82f, 0.55f), glm::vec3(1.0f), across), a);
  });
  return image;
}

Image smoke_puff() {
  Image image(128, 128);
  image.paint([](glm::vec2 p) {
    glm::vec2 q = (p / 128.0f) * 2.0f - 1.0f;
    float n = fbm(glm::vec3(q * 2.6f, 1.7f), 4);
    // Noise is added to the radius rather than to the alpha, so the rim itself turns lumpy. A
    // point at 0.6 with n = 0.5 is shaded as if it lay at 0.71.
    float r = glm::length(q) + n * 0.22f;
    // The edges run from high to low, so the mask is full inside 0.25 and gone beyond 0.95.
    float a = smoothstep01(0.95f, 0.25f, r) * (0.75f + 0.25f * n);
    return glm::vec4(glm::vec3(0.85f + 0.15f * n), std::clamp(a, 0.0f, 1.0f));
  });
  return image;
}

// A star: a round core with six tapering rays.
Image muzzle_star() {
  Image image(128, 128);
  image.paint([](glm::vec2 p) {
    glm::vec2 q = (p / 128.0f) * 2.0f - 1.0f;
    float r = glm::length(q);
    float angle = std::atan2(q.y, q.x);
    // The absolute value folds the three cosine periods into six peaks, 60 degrees apart. The
    // power narrows them: 10 degrees off a peak, 0.866 to the 18th is about 0.08.
    float rays = std::pow(std::abs(std::cos(angle * 3.0f)), 18.0f) * std::max(0.0f, 1.0f - r);
    float core = std::exp(-r * r * 18.0f);
    float glow = std::exp(-r * r * 4.0f) * 0.35f;
    float a = std::clamp(core + rays + glow, 0.0f, 1.0f);
    return glm::vec4(glm::mix(glm::vec3(0.7f, 0.92f, 1.0f), glm::vec3(1.0f), core), a);
  });
  return image;
}

// The scorched mask under a destroyed turret: a dark bowl, cracks running out, soft edge.
Image crater_mask() {
  Image image(256, 256);
  image.paint([](glm::vec2 p) {
    glm::vec2 q = (p / 256.0f) * 2.0f - 1.0f;
    float r = glm::length(q);
    float angle = std::atan2(q.y, q.x);
    // Sampling the noise on a circle instead of by raw angle avoids a seam where atan2 jumps from
    // pi to -pi.
    float wobble = fbm(glm::vec3(std::cos(angle) * 2.0f, std::sin(angle) * 2.0f, 0.3f), 3) * 0.12f;
    float scorch = smoothstep01(0.95f, 0.35f, r + wobble);
    // Seven sine periods give fourteen cracks. The factor must stay whole, or the jump in atan2
    // would show as a break; the position noise bends the cracks sideways.
    float cracks = std::pow(std::abs(std::sin(angle * 7.0f + fbm(glm::vec3(q * 3.0f, 2.0f), 2) * 2.0f)), 40.0f) *
                   smoothstep01(0.9f, 0.3f, r);
    float heat = smoothstep01(0.45f, 0.0f, r);
    // The larger of heat and cracks is taken, so they don't add up where they cross near the
    // centre.
    float v = std::clamp(0.25f * scorch + 0.75f * std::max(heat, cracks), 0.0f, 1.0f);
    return glm::vec4(glm::vec3(v), std::clamp(scorch + cracks, 0.0f, 1.0f));
  });
  return image;
}

Image anamorphic_flare() {
  Image image(256, 64);
  image.paint([](glm::vec2 p) {
    glm::vec2 q = (p / glm::vec2(256.0f, 64.0f)) * 2.0f - 1.0f;
    float line = std::exp(-q.y * q.y * 120.0f) * std::pow(std::max(0.0f, 1.0f - std::abs(q.x)), 1.2f);
    float bloom = std::exp(-(q.x * q.x * 6.0f + q.y * q.y * 10.0f)) * 0.6f;
    float a = std::clamp(line + bloom, 0.0f, 1.0f);
    return glm::vec4(glm::mix(glm::vec3(0.75f, 0.88f, 1.0f), glm::vec3(1.0f), line), a);
  });
  return image;
}

// 64 frames: a white-hot flash that swells into an orange fireball, breaks up and darkens into
// thinning smoke.
Image explosion_flipbook() {
  constexpr int kFrame = 64, kSide = 8;
  Image image(kFrame * kSide, kFrame * kSide);
  image.paint([](glm::vec2 p) {
    int fx = int(p.x) / kFrame, fy = int(p.y) / kFrame;
    // Dividing by 63, not 64, makes the last frame reach t = 1 exactly, where fade is zero and the
    // frame is fully transparent.
    float t = float(fy * kSide + fx) / float(kSide * kSide - 1);
    glm::vec2 q = (glm::mod(p, float(kFrame)) / float(kFrame)) * 2.0f - 1.0f;
    float size = 0.5f + 0.42f * std::sqrt(t);
    // Time moves the sample along the third noise axis, so neighbouring frames show related
    // shapes.
    float n = fbm(glm::vec3(q * 2.4f, t * 3.0f), 4);
    float r = glm::length(q) / size + n * (0.15f + 0.35f * t);
    float body = smoothstep01(1.05f, 0.45f, r);
    // The first factor turns negative past t = 0.71, so inside the fireball only noise can then
    // leave warm patches.
    float heat = std::clamp((1.0f - t * 1.4f) * (1.2f - r) + n * 0.2f, 0.0f, 1.0f);
    glm::vec3 smoke(0.16f, 0.14f, 0.13f);
    glm::vec3 fire = glm::mix(glm::vec3(0.85f, 0.25f, 0.05f), glm::vec3(1.0f, 0.72f, 0.3f), heat);
    fire = glm::mix(fire, glm::vec3(1.0f, 0.97f, 0.88f), std::clamp(heat * 1.6f - 0.6f, 0.0f, 1.0f));
    glm::vec3 c = glm::mix(smoke, fire, std::clamp(heat * 1.8f, 0.0f, 1.0f));
    float fade = 1.0f - smoothstep01(0.7f, 1.0f, t);
    return glm::vec4(c, std::clamp(body * fade * (0.8f + 0.2f * n), 0.0f, 1.0f));
  });
  return image;
}

}  // namespace

bool write_effect_textures(const std::filesystem::path& assets) {
  const std::filesystem::path folder = assets / "textures";
  bool ok = noise_tile().write_png(folder / "vfx_noise_tile.png");
  // The write stands left of && so that it still runs after an earlier failure; swapped round, one
  // failed file would skip all later ones.
  ok = streak(128, 32, 0.35f).write_png(folder / "vfx_spark_streak.png") && ok;
  ok = smoke_puff().write_png(folder / "vfx_smoke_puff.png") && ok;
  ok = muzzle_star().write_png(folder / "vfx_muzzle_star.png") && ok;
  ok = crater_mask().write_png(folder / "vfx_explosion" / "vfx_turret_crater_mask.png") && ok;
  ok = anamorphic_flare().write_png(folder / "vfx_explosion" / "vfx_anamorphic_flare.png") && ok;
  ok = explosion_flipbook().write_png(folder / "vfx_explosion" / "vfx_explosion_flipbook_8x8.png") && ok;
  ok = streak(128, 16, 0.22f).write_png(folder / "vfx_explosion" / "vfx_spark_needle.png") && ok;
  return ok;
}

}  // namespace assetgen
