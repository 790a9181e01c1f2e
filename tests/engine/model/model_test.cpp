/*
 * Writes small glTF files to a temporary folder, loads them as models and checks the node trees
 * that come out. One sound file, the fighter, is the base, and the damage tests change its
 * in-memory form just before it is written. Tests go through ModelCache by name, which depends on
 * the data root set by the fixture, or through Model::load with a path when the same file is
 * rewritten for each case. The checks cover hierarchy, transforms, materials, sharing, messages,
 * embedded pictures and bounds.
 */
#include "engine/model/model.h"

#include <gtest/gtest.h>
#include <tiny_gltf.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/app/paths.h"
#include "engine/render/texture.h"
#include "engine/scene/visual_nodes.h"
#include "tests/support/encoded_image.h"

namespace {

using namespace engine;

// Appends bytes to the model's one buffer (kept 4-byte aligned) under a new view; returns the view.
int add_view(tinygltf::Model& model, const void* bytes, size_t size) {
  // The model must already have its first buffer, since this takes a reference to it without
  // adding one.
  auto& buffer = model.buffers[0].data;
  const size_t offset = buffer.size();
  // Rounds the size up to a multiple of 4, so 5 bytes take 8 and 12 stay 12. The next view then
  // starts aligned, while byteLength below keeps the true size without the padding.
  buffer.resize(offset + (size + 3) / 4 * 4);
  std::memcpy(&buffer[offset], bytes, size);
  tinygltf::BufferView view;
  view.buffer = 0;
  view.byteOffset = offset;
  view.byteLength = size;
  model.bufferViews.push_back(view);
  return int(model.bufferViews.size() - 1);
}

// Appends values under a new view with an accessor of `count` elements; returns the accessor.
template <class T>
int add_accessor(tinygltf::Model& model, const std::vector<T>& values, int component_type, int type, size_t count) {
  // The count is in elements, not in numbers: twelve floats read as VEC3 make 4. It is passed in
  // separately because the type constant does not give it directly.
  tinygltf::Accessor accessor;
  accessor.bufferView = add_view(model, values.data(), values.size() * sizeof(T));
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
  // Four RGBA pixels, row by row: red, green, blue, white. The first byte, 255, is the one the
  // material test reads back.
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
  // Both primitives use the same three accessors and differ only in material, so damage to one
  // accessor hits both surfaces. That is why the damage cases expect 0 surfaces and not 1.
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
  // glTF stores a quaternion as x, y, z, w with the sine and cosine of half the angle: 0.7853982
  // is half of a quarter turn.
  hull.rotation = {0, std::sin(0.7853982), 0, std::cos(0.7853982)};  // a quarter turn about y
  hull.scale = {2, 2, 2};
  // Children are given by their index in model.nodes, so 1 is the socket placed second below.
  hull.children = {1};
  tinygltf::Node engine_socket;
  engine_socket.name = "Engine_L";
  engine_socket.translation = {-0.5, 0, 1.5};
  model.nodes = {hull, engine_socket};
  tinygltf::Scene scene;
  // Only the hull is a root of the scene; the socket is reached through it.
  scene.nodes = {0};
  model.scenes.push_back(scene);
  model.defaultScene = 0;

  // Runs once the model is complete, so the change can reach any part of it and nothing afterwards
  // overwrites it.
  if (damage) damage(model);
  tinygltf::TinyGLTF writer;
  // The flags embed images and buffers, leave out pretty printing and write the binary form, so
  // the .glb needs no files beside it. A failed ASSERT leaves only this function, not the test
  // that called it, and it requires the return type to be void.
  ASSERT_TRUE(writer.WriteGltfSceneToFile(&model, file.string(), true, true, false, true));
}

// Gives each test a fresh folder as the data root, with a sound file and a broken one under
// assets. The process id in the folder name keeps test processes running at the same time from
// deleting each other's files.
class Models : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("rovavedur_model_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_ / "assets");
    write_fighter(folder_ / "assets/fighter.glb");
    // The stream is a temporary, so the text is flushed and the file closed at the end of this
    // statement, before a test opens it.
    std::ofstream(folder_ / "assets/broken.glb") << "glTF but not really";
    // The old root has to be read before it is replaced, or TearDown would have nothing to go back
    // to.
    previous_ = data_root();
    set_data_root(folder_);
  }
  void TearDown() override {
    // The data root is global to the process, so it is put back for tests that run after this one.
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
  // The file's quaternion arrives as an angle in radians about y, here half of pi.
  EXPECT_NEAR(hull->rotation.y, 1.5707963f, 1e-4f);
  EXPECT_NEAR(hull->scale.x, 2.0f, 1e-5f);
  auto* socket = root->find_descendant("Engine_L");
  ASSERT_NE(socket, nullptr);
  // The socket must hang below the hull and not beside it, because its world position is built
  // from the hull's transform.
  EXPECT_EQ(socket->parent(), hull);
  // The socket's local (-0.5, 0, 1.5) is scaled by 2 and turned a quarter: -x -> +z, +z -> +x.
  const glm::vec3 world = socket->global_position();
  EXPECT_NEAR(world.x, 3.0f, 1e-4f);
  EXPECT_NEAR(world.y, 1.0f, 1e-4f);
  EXPECT_NEAR(world.z, 1.0f, 1e-4f);

  auto* mesh = hull->as<MeshInstanceNode>();
  ASSERT_NE(mesh, nullptr);
  ASSERT_EQ(mesh->surface_count(), 2u);
  // The material slots follow the order of the primitives in the file: plate first, fin second.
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
  // The colour factor is linear in the file and sRGB in the material, but alpha is not converted:
  // 0.214 becomes 0.5 while 0.5 stays 0.5.
  EXPECT_NEAR(fin->albedo_color.r, 0.5f, 0.01f);
  EXPECT_FLOAT_EQ(fin->albedo_color.a, 0.5f);
  // Normals were missing from the file and are made from the triangles.
  EXPECT_EQ(mesh->mesh->surface(0).normals.size(), 4u);
}

TEST_F(Models, InstancesAreSeparateTreesSharingMeshesAndMaterials) {
  ModelCache cache;
  const auto first = cache.get("fighter")->instantiate();
  const auto second = cache.get("fighter")->instantiate();
  // Compares the returned pointers: asking twice for one name gives the same model, not an equal
  // one loaded again.
  EXPECT_EQ(cache.get("fighter"), cache.get("fighter"));
  auto* a = first->find_child("HullModel")->as<MeshInstanceNode>();
  auto* b = second->find_child("HullModel")->as<MeshInstanceNode>();
  EXPECT_NE(a, b);
  // Instances hold the same mesh and material objects, so changing a material through one instance
  // shows on the other. Node state such as the position below is separate.
  EXPECT_EQ(a->mesh, b->mesh);
  EXPECT_EQ(a->active_material(0), b->active_material(0));
  a->position.x = 9;
  EXPECT_EQ(b->position.x, 0.0f);
}

TEST_F(Models, MissingOrBrokenFilesGiveEmptyModelsAndSaySo) {
  // In tinygltf -1 means no mesh. The file stays readable and keeps its nodes, which makes it
  // differ from a missing or broken one.
  write_fighter(folder_ / "assets/hollow.glb", [](tinygltf::Model& m) { m.nodes[0].mesh = -1; });
  const struct {
    const char* name;
    const char* told;
  } cases[] = {
      {"missing", "model missing: "},
      {"broken", "model unreadable: "},
      {"hollow", "model has nothing to draw: "},
  };
  ModelCache cache;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ::testing::internal::CaptureStderr();
    const auto model = cache.get(c.name);
    // The second call is made while stderr is still captured, so a repeated message would show up
    // in the text compared below.
    cache.get(c.name);  // told once, when loaded
    const std::string told = ::testing::internal::GetCapturedStderr();
    // The whole output is compared, not searched, so an extra line fails as well. For the first
    // case it is "rovavedur: model missing: " followed by the path ending in missing.glb.
    EXPECT_EQ(told, "rovavedur: " + std::string(c.told) + (folder_ / "assets" / c.name).string() + ".glb\n");
    // A failed load still gives a model that can be instantiated, so callers get a node without
    // checking for null first.
    ASSERT_NE(model, nullptr);
    const auto node = model->instantiate();
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(subtree_bounds(*node).is_empty());
    // The hollow model still has its hull and socket nodes, so it is not empty and its root has
    // children. The two checks below hold only for files that gave nothing.
    if (std::string(c.name) == "hollow") continue;
    EXPECT_TRUE(model->empty());
    EXPECT_EQ(node->child_count(), 0u);
  }
  ::testing::internal::CaptureStderr();
  // The sound file must load in silence, which shows that the messages above come from the faults
  // and not from loading as such.
  cache.get("fighter");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

// Damaged files load what is sound and drop the rest instead of reading out of bounds or looping.
TEST_F(Models, DamagedContentIsCutNotFollowed) {
  // Each case breaks one thing. An index of 200 points far past the 4 vertices, and the counts,
  // offsets, lengths and stride no longer fit the data behind them. The child cycle makes the
  // socket a parent of the hull, which harms the tree but no geometry, so both surfaces are still
  // expected.
  const struct {
    const char* name;
    std::function<void(tinygltf::Model&)> damage;
    size_t surfaces;
  } cases[] = {
      {"index_past_vertices", [](tinygltf::Model& m) { m.buffers[0].data[m.bufferViews[2].byteOffset] = 200; }, 0},
      {"accessor_past_buffer", [](tinygltf::Model& m) { m.accessors[0].count = 4000; }, 0},
      {"child_cycle", [](tinygltf::Model& m) { m.nodes[1].children = {0}; }, 2},
      {"count_past_any_memory", [](tinygltf::Model& m) { m.accessors[0].count = size_t(1) << 60; }, 0},
      {"index_count_past_any_memory", [](tinygltf::Model& m) { m.accessors[2].count = size_t(1) << 60; }, 0},
      {"offset_past_view", [](tinygltf::Model& m) { m.accessors[0].byteOffset = m.bufferViews[0].byteLength; }, 0},
      {"view_past_buffer", [](tinygltf::Model& m) { m.bufferViews[0].byteLength = 1u << 20; }, 0},
      {"stride_shorter_than_element", [](tinygltf::Model& m) { m.bufferViews[0].byteStride = 4; }, 0},
      {"nan_position",
       [](tinygltf::Model& m) {
         // The coordinate is -1.0f, stored low byte first as 00 00 80 bf. Replacing the upper two
         // bytes gives 7fc00000.
         m.buffers[0].data[2] = 0xc0;  // the first coordinate becomes a quiet NaN
         m.buffers[0].data[3] = 0x7f;
       },
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    write_fighter(folder_ / "assets/damaged.glb", c.damage);
    // Loads by path and not through a cache, because the same file name is rewritten for every
    // case and a cached model would hide the new contents.
    const auto model = Model::load(folder_ / "assets/damaged.glb");
    // Bad geometry costs only the surfaces. The nodes must remain, which the lookups of hull and
    // socket below confirm.
    ASSERT_FALSE(model->empty());
    const auto root = model->instantiate();
    auto* hull = root->find_descendant("HullModel");
    ASSERT_NE(hull, nullptr);
    EXPECT_EQ(hull->as<MeshInstanceNode>()->surface_count(), c.surfaces);
    EXPECT_NE(root->find_descendant("Engine_L"), nullptr);
  }
  // Indices that are no whole vertex number, in a type indices may not have; the mesh has no
  // normals, so bad indices would be followed when normals are made.
  for (const float bad : {-1.0f, std::nanf(""), 1e30f, 4294967296.0f}) {
    SCOPED_TRACE(bad);
    write_fighter(folder_ / "assets/damaged.glb", [&](tinygltf::Model& m) {
      // Six entries as in the sound index list, with only the third one bad, so the count still
      // makes two whole triangles and cannot be the reason for dropping the surface.
      const int floats = add_accessor(m, std::vector<float>{0, 1, bad, 0, 2, 3}, TINYGLTF_COMPONENT_TYPE_FLOAT,
                                      TINYGLTF_TYPE_SCALAR, 6);
      for (auto& primitive : m.meshes[0].primitives) primitive.indices = floats;
    });
    const auto root = Model::load(folder_ / "assets/damaged.glb")->instantiate();
    const auto* hull = root->find_descendant("HullModel");
    ASSERT_NE(hull, nullptr);
    EXPECT_EQ(hull->as<MeshInstanceNode>()->surface_count(), 0u);
  }
}

// A picture stored in the file's buffer is used only when it is a PNG or JPEG lying inside the
// buffer; anything else leaves the material untextured and the rest of the model whole.
TEST_F(Models, EmbeddedPicturesMustBePngOrJpegInsideTheBuffer) {
  // Four pixels of three bytes each. The 6 passed to the PNG writer below is the length of one
  // row, 2 x 3 bytes.
  const uint8_t rgb[12] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 9, 9, 9};
  const std::vector<uint8_t> png =
      encoded([&](stbi_write_func* f, void* c) { stbi_write_png_to_func(f, c, 2, 2, 3, rgb, 6); });
  const std::vector<uint8_t> jpeg =
      encoded([&](stbi_write_func* f, void* c) { stbi_write_jpg_to_func(f, c, 2, 2, 3, rgb, 90); });
  const std::vector<uint8_t> bmp =
      encoded([&](stbi_write_func* f, void* c) { stbi_write_bmp_to_func(f, c, 2, 2, 3, rgb); });
  // The header declares a 2 x 2 grey picture with a maximum of 65535, which means two bytes per
  // sample, so 4 pixels need the 8 bytes that follow.
  const std::string pnm16 = std::string("P5\n2 2\n65535\n") + std::string(8, '\x7f');
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
    size_t claimed_length;  // 0: the bytes' own length
    bool textured;
  } cases[] = {
      {"png", png, 0, true},
      {"jpeg", jpeg, 0, true},
      {"bmp", bmp, 0, false},
      {"16-bit pnm", std::vector<uint8_t>(pnm16.begin(), pnm16.end()), 0, false},
      {"png in a view past the buffer", png, 1u << 20, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    write_fighter(folder_ / "assets/pictured.glb", [&](tinygltf::Model& m) {
      tinygltf::Image& image = m.images[0];
      // Starts from a blank image to drop the size and pixels set by write_fighter, leaving the
      // buffer view as the picture's only source.
      image = tinygltf::Image();
      // The reference to the image stays valid here, because add_view grows the buffer and the
      // list of views but not the list of images.
      image.bufferView = add_view(m, c.bytes.data(), c.bytes.size());
      // Every case claims to be a PNG, yet the JPEG must load and the bitmap must not. The
      // decision therefore has to come from the bytes and not from this label.
      image.mimeType = "image/png";
      // 1 << 20 is 1048576 bytes, far more than the small buffer holds. The PNG itself is intact,
      // so only the length can cause the refusal.
      if (c.claimed_length) m.bufferViews[size_t(image.bufferView)].byteLength = c.claimed_length;
    });
    const auto root = Model::load(folder_ / "assets/pictured.glb")->instantiate();
    auto* hull = root->find_descendant("HullModel")->as<MeshInstanceNode>();
    ASSERT_NE(hull, nullptr);
    // A refused picture must not cost any geometry: both surfaces are there in every case.
    ASSERT_EQ(hull->surface_count(), 2u);
    const auto plate = std::dynamic_pointer_cast<StandardMaterial>(hull->active_material(0));
    EXPECT_EQ(plate->albedo_texture != nullptr, c.textured);
    if (c.textured) {
      EXPECT_EQ(plate->albedo_texture->width(), 2);
    }
  }
}

TEST_F(Models, BoundsCoverEveryMeshAndIgnoreEmptyNodes) {
  // The cache is a temporary that is gone after this statement, so the tree is measured without
  // it.
  const auto root = ModelCache().get("fighter")->instantiate();
  // The 2 x 1 x 4 box scaled by 2 and turned a quarter about y is 8 x 2 x 4, lifted by 1.
  const Aabb box = subtree_bounds(*root);
  EXPECT_NEAR(box.size.x, 8.0f, 1e-4f);
  EXPECT_NEAR(box.size.y, 2.0f, 1e-4f);
  EXPECT_NEAR(box.size.z, 4.0f, 1e-4f);
  EXPECT_NEAR(box.center().y, 1.0f, 1e-4f);
  // With a parent transform the box moves along.
  glm::mat4 lift(1.0f);
  // The last column of a glm matrix holds the translation, so this lifts everything by 10 and the
  // centre goes from 1 to 11.
  lift[3] = {0, 10, 0, 1};
  EXPECT_NEAR(subtree_bounds(*root, lift).center().y, 11.0f, 1e-4f);
}

}  // namespace
