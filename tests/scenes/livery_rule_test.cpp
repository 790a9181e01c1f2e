/*
 * Checks the livery rule through its three entry points. Small builders layer traits onto a
 * LiverySurface, and a table feeds the results to classify_livery_surface. The other tests query
 * livery_look and livery_skips_object directly. The builders take and return surfaces by value, so
 * they nest inside a table row and no row can affect another.
 */
#include "scenes/livery_rule.h"

#include <gtest/gtest.h>

namespace {

LiverySurface surface(const char* material, glm::vec3 albedo = glm::vec3(1.0f)) {
  LiverySurface s;
  s.material_name = material;
  s.albedo = albedo;
  return s;
}
LiverySurface emissive(LiverySurface s, bool textured) {
  s.emission_enabled = true;
  s.has_albedo_texture = textured;
  return s;
}
LiverySurface transparent(LiverySurface s) {
  s.transparent = true;
  return s;
}
LiverySurface on_object(LiverySurface s, const char* object) {
  s.object_name = object;
  return s;
}

// `what` is printed when a row fails, since all rows share one EXPECT_EQ.
struct ClassCase {
  const char* what;
  LiverySurface surface;
  LiverySurfaceClass expected;
};

TEST(LiveryRule, ClassifiesSurfacesInRuleOrder) {
  using C = LiverySurfaceClass;
  // Several rows fit two rules and so pin their order. The {1.0, 0.1, 0.1} shell is strongly
  // saturated, yet its transparency must win and make it glass. Red_Stripe is plain grey at 0.9,
  // so only its name can make it an accent.
  const ClassCase cases[] = {
      {"named emitter", surface("Hull_Emitter"), C::Emitter},
      {"any name holding ion", surface("fusion_core", glm::vec3(0.1f)), C::Emitter},
      {"emissive without texture", emissive(surface("plate", glm::vec3(0.5f)), false), C::Emitter},
      {"emissive with texture is not an emitter", emissive(surface("plate", glm::vec3(0.5f)), true), C::MidBody},
      {"emissive armor is not an emitter", emissive(surface("armor_plate", glm::vec3(0.9f)), false), C::LightBody},
      {"glass by material name", surface("Cockpit", glm::vec3(0.9f)), C::Glass},
      {"glass by object name", on_object(surface("hull"), "Canopy_Mesh"), C::Glass},
      {"transparent saturated is glass, not accent", transparent(surface("shell", {1.0f, 0.1f, 0.1f})), C::Glass},
      {"accent by name", surface("Red_Stripe", glm::vec3(0.9f)), C::Accent},
      {"accent by saturation", surface("paint", {0.9f, 0.4f, 0.2f}), C::Accent},
      {"light body", surface("hull_white", glm::vec3(0.8f)), C::LightBody},
      {"mid body edge", surface("hull_grey", glm::vec3(0.62f)), C::MidBody},
      {"dark body", surface("hull_dark", glm::vec3(0.2f)), C::DarkBody},
  };
  for (const ClassCase& c : cases) EXPECT_EQ(classify_livery_surface(c.surface), c.expected) << c.what;
}

TEST(LiveryRule, LiveryIdsOutsideTheTableClampToTheNearestLivery) {
  // Id 5 must give the same look as id 2.
  const LiveryLook gold = livery_look(5, LiverySurfaceClass::LightBody);
  EXPECT_EQ(gold.albedo, livery_look(2, LiverySurfaceClass::LightBody).albedo);
  EXPECT_FLOAT_EQ(gold.metallic, 0.86f);
}

TEST(LiveryRule, ExhaustObjectsKeepTheirLookInAnyCase) {
  EXPECT_TRUE(livery_skips_object("Engine_L_EXHAUST"));
  EXPECT_TRUE(livery_skips_object("exhaust"));
  // The underscore splits the word, so a near match must not count.
  EXPECT_FALSE(livery_skips_object("Exhau_st"));
}

}  // namespace
