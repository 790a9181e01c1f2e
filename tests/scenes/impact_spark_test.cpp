// The impact spark: its flash, the missile-hit light, the needle spray and its
// self-timed life.
#include "scenes/vfx/impact_spark.h"

#include "tests/scenes/explosion_fixture.h"
#include "world/colour.h"

namespace {

// The spark is configured before it joins the scene, and the scene takes over ownership. The
// returned handle does not keep it alive, so alive() shows when the effect has freed itself.
struct ImpactSparkTest : EffectSceneTest {
  engine::Handle<ImpactSpark> spark(const char* tint, bool missile, bool mobile) {
    auto made = std::make_shared<ImpactSpark>();
    made->configure(hex_rgba(tint), missile, mobile);
    return add(std::move(made));
  }
};

TEST_F(ImpactSparkTest, AMissileHitOnATouchDeviceFlashesLightsAndSprays) {
  auto made = spark("ff9f4d", true, true);
  scene.advance(0.0425);  // half the flash's 0.085 s
  EXPECT_NEAR(made->flash_quad->scale.x, 0.70f, 1e-4f);
  EXPECT_NEAR(made->flash_mat->albedo_color.a, 0.425f, 1e-4f);
  ASSERT_TRUE(made->spark_light.alive());
  // The light fades over 0.11 s: 1.9 * 0.6136^2.2 is about 0.65 here.
  EXPECT_NEAR(made->spark_light->energy, float(1.9 * std::pow(1.0 - 0.0425 / 0.11, 2.2)), 1e-4f);
  ASSERT_TRUE(made->needles.alive());
  EXPECT_EQ(made->needles->settings.amount, 4);
  EXPECT_NEAR(made->needles->settings.lifetime, 0.2064f, 1e-6f);
  scene.advance(0.0425);
  EXPECT_NEAR(made->flash_quad->scale.x, 0.84f, 1e-4f);
  EXPECT_FALSE(made->flash_quad->visible);
  // At 0.155 s the light is past its own end but the spark is not, so the energy has to rest at
  // zero.
  scene.advance(0.07);
  EXPECT_FLOAT_EQ(made->spark_light->energy, 0.0f);
  scene.advance(0.08);  // 0.235 s
  EXPECT_TRUE(made.alive());
  scene.advance(0.01);
  EXPECT_FALSE(made.alive());
}

TEST_F(ImpactSparkTest, AWeaponHitCarriesNoLightAndFreesAtItsDuration) {
  auto made = spark("ffdb8c", false, false);
  scene.advance(0.024);
  EXPECT_FALSE(made->spark_light.alive());
  EXPECT_NEAR(made->flash_quad->scale.x, 0.37f, 1e-4f);
  EXPECT_EQ(made->needles->settings.amount, 3);
  // 0.86 of a 0.14 s duration, which agrees with the spark being alive at 0.134 s and gone at
  // 0.144 s.
  EXPECT_NEAR(made->needles->settings.lifetime, 0.1204f, 1e-6f);
  scene.advance(0.11);
  EXPECT_TRUE(made.alive());
  scene.advance(0.01);
  EXPECT_FALSE(made.alive());
  EXPECT_TRUE(engine::group_members(*vfx_root, ImpactSpark::GROUP).empty());
}

TEST_F(ImpactSparkTest, AHeadlessDisplayKeepsTheFlashAndLightButNoNeedles) {
  // The flag is set before the spark is added, so it is already there when the effect builds its
  // pieces.
  use_headless_display();
  auto made = spark("ff9f4d", true, false);
  scene.advance(0.05);
  EXPECT_TRUE(made->flash_quad.alive());
  EXPECT_TRUE(made->spark_light.alive());
  EXPECT_FALSE(made->needles.alive());
  scene.advance(0.2);
  EXPECT_FALSE(made.alive());
}

TEST_F(ImpactSparkTest, EachSparkKeepsItsTintWhileNeedlesShareTheirLook) {
  auto electric = spark("7cefff", false, false);
  auto stone = spark("c8b49b", false, false);
  scene.advance(0.01);
  EXPECT_EQ(glm::vec3(electric->flash_mat->emission), hex_rgb("7cefff"));
  EXPECT_EQ(glm::vec3(stone->flash_mat->emission), hex_rgb("c8b49b"));
  // Separate flash materials keep one spark's tint from recolouring another. The needles can share
  // mesh and material because their tint comes from each spark's own colour ramp.
  EXPECT_NE(electric->flash_mat, stone->flash_mat);
  EXPECT_EQ(electric->needles->settings.mesh, stone->needles->settings.mesh);
  EXPECT_EQ(electric->needles->settings.material, stone->needles->settings.material);
  // The ramp cools from white into each spark's own tint.
  EXPECT_EQ(glm::vec3(electric->needles->settings.color_ramp.sample(1.0f)), hex_rgb("7cefff"));
  EXPECT_FLOAT_EQ(electric->needles->settings.color_ramp.sample(1.0f).a, 0.0f);
}

}  // namespace
