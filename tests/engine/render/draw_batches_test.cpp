#include "engine/render/draw_batches.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "engine/mesh/primitives.h"

namespace {

using namespace engine;

std::shared_ptr<StandardMaterial> unshaded(bool billboard) {
  auto material = std::make_shared<StandardMaterial>();
  material->shading = Shading::Unshaded;
  if (billboard) material->billboard = BillboardMode::Enabled;
  return material;
}

DrawItem item_of(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, const glm::mat4& model) {
  DrawItem item;
  item.mesh = std::move(mesh);
  item.material = std::move(material);
  item.state = item.material->draw_state();
  item.model = model;
  const Aabb box = item.mesh->bounds().transformed(model);
  item.center = box.center();
  item.radius = glm::length(box.size) * 0.5f;
  return item;
}

struct PassedCase {
  std::string name;
  glm::vec3 passed_at;
  size_t batches;
};

// Two billboards of one look with an item of another between them in draw order: the second may
// join the first's batch, and so be drawn before the item between, only where none of the item's
// pixels can lie where it draws, else a tie in depth would show the other one. A billboard turns
// about its node's origin whatever the node's turn, so its box says little of where it draws:
// here the box lies along z, the quad is drawn along the view's x, from the origin out to 2 m.
TEST(DrawBatches, ABillboardIsDrawnEarlierOnlyClearOfWhereItCanDraw) {
  MeshBuilder builder;
  builder.set_normal({0, 0, 1});
  builder.add_triangle({0, -0.5f, 0}, {2, -0.5f, 0}, {2, 0.5f, 0})
      .add_triangle({0, -0.5f, 0}, {2, 0.5f, 0}, {0, 0.5f, 0});
  auto offset_quad = std::make_shared<Mesh>();
  builder.commit(*offset_quad);
  const auto billboard = unshaded(true);
  const glm::mat4 turned = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(0, 1, 0));

  const PassedCase cases[] = {
      {"between where the quad draws, outside its box", {1.8f, 0.0f, 0.0f}, 3},
      {"clear of it", {6.0f, 0.0f, 0.0f}, 2},
  };
  for (const PassedCase& test : cases) {
    const DrawItem first = item_of(offset_quad, billboard, glm::translate(glm::mat4(1.0f), {-10, 0, 0}));
    const DrawItem passed =
        item_of(make_box({.size = glm::vec3(0.2f)}), unshaded(false), glm::translate(glm::mat4(1.0f), test.passed_at));
    const DrawItem second = item_of(offset_quad, billboard, turned);
    DrawBatches batches;
    batches.begin_pass(3);
    for (const DrawItem* item : {&first, &passed, &second}) {
      Batch batch;
      batch.first = item;
      batches.add(batch);
    }
    EXPECT_EQ(batches.size(), test.batches) << test.name;
  }
}

}  // namespace
