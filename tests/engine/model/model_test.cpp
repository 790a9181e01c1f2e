#include "engine/model/model.h"

#include <gtest/gtest.h>
#include <tiny_gltf.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/app/paths.h"
#include "engine/render/texture.h"
#include "engine/scene/visual_nodes.h"

namespace {

using namespace engine;

// Appends values to the model's one buffer (kept 4-byte aligned) with a view and an accessor of
// `count` elements; returns the accessor.
template <class T>
int add_accessor(tinygltf::Model& model, const std::vector<T>& values, int component_type, int type, size_t count) {
  auto& buffer = model.buffers[0].data;
  const size_t offset = buffer.size(), bytes = values.size() * sizeof(T);
  buffer.resize(offset + (bytes + 3) / 4 * 4);
  std::memcpy(&buffer[offset], values.data(), bytes);
  tinygltf::BufferView view;
  view.buffer = 0;
  view.byteOffset = offset;
  view.byteLength = bytes;
  model.bufferViews.push_back(view);
  tinygltf::Accessor accessor;
  accessor.bufferView = int(model.bufferViews.size() - 1);
  accessor.componentType = component_type;
  accessor.type = type;
  accessor.count = count;
  model.accessors.push_back(accessor);
  return int(model.accessors.size() - 1);
}

// A small fighter: "HullModel" (moved, turned a quarter about y, scaled) showing a mesh of two
// primitives (a textured emissive plate, a blended fin), with a child socket "Engine_L".
void write_fighter(const std::filesystem::path& file, const std::function<void(tinygltf::Model&)>& damage = {}) {
  tinygltf::Model model;
  model.asset.version = "2.0";
  model.buffers.resize(1);
  // A box 2 x 1 x 4 as two triangles' worth of corners is enough for bounds.
  const int positions = add_accessor(model, std::vector<float>{-1, -0.5f, -2, 1, -0.5f, -2, 1, 0.5f, 2, -1, 0.5f, 2},
                                     TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, 4);
  model.accessors[size_t(positions)].minValues = {-1, -0.5, -2};  // glTF wants bounds on positions
  model.accessors[size_t(positions)].maxValues = {1, 0.5, 2};
  const int uvs = add_accessor(model, std::vector<float>{0, 0, 1, 0, 1, 1, 0, 1}, TINYGLTF_COMPONENT_TYPE_FLOAT,
                               TINYGLTF_TYPE_VEC2, 4);
  const int indices = add_accessor(model, std::vector<uint16_t>{0, 1, 2, 0, 2, 3},
                                   TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_SCALAR, 6);

  tinygltf::Image image;
  image.width = 2;
  image.height = 2;
  image.component = 4;
  image.bits = 8;
  image.pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
  image.mimeType = "image/png";
  image.image = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
  model.images.push_back(image);
  tinygltf::Texture texture;
  texture.source = 0;
  model.textures.push_back(texture);

  tinygltf::Material plate;
  plate.name = "ion_glow_plate";
  plate.pbrMetallicRoughness.baseColorFactor = {1.0, 1.0, 1.0, 1.0};
  plate.pbrMetallicRoughness.baseColorTexture.index = 0;
  plate.pbrMetallicRoughness.metallicFactor = 0.8;
  plate.pbrMetallicRoughness.roughnessFactor = 0.3;
  plate.emissiveFactor = {0.0, 0.5, 1.0};
  tinygltf::Material fin;
  fin.name = "canopy_glass";
  fin.alphaMode = "BLEND";
  fin.doubleSided = true;
  fin.pbrMetallicRoughness.baseColorFactor = {0.214, 0.214, 0.214, 0.5};  // linear 0.214 is sRGB 0.5
  model.materials = {plate, fin};

  tinygltf::Mesh mesh;
  for (int material = 0; material < 2; ++material) {
    tinygltf::Primitive primitive;
    primitive.attributes["POSITION"] = positions;
    primitive.attributes["TEXCOORD_0"] = uvs;
    primitive.indices = indices;
    primitive.material = material;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    mesh.primitives.push_back(primitive);
  }
  model.meshes.push_back(mesh);

  tinygltf::Node hull;
  hull.name = "HullModel";
  hull.mesh = 0;
  hull.translation = {0, 1, 0};
  hull.rotation = {0, std::sin(0.7853982), 0, std::cos(0.7853982)};  // a quarter turn about y
  hull.scale = {2, 2, 2};
  hull.children = {1};
  tinygltf::Node engine_socket;
  engine_socket.name = "Engine_L";
  engine_socket.translation = {-0.5, 0, 1.5};
  model.nodes = {hull, engine_socket};
  tinygltf::Scene scene;
  scene.nodes = {0};
  model.scenes.push_back(scene);
  model.defaultScene = 0;

  if (damage) damage(model);
  tinygltf::TinyGLTF writer;
  ASSERT_TRUE(writer.WriteGltfSceneToFile(&model, file.string(), true, true, false, true));
}

class Models : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("rovavedur_model_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_ / "assets");
    write_fighter(folder_ / "assets/fighter.glb");
    std::ofstream(folder_ / "assets/broken.glb") << "glTF but not really";
    previous_ = data_root();
    set_data_root(folder_);
  }
  void TearDown() override {
    set_data_root(previous_);
    std::filesystem::remove_all(folder_);
  }
  std::filesystem::path folder_, previous_;
};

