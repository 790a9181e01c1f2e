/*
 * Composes craft parts from the builder's lofts, lathes and plates, appending to the mesh it is
 * given and keeping no state. Round parts write their profiles in absolute z and use the placement
 * only for x and y. The order of profile points decides which way a wall faces: running towards +z
 * it faces outward, running back it faces the axis. Lengths therefore have to be positive, and a
 * nose tip has to lie at a smaller z than its base.
 */
#include "tools/assets/shapes.h"

#include <cmath>

#include "tools/assets/placement.h"

namespace assetgen {
namespace {
constexpr float kHalfPi = 1.5707963f;
}

void nacelle(MeshBuilder& mb, int body, int intake, glm::vec3 front, float length, float radius) {
  const float z0 = front.z, z1 = front.z + length;
  auto ring = [&](float r, float z) { return hull_ring(r, r, r, 0.42f, z, front.y, front.x); };
  mb.loft(body, {ring(radius * 0.82f, z0), ring(radius, z0 + 0.18f * length), ring(radius, z0 + 0.8f * length),
                 ring(radius * 0.88f, z1)});
  mb.ellipsoid(intake, {front.x, front.y, z0 - 0.005f}, {radius * 0.66f, radius * 0.66f, 0.04f}, 10, 4);
}

void nozzle(MeshBuilder& mb, int metal, int glow, glm::vec3 throat, float exit_z, float radius) {
  const float z0 = throat.z;
  const float mid = z0 + (exit_z - z0) * 0.5f;
  // One profile makes both walls: out along the outside, over the lip at exit_z, then back inside
  // to mid.
  mb.lathe(
      metal,
      {{radius * 0.92f, z0}, {radius, mid}, {radius * 0.96f, exit_z}, {radius * 0.72f, exit_z}, {radius * 0.64f, mid}},
      14, {.smooth = false, .cap_start = true, .cap_end = false}, at({throat.x, throat.y, 0.0f}));
  // Closes the inner wall at mid with a shallow cone that faces the exit.
  mb.lathe(glow, {{radius * 0.64f, mid}, {0.0f, mid + 0.02f}}, 14,
           {.smooth = false, .cap_start = false, .cap_end = false}, at({throat.x, throat.y, 0.0f}));
}

// The outline's x becomes height: cant 0 stands the fin upright, and a positive cant leans it
// towards +x.
void fin(MeshBuilder& mb, int material, glm::vec3 base, const std::vector<glm::vec2>& outline, float thickness,
         float cant) {
  // The plate lies in x-z; a quarter turn about z stands its x axis up, then it leans by cant.
  mb.plate(material, outline, thickness, thickness * 0.3f, at(base, {0.0f, 0.0f, kHalfPi - cant}));
}

void missile(MeshBuilder& mb, int body, int nose, int fins, glm::vec3 tail, float length, float radius) {
  // The missile flies towards −z: with the tail at 0 and length 1, the tip is at −1 and the body
  // starts at −0.78.
  const float nose_z = tail.z - length;
  const float body_front = nose_z + length * 0.22f;
  mb.lathe(body, {{radius, body_front}, {radius, tail.z - 0.02f}, {radius * 0.8f, tail.z}}, 10,
           {.smooth = true, .cap_start = false, .cap_end = true}, at({tail.x, tail.y, 0.0f}));
  nose_cone(mb, nose, {tail.x, tail.y, nose_z}, body_front, radius, 10);
  for (int k = 0; k < 4; ++k) {
    // Starting at 45 degrees sets the four fins in an X.
    float a = kHalfPi * float(k) + kHalfPi * 0.5f;
    glm::mat4 place = at(tail, {0.0f, 0.0f, a});
    mb.plate(fins, {{radius, -length * 0.16f}, {radius * 2.4f, -length * 0.02f}, {radius * 2.4f, 0.0f}, {radius, 0.0f}},
             radius * 0.22f, 0.0f, place);
  }
}

void washer(MeshBuilder& mb, int material, float inner, float outer, float thickness, int segments,
            const glm::mat4& place) {
  const float h = thickness * 0.5f;
  // Repeating the first point closes the loop, so no caps are needed.
  mb.lathe(material, {{inner, -h}, {outer, -h}, {outer, h}, {inner, h}, {inner, -h}}, segments,
           {.smooth = false, .cap_start = false, .cap_end = false}, place);
}

void nose_cone(MeshBuilder& mb, int material, glm::vec3 tip, float base_z, float radius, int segments) {
  std::vector<glm::vec2> profile;
  for (int i = 0; i <= 5; ++i) {
    float f = float(i) / 5.0f;
    // The square root makes the tip blunt: a fifth of the way back the radius is already 42 % of
    // the full one. It reaches exactly radius at the base, where it meets the body.
    profile.push_back({radius * std::sqrt(f) * (1.0f - 0.08f * (1.0f - f)), tip.z + (base_z - tip.z) * f});
  }
  mb.lathe(material, profile, segments, {.smooth = true, .cap_start = false, .cap_end = true},
           at({tip.x, tip.y, 0.0f}));
}

void strut(MeshBuilder& mb, int material, glm::vec3 from, glm::vec3 to, float width, const glm::mat4& place) {
  glm::vec3 along = glm::normalize(to - from);
  // A cross product with a nearly parallel axis would vanish, so steep struts use x instead of y.
  // The two ends must differ, or the direction cannot be normalized.
  glm::vec3 helper = std::abs(along.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  glm::vec3 u = glm::normalize(glm::cross(along, helper)) * (width * 0.5f);
  glm::vec3 v = glm::normalize(glm::cross(along, u)) * (width * 0.5f);
  auto ring = [&](glm::vec3 c) { return Ring{c + u + v, c - u + v, c - u - v, c + u - v}; };
  mb.loft(material, {ring(from), ring(to)}, {}, place);
}

}  // namespace assetgen
