/*
 * Exercises the node tree and what hangs on it: lookup, reparenting, removal, groups, handles,
 * frame callbacks, materials, the camera and the environment search. Nodes enter the tree as
 * shared pointers, and add_child hands back a raw pointer that the tests use for identity checks.
 * Such a pointer says nothing about lifetime, so the freeing tests watch through Handle instead.
 * Delayed frees and frame callbacks run inside Scene::advance, while free_now, detach and reparent
 * show their effect at once.
 */
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/mesh/primitives.h"

namespace {

using engine::Handle;
using engine::Node;

std::shared_ptr<Node> named(const std::string& name) { return std::make_shared<Node>(name); }

TEST(Tree, FindsChildrenAndDescendantsByName) {
  engine::Scene scene;
  auto* a = scene.root().add_child(named("A"));
  auto* b = a->add_child(named("B"));
  auto* deep = b->add_child(named("Core"));
  scene.root().add_child(named("Core"));  // a later sibling of A with the same name
  EXPECT_EQ(scene.root().find_child("A"), a);
  // B sits one level further down, and find_child looks at direct children only.
  EXPECT_EQ(scene.root().find_child("B"), nullptr);
  EXPECT_EQ(scene.root().find_descendant("Core"), deep) << "depth first: A's subtree comes first";
  EXPECT_EQ(scene.root().find_descendant("missing"), nullptr);
}

TEST(Tree, ReparentKeepsTheLocalTransformAndRefusesCycles) {
  engine::Scene scene;
  auto* first = scene.root().add_child(named("first"));
  auto* second = scene.root().add_child(named("second"));
  second->position = {5, 0, 0};
  auto* item = first->add_child(named("item"));
  item->position = {1, 2, 3};
  item->reparent(*second);
  EXPECT_EQ(item->parent(), second);
  EXPECT_EQ(first->child_count(), 0u);
  EXPECT_EQ(item->position, glm::vec3(1, 2, 3));
  EXPECT_EQ(item->global_position(), glm::vec3(6, 2, 3));
  // The item is already a child of second, so the call is refused and second stays under the root
  // with its parent unchanged.
  second->reparent(*item);  // would make a cycle
  EXPECT_EQ(second->parent(), &scene.root());
}

// Goes through children() rather than child(i), so a removed slot that leaked into iteration would
// show up here.
std::string child_names(const Node& parent) {
  std::string names;
  for (const auto& child : parent.children()) names += child->name;
  return names;
}

// Removal leaves a slot that is closed up later: every reader must see the survivors in their
// order, and a node moved by the closing must still be removable from its new slot.
TEST(Tree, RemovingChildrenKeepsTheOrderOfTheRest) {
  engine::Scene scene;
  Node& root = scene.root();
  std::vector<Node*> nodes;
  // These raw pointers do not keep the nodes alive. An entry may be used only until its node is
  // freed, which is why B and D are not touched again below.
  for (const char* name : {"A", "B", "C", "D", "E", "F"}) nodes.push_back(root.add_child(named(name)));
  auto* elsewhere = root.add_child(named("X"));
  nodes[1]->free_now();                 // B, from the middle
  nodes[3]->free_now();                 // D
  // Seven children were added and two freed, so the count has to leave out the two empty slots.
  EXPECT_EQ(root.child_count(), 5u) << "counted before the list is closed up";
  nodes[0]->reparent(*elsewhere);       // A, the first
  // The returned pointer becomes F's owner while it is outside the tree, which lets the same node
  // be added again further down.
  std::shared_ptr<Node> f = nodes[5]->detach();
  EXPECT_EQ(f->parent(), nullptr);
  // A, B and D stood before or around C; index 0 must now mean the first survivor, not the first
  // slot.
  EXPECT_EQ(root.child(0), nodes[2]);
  EXPECT_EQ(child_names(root), "CEX");
  root.add_child(named("G"));
  nodes[4]->free_now();                 // E, moved to slot 1 when the list was closed up
  EXPECT_EQ(root.find_child("E"), nullptr);
  root.add_child(f);
  EXPECT_EQ(child_names(root), "CXGF");
  EXPECT_EQ(root.child_count(), 4u);
  EXPECT_EQ(child_names(*elsewhere), "A");
  EXPECT_EQ(nodes[0]->parent(), elsewhere);
}

TEST(Tree, VisibilityIsInherited) {
  engine::Scene scene;
  auto* parent = scene.root().add_child(named("parent"));
  auto* child = parent->add_child(named("child"));
  parent->visible = false;
  EXPECT_TRUE(child->visible);
  EXPECT_FALSE(child->is_visible_in_tree());
}

TEST(Nodes, IdsAreUniqueAndMetadataIsTyped) {
  Node a, b;
  EXPECT_NE(a.id(), b.id());
  a.set_meta("skip_hit_overlay", true);
  a.set_meta("hp", int64_t(40));
  EXPECT_TRUE(a.meta<bool>("skip_hit_overlay"));
  EXPECT_EQ(a.meta<int64_t>("hp"), 40);
  EXPECT_EQ(a.meta<double>("hp", -1.0), -1.0) << "a value of another type reads as the fallback";
  EXPECT_FALSE(b.meta<bool>("skip_hit_overlay"));
}

TEST(Groups, ListMembersAnywhereInTheTree) {
  engine::Scene scene;
  auto* a = scene.root().add_child(named("a"));
  auto* b = a->add_child(named("b"));
  scene.root().add_child(named("c"));
  a->add_to_group("vfx_spark");
  b->add_to_group("vfx_spark");
  // Comparing whole vectors makes the order part of the check: a parent comes before its child.
  EXPECT_EQ(engine::group_members(scene.root(), "vfx_spark"), (std::vector<Node*>{a, b}));
  b->remove_from_group("vfx_spark");
  EXPECT_EQ(engine::group_members(scene.root(), "vfx_spark").size(), 1u);
  // The member b has already left the group, so freeing a has to take the last entry out.
  a->free_now();
  EXPECT_TRUE(engine::group_members(scene.root(), "vfx_spark").empty());
}

TEST(Freeing, HandlesDieWithTheSubtreeNowOrAfterTheDelay) {
  engine::Scene scene;
  auto* burst = scene.root().add_child(named("burst"));
  Handle<Node> burst_handle(burst);
  Handle<Node> child_handle(burst->add_child(named("flare")));
  burst->free_after(0.5);
  scene.advance(0.3);
  EXPECT_TRUE(burst_handle.alive());
  // The two steps add up to 0.6 s, past the 0.5 s delay; after the first one, at 0.3 s, the node
  // had to be alive still.
  scene.advance(0.3);
  EXPECT_FALSE(burst_handle.alive());
  EXPECT_FALSE(child_handle.alive());
  EXPECT_EQ(scene.root().child_count(), 0u);

  auto kept = named("kept elsewhere");
  Handle<Node> kept_handle(kept);
  // The test keeps its own shared pointer, so the object outlives free_now and the handle cannot
  // be relying on the reference count alone.
  scene.root().add_child(kept);
  kept->free_now();
  EXPECT_FALSE(kept_handle.alive()) << "freed even while another owner holds it";
  EXPECT_FALSE(Handle<Node>().alive());
}

// A self-timed effect frees itself from its own frame callback; siblings are still advanced.
struct SelfTimed : Node {
  explicit SelfTimed(double life) : life(life) {}
  double life, age = 0.0;
  void on_frame(double frame_delta) override {
    age += frame_delta;
    // Freeing comes last in the callback because the tree may hold the only owning pointer, and no
    // member may be read once that is gone.
    if (age >= life) free_now();
  }
};

TEST(Freeing, NodesCanFreeThemselvesDuringTheFrameWalk) {
  engine::Scene scene;
  // The nodes are created inside the call, so the test holds handles and no owning pointers.
  Handle<SelfTimed> quick(scene.root().add_child(std::make_shared<SelfTimed>(0.1)));
  Handle<SelfTimed> slow(scene.root().add_child(std::make_shared<SelfTimed>(1.0)));
  scene.advance(0.2);
  EXPECT_FALSE(quick.alive());
  // Fatal on failure, since the next line reads through the handle.
  ASSERT_TRUE(slow.alive());
  EXPECT_DOUBLE_EQ(slow->age, 0.2);
}

TEST(MeshInstance, MaterialInEffectPerSurface) {
  auto mesh = engine::make_box();
  engine::MeshBuilder second;
  // Committing to the existing box mesh appends a second surface, index 1, which has no material
  // of its own.
  second.add_triangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0}).commit(*mesh);
  auto own = std::make_shared<engine::StandardMaterial>();
  mesh->set_surface_material(0, own);
  auto surface = std::make_shared<engine::StandardMaterial>();
  auto whole = std::make_shared<engine::StandardMaterial>();

  engine::MeshInstanceNode node("hull", mesh);
  EXPECT_EQ(node.active_material(0), own);
  EXPECT_EQ(node.active_material(1), nullptr);
  // The order of precedence, built up step by step: the node-wide override, then the override for
  // one surface, then the material stored in the mesh, then null.
  node.set_surface_override(1, surface);
  EXPECT_EQ(node.active_material(0), own);
  EXPECT_EQ(node.active_material(1), surface);
  node.material_override = whole;
  EXPECT_EQ(node.active_material(0), whole);
  EXPECT_EQ(node.active_material(1), whole);
  // The mesh has no surface 7. The node-wide override answers before the surface index matters.
  EXPECT_EQ(node.active_material(7), whole);
}

