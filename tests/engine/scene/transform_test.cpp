/*
 * Pins down the rotation and transform conventions: angles in radians, -z as forward, and a
 * child's position turned and scaled by its parent. Orientations are compared as matrices, column
 * by column, because different Euler triples can describe the same one. The later tests place
 * nodes in a scene and follow points between local, world and sibling frames.
 */
#include "engine/scene/transform.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/scene.h"

namespace {

constexpr float PI = 3.14159265358979f;

void expect_vec(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
  for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(actual[axis], expected[axis], tolerance) << "axis " << axis;
}

glm::vec3 facing(glm::vec3 euler) { return engine::basis_from_euler(euler) * glm::vec3(0, 0, -1); }

TEST(Rotation, YawConventionOnThePlayPlane) {
  const struct {
    float yaw;
    // Positive yaw turns left as seen from above: a quarter turn takes the nose from -z to -x.
    glm::vec3 faces;
  } cases[] = {{0, {0, 0, -1}}, {PI, {0, 0, 1}}, {-PI / 2, {1, 0, 0}}, {PI / 2, {-1, 0, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.yaw);
    expect_vec(facing({0, c.yaw, 0}), c.faces);
  }
}

// Roll first, then pitch, then yaw, all about the parent's axes: R = R_y * R_x * R_z.
TEST(Rotation, ComposesYawPitchRollInThatOrder) {
  const glm::vec3 euler(0.3f, -1.1f, 0.7f);
  const auto axis_turn = [](glm::vec3 axis, float angle) {
    // A new node is turned about a single axis, so each factor comes from rotate() and not from
    // the composition under test.
    engine::Node node;
    node.rotate(axis, angle);
    return engine::basis_from_euler(node.rotation);
  };
  const glm::mat3 expected =
      axis_turn({0, 1, 0}, euler.y) * axis_turn({1, 0, 0}, euler.x) * axis_turn({0, 0, 1}, euler.z);
  const glm::mat3 actual = engine::basis_from_euler(euler);
  for (int c = 0; c < 3; ++c) expect_vec(actual[c], expected[c]);
  // Pitching up (positive x) lifts the nose of a ship facing -z.
  EXPECT_GT(facing({0.4f, 0, 0}).y, 0.0f);
}

TEST(Rotation, EulerSurvivesARoundTripIncludingStraightUp) {
  // In the last case the pitch is a quarter turn, where yaw and roll act about the same axis and
  // the angles are no longer unique. Only the rebuilt basis can be compared.
  const glm::vec3 cases[] = {{0.2f, 0.4f, -0.6f}, {-1.2f, 2.9f, 0.1f}, {PI / 2, 0.5f, 0.0f}};
  for (const auto& euler : cases) {
    const glm::mat3 basis = engine::basis_from_euler(euler);
    const glm::mat3 again = engine::basis_from_euler(engine::euler_from_basis(basis));
    for (int c = 0; c < 3; ++c) expect_vec(again[c], basis[c]);
  }
}

TEST(Rotation, TurningAppliesInTheParentsAxesAfterTheCurrentOrientation) {
  engine::Node node;
  node.rotation = {0, PI / 2, 0};  // faces -x
  node.rotate({1, 0, 0}, 0.5f);    // pitch about the parent's x, which is now the node's -z... axis
  // A turn about the parent's axes multiplies from the left; the other order would turn about the
  // node's own axes.
  const glm::mat3 expected = engine::basis_from_euler({0.5f, 0, 0}) * engine::basis_from_euler({0, PI / 2, 0});
  const glm::mat3 actual = engine::basis_from_euler(node.rotation);
  for (int c = 0; c < 3; ++c) expect_vec(actual[c], expected[c]);
}

TEST(Transforms, WorldTransformsAndPointsBetweenFrames) {
  engine::Scene scene;
  auto* ship = scene.root().add_child(std::make_shared<engine::Node>("ship"));
  ship->position = {10, 0, 0};
  ship->rotation = {0, PI / 2, 0};
  ship->scale = glm::vec3(2.0f);
  auto* gun = ship->add_child(std::make_shared<engine::Node>("Gun_L"));
  gun->position = {0, 0, -1};  // one unit ahead of the ship, locally

  expect_vec(gun->global_position(), {8, 0, 0});  // ahead is -x after the yaw, times scale 2
  expect_vec(gun->to_local({8, 0, 0}), {0, 0, 0});
  auto* other = scene.root().add_child(std::make_shared<engine::Node>("other"));
  other->position = {0, 5, 0};
  // The gun's origin is (8, 0, 0) in the world, and seen from a frame at (0, 5, 0) that is (8, -5,
  // 0).
  expect_vec(engine::Node::point_between(*gun, {0, 0, 0}, *other), {8, -5, 0});

  gun->set_global_position({10, 4, 0});
  // The offset from the ship is (0, 4, 0). The yaw leaves y alone and the ship's scale of 2 halves
  // it.
  expect_vec(gun->position, {0, 2, 0});
  const glm::mat4 world = gun->global_transform();
  gun->look_at({0, 0, 0});
  expect_vec(gun->global_position(), glm::vec3(world[3]));
  // Column 2 is the local z axis with the scale still in it, so it is normalized and negated to
  // get the facing. The target minus the gun is (-10, -4, 0).
  expect_vec(-glm::normalize(glm::vec3(gun->global_transform()[2])), glm::normalize(glm::vec3(-10, -4, 0)));
}

TEST(Transforms, SetBasisSplitsScaleFromRotation) {
  engine::Node node;
  // The cross product gives (0, 1, 0) and keeps the three axes right-handed, so the basis splits
  // into a pure rotation and positive scales.
  const glm::vec3 side(0, 0, 1), dir(1, 0, 0), third = glm::cross(side, dir);
  node.set_basis(glm::mat3(side * 2.0f, dir * 3.0f, third));
  expect_vec(node.scale, {2, 3, 1});
  const glm::mat3 basis = node.basis();
  expect_vec(basis[0], side * 2.0f);
  expect_vec(basis[1], dir * 3.0f);
}

}  // namespace
