/*
 * Sorts a hull surface into one of six classes and gives the look a livery assigns to that class.
 * Names, flags and albedo go through classify_livery_surface, and the class that comes out picks
 * the member of a LIVERY_ROWS entry in livery_look. The functions keep no state: a result depends
 * on the arguments and the constant table alone.
 */
#include "scenes/livery_rule.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

#include "world/colour.h"

namespace {

// Finds a word anywhere inside the text and minds case, so the text must be lowered before it is
// passed in.
bool contains_any(const std::string& text, std::initializer_list<const char*> words) {
  return std::any_of(words.begin(), words.end(),
                     [&](const char* word) { return text.find(word) != std::string::npos; });
}

struct LiveryRow {
  LiveryLook emitter, glass, accent, light_body, mid_body, dark_body;
};

// Livery 1: dark coat, vermilion accents, cyan emitters. Livery 2: gold metal, red accents,
// amber emitters.
const LiveryRow LIVERY_ROWS[2] = {
    {.emitter = {.albedo = hex_rgb("46e8ff")},
     .glass = {.albedo = hex_rgb("0c1824"), .metallic = 0.92f, .roughness = 0.07f},
     .accent = {.albedo = hex_rgb("f24622"), .metallic = 0.2f, .roughness = 0.38f},
     .light_body = {.albedo = hex_rgb("1e232e"), .metallic = 0.22f, .roughness = 0.58f},
     .mid_body = {.albedo = hex_rgb("141820"), .metallic = 0.32f, .roughness = 0.52f},
     .dark_body = {.albedo = hex_rgb("0d1017"), .metallic = 0.48f, .roughness = 0.44f}},
    {.emitter = {.albedo = hex_rgb("ffbe46")},
     .glass = {.albedo = hex_rgb("142236"), .metallic = 0.94f, .roughness = 0.06f},
     .accent = {.albedo = hex_rgb("d83418"), .metallic = 0.36f, .roughness = 0.28f},
     .light_body = {.albedo = hex_rgb("f4c156"), .metallic = 0.86f, .roughness = 0.24f},
     .mid_body = {.albedo = hex_rgb("c69238"), .metallic = 0.88f, .roughness = 0.28f},
     .dark_body = {.albedo = hex_rgb("2e2418"), .metallic = 0.78f, .roughness = 0.34f}},
};

}  // namespace

std::string lower_case(std::string text) {
  // std::tolower is undefined for negative values other than EOF, and a plain char may be negative
  // for non-ASCII bytes, hence the unsigned char.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

float colour_saturation(const glm::vec3& colour) {
  const float high = std::max({colour.r, colour.g, colour.b});
  const float low = std::min({colour.r, colour.g, colour.b});
  return high <= 0.0f ? 0.0f : (high - low) / high;
}

bool livery_skips_object(const std::string& object_name) {
  return lower_case(object_name).find("exhaust") != std::string::npos;
}

// The first match wins: a transparent material named "glow" is an Emitter, and an orange canopy is
// Glass.
LiverySurfaceClass classify_livery_surface(const LiverySurface& surface) {
  const std::string name = lower_case(surface.material_name);
  const bool named_emitter = contains_any(name, {"ion", "hud", "emitter", "glow", "thruster"});
  // A textured surface, or one named as armor or ceramic, is not an emitter for its emission flag
  // alone; it needs one of the emitter words.
  const bool lit_emitter =
      surface.emission_enabled && !surface.has_albedo_texture && !contains_any(name, {"armor", "ceramic"});
  if (named_emitter || lit_emitter) return LiverySurfaceClass::Emitter;

  const bool glass = contains_any(name, {"canopy", "glass", "cockpit"}) ||
                     lower_case(surface.object_name).find("canopy") != std::string::npos || surface.transparent;
  if (glass) return LiverySurfaceClass::Glass;
  // An albedo of (0.5, 0.4, 0.3) has saturation 0.2 / 0.5 = 0.4, so it is an accent whatever its
  // name.
  const bool accent = contains_any(name, {"vermilion", "accent", "stripe", "amber", "orange"}) ||
                      colour_saturation(surface.albedo) > 0.36f;
  if (accent) return LiverySurfaceClass::Accent;

  // The weights add up to 1, so a grey of 0.5 has luminance 0.5 and falls in MidBody.
  const float luminance = 0.299f * surface.albedo.r + 0.587f * surface.albedo.g + 0.114f * surface.albedo.b;
  if (luminance > 0.62f) return LiverySurfaceClass::LightBody;
  if (luminance > 0.34f) return LiverySurfaceClass::MidBody;
  return LiverySurfaceClass::DarkBody;
}

LiveryLook livery_look(int livery, LiverySurfaceClass surface_class) {
  // Livery 0 has no row of its own: anything below 1 reads the first row and anything above 2 the
  // second.
  const LiveryRow& row = LIVERY_ROWS[std::clamp(livery, 1, 2) - 1];
  switch (surface_class) {
    case LiverySurfaceClass::Emitter: return row.emitter;
    case LiverySurfaceClass::Glass: return row.glass;
    case LiverySurfaceClass::Accent: return row.accent;
    case LiverySurfaceClass::LightBody: return row.light_body;
    case LiverySurfaceClass::MidBody: return row.mid_body;
    case LiverySurfaceClass::DarkBody: return row.dark_body;
  }
  return row.dark_body;
}