TEST(Camera, ProjectsToWindowPixelsAndTellsBehindWithNoWindow) {
  engine::Scene scene;
  auto* camera = scene.root().add_child(std::make_shared<engine::CameraNode>("MainCamera"));
  camera->position = {0, 19.5f, 32};
  camera->look_at({0, -1, -14});
  camera->fov_degrees = 38;
  const glm::vec2 viewport(1440, 900);
  // The point the camera looks at must land in the middle of the viewport: 1440 / 2 = 720 and 900
  // / 2 = 450.
  const glm::vec2 centre = camera->unproject_position({0, -1, -14}, viewport);
  EXPECT_NEAR(centre.x, 720, 0.01);
  EXPECT_NEAR(centre.y, 450, 0.01);
  const glm::vec2 right = camera->unproject_position({5, -1, -14}, viewport);
  EXPECT_GT(right.x, 720);
  const glm::vec2 above = camera->unproject_position({0, 3, -14}, viewport);
  EXPECT_LT(above.y, 450) << "window y grows downward";
  EXPECT_FALSE(camera->is_position_behind({0, 0, 0}));
  // The camera stands at z = 32 and looks towards -z, so a point at z = 60 is at its back.
  EXPECT_TRUE(camera->is_position_behind({0, 25, 60}));
}

TEST(Environment, FirstVisibleEnvironmentIsFound) {
  engine::Scene scene;
  auto* hidden = scene.root().add_child(std::make_shared<engine::EnvironmentNode>("old"));
  hidden->visible = false;
  auto* used = scene.root().add_child(std::make_shared<engine::EnvironmentNode>("SpaceEnvironment"));
  // The hidden node comes first in the tree, so a search that ignored visibility would return it.
  EXPECT_EQ(engine::find_first_of_kind<engine::EnvironmentNode>(scene.root()), used);
  EXPECT_EQ(used->environment, nullptr);
}

}  // namespace