TEST_F(Models, KeepNamesHierarchyTransformsSurfacesAndMaterials) {
  ModelCache cache;
  const auto model = cache.get("fighter");
  ASSERT_FALSE(model->empty());
  const auto root = model->instantiate();
  EXPECT_EQ(root->name, "fighter");
  auto* hull = root->find_child("HullModel");
  ASSERT_NE(hull, nullptr);
  EXPECT_EQ(hull->position, glm::vec3(0, 1, 0));
  EXPECT_NEAR(hull->rotation.y, 1.5707963f, 1e-4f);
  EXPECT_NEAR(hull->scale.x, 2.0f, 1e-5f);
  auto* socket = root->find_descendant("Engine_L");
  ASSERT_NE(socket, nullptr);
  EXPECT_EQ(socket->parent(), hull);
  // The socket's local (-0.5, 0, 1.5) is scaled by 2 and turned a quarter: -x -> +z, +z -> +x.
  const glm::vec3 world = socket->global_position();
  EXPECT_NEAR(world.x, 3.0f, 1e-4f);
  EXPECT_NEAR(world.y, 1.0f, 1e-4f);
  EXPECT_NEAR(world.z, 1.0f, 1e-4f);

  auto* mesh = hull->as<MeshInstanceNode>();
  ASSERT_NE(mesh, nullptr);
  ASSERT_EQ(mesh->surface_count(), 2u);
  auto plate = std::dynamic_pointer_cast<StandardMaterial>(mesh->active_material(0));
  auto fin = std::dynamic_pointer_cast<StandardMaterial>(mesh->active_material(1));
  ASSERT_TRUE(plate && fin);
  EXPECT_EQ(plate->name, "ion_glow_plate");
  EXPECT_FLOAT_EQ(plate->metallic, 0.8f);
  EXPECT_FLOAT_EQ(plate->roughness, 0.3f);
  EXPECT_TRUE(plate->emission_enabled);
  ASSERT_NE(plate->albedo_texture, nullptr);
  EXPECT_EQ(plate->albedo_texture->width(), 2);
  EXPECT_EQ(plate->albedo_texture->pixels()[0], 255);
  EXPECT_EQ(fin->name, "canopy_glass");
  EXPECT_EQ(fin->transparency, Transparency::Alpha);
  EXPECT_EQ(fin->cull_mode, CullMode::Disabled);
  EXPECT_NEAR(fin->albedo_color.r, 0.5f, 0.01f);
  EXPECT_FLOAT_EQ(fin->albedo_color.a, 0.5f);
  // Normals were missing from the file and are made from the triangles.
  EXPECT_EQ(mesh->mesh->surface(0).normals.size(), 4u);
}

TEST_F(Models, InstancesAreSeparateTreesSharingMeshesAndMaterials) {
  ModelCache cache;
  const auto first = cache.get("fighter")->instantiate();
  const auto second = cache.get("fighter")->instantiate();
  EXPECT_EQ(cache.get("fighter"), cache.get("fighter"));
  auto* a = first->find_child("HullModel")->as<MeshInstanceNode>();
  auto* b = second->find_child("HullModel")->as<MeshInstanceNode>();
  EXPECT_NE(a, b);
  EXPECT_EQ(a->mesh, b->mesh);
  EXPECT_EQ(a->active_material(0), b->active_material(0));
  a->position.x = 9;
  EXPECT_EQ(b->position.x, 0.0f);
}

TEST_F(Models, MissingOrBrokenFilesGiveEmptyModels) {
  ModelCache cache;
  for (const char* name : {"missing", "broken"}) {
    SCOPED_TRACE(name);
    const auto model = cache.get(name);
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->empty());
    const auto node = model->instantiate();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->child_count(), 0u);
    EXPECT_TRUE(subtree_bounds(*node).is_empty());
  }
}

// Damaged files load what is sound and drop the rest instead of reading out of bounds or looping.
TEST_F(Models, DamagedContentIsCutNotFollowed) {
  const struct {
    const char* name;
    std::function<void(tinygltf::Model&)> damage;
    size_t surfaces;
  } cases[] = {
      {"index_past_vertices", [](tinygltf::Model& m) { m.buffers[0].data[m.bufferViews[2].byteOffset] = 200; }, 0},
      {"accessor_past_buffer", [](tinygltf::Model& m) { m.accessors[0].count = 4000; }, 0},
      {"child_cycle", [](tinygltf::Model& m) { m.nodes[1].children = {0}; }, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    write_fighter(folder_ / "assets/damaged.glb", c.damage);
    const auto model = Model::load(folder_ / "assets/damaged.glb");
    ASSERT_FALSE(model->empty());
    const auto root = model->instantiate();
    auto* hull = root->find_descendant("HullModel");
    ASSERT_NE(hull, nullptr);
    EXPECT_EQ(hull->as<MeshInstanceNode>()->surface_count(), c.surfaces);
    EXPECT_NE(root->find_descendant("Engine_L"), nullptr);
  }
}

TEST_F(Models, BoundsCoverEveryMeshAndIgnoreEmptyNodes) {
  const auto root = ModelCache().get("fighter")->instantiate();
  // The 2 x 1 x 4 box scaled by 2 and turned a quarter about y is 8 x 2 x 4, lifted by 1.
  const Aabb box = subtree_bounds(*root);
  EXPECT_NEAR(box.size.x, 8.0f, 1e-4f);
  EXPECT_NEAR(box.size.y, 2.0f, 1e-4f);
  EXPECT_NEAR(box.size.z, 4.0f, 1e-4f);
  EXPECT_NEAR(box.center().y, 1.0f, 1e-4f);
  // With a parent transform the box moves along.
  glm::mat4 lift(1.0f);
  lift[3] = {0, 10, 0, 1};
  EXPECT_NEAR(subtree_bounds(*root, lift).center().y, 11.0f, 1e-4f);
}

}  // namespace
