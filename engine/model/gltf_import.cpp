#include "engine/model/gltf_import.h"

#include <tiny_gltf.h>

#include <cmath>
#include <cstring>

#include "engine/mesh/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"
#include "engine/scene/visual_nodes.h"

namespace engine {
namespace {

// glTF factors are linear; our materials hold colours as authored (sRGB), like the textures.
glm::vec3 linear_to_srgb(glm::vec3 c) { return glm::pow(glm::max(c, glm::vec3(0.0f)), glm::vec3(1.0f / 2.2f)); }

struct Importer {
  const tinygltf::Model& gltf;
  std::vector<std::shared_ptr<Texture>> textures;  // per glTF texture, made on first use
  std::vector<std::shared_ptr<StandardMaterial>> materials;
  std::vector<std::shared_ptr<Mesh>> meshes;
  std::vector<bool> on_path;  // nodes being built above the current one: a cycle is refused
  size_t budget = 0;          // nodes left to build; a node listed as a child many times is copied each time

  // Reads accessor element `index` as up to four floats; normalised integers map to 0..1.
  bool read(const tinygltf::Accessor& accessor, size_t index, float* out, int wanted) const {
    if (accessor.bufferView < 0 || size_t(accessor.bufferView) >= gltf.bufferViews.size()) return false;
    const auto& view = gltf.bufferViews[size_t(accessor.bufferView)];
    if (view.buffer < 0 || size_t(view.buffer) >= gltf.buffers.size()) return false;
    const auto& data = gltf.buffers[size_t(view.buffer)].data;
    const int components = tinygltf::GetNumComponentsInType(uint32_t(accessor.type));
    const int size = tinygltf::GetComponentSizeInBytes(uint32_t(accessor.componentType));
    if (components <= 0 || size <= 0) return false;
    const size_t stride = view.byteStride ? view.byteStride : size_t(components * size);
    const size_t at = view.byteOffset + accessor.byteOffset + index * stride;
    if (at + size_t(components * size) > data.size() ||
        at + size_t(components * size) > view.byteOffset + view.byteLength)
      return false;
    for (int c = 0; c < std::min(components, wanted); ++c) {
      const unsigned char* p = &data[at + size_t(c * size)];
      float value = 0.0f;
      switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: std::memcpy(&value, p, 4); break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: value = accessor.normalized ? *p / 255.0f : *p; break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
          uint16_t v;
          std::memcpy(&v, p, 2);
          value = accessor.normalized ? v / 65535.0f : v;
          break;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
          uint32_t v;
          std::memcpy(&v, p, 4);
          value = float(v);
          break;
        }
        default: return false;
      }
      out[c] = value;
    }
    return true;
  }

  const tinygltf::Accessor* accessor_of(const tinygltf::Primitive& primitive, const std::string& attribute) const {
    const auto found = primitive.attributes.find(attribute);
    if (found == primitive.attributes.end() || found->second < 0 || size_t(found->second) >= gltf.accessors.size())
      return nullptr;
    return &gltf.accessors[size_t(found->second)];
  }

  std::shared_ptr<Texture> texture(int index) {
    if (index < 0 || size_t(index) >= gltf.textures.size()) return nullptr;
    if (textures.empty()) textures.resize(gltf.textures.size());
    auto& slot = textures[size_t(index)];
    if (slot) return slot;
    const int source = gltf.textures[size_t(index)].source;
    if (source < 0 || size_t(source) >= gltf.images.size()) return nullptr;
    const auto& image = gltf.images[size_t(source)];
    if (image.bits != 8 || image.width <= 0 || image.height <= 0) return nullptr;
    const size_t pixels = size_t(image.width) * size_t(image.height);
    if (image.component <= 0 || image.image.size() < pixels * size_t(image.component)) return nullptr;
    std::vector<uint8_t> rgba(pixels * 4, 255);
    for (size_t i = 0; i < pixels; ++i)
      for (int c = 0; c < std::min(image.component, 4); ++c)
        rgba[i * 4 + size_t(c)] = image.image[i * size_t(image.component) + size_t(c)];
    if (image.component < 3)  // grey (and alpha): spread the grey over RGB
      for (size_t i = 0; i < pixels; ++i) rgba[i * 4 + 1] = rgba[i * 4 + 2] = rgba[i * 4];
    if (image.component == 2)
      for (size_t i = 0; i < pixels; ++i) rgba[i * 4 + 3] = image.image[i * 2 + 1];
    slot = Texture::from_pixels(image.width, image.height, std::move(rgba));
    return slot;
  }

  std::shared_ptr<StandardMaterial> material(int index) {
    if (index < 0 || size_t(index) >= gltf.materials.size()) return nullptr;
    if (materials.empty()) materials.resize(gltf.materials.size());
    auto& slot = materials[size_t(index)];
    if (slot) return slot;
    const auto& source = gltf.materials[size_t(index)];
    auto out = std::make_shared<StandardMaterial>();
    out->name = source.name;
    const auto& pbr = source.pbrMetallicRoughness;
    if (pbr.baseColorFactor.size() == 4) {
      const glm::vec3 color(pbr.baseColorFactor[0], pbr.baseColorFactor[1], pbr.baseColorFactor[2]);
      out->albedo_color = glm::vec4(linear_to_srgb(color), float(pbr.baseColorFactor[3]));
    }
    out->albedo_texture = texture(pbr.baseColorTexture.index);
    out->metallic = float(pbr.metallicFactor);
    out->roughness = float(pbr.roughnessFactor);
    out->metallic_texture = out->roughness_texture = texture(pbr.metallicRoughnessTexture.index);
    if (source.emissiveFactor.size() == 3) {
      const glm::vec3 emission(source.emissiveFactor[0], source.emissiveFactor[1], source.emissiveFactor[2]);
      out->emission_enabled = glm::length(emission) > 0.0f;
      out->emission = linear_to_srgb(emission);
    }
    if (const auto strength = source.extensions.find("KHR_materials_emissive_strength");
        strength != source.extensions.end() && strength->second.Has("emissiveStrength"))
      out->emission_energy = float(strength->second.Get("emissiveStrength").GetNumberAsDouble());
    if (source.alphaMode == "BLEND") out->transparency = Transparency::Alpha;
    if (source.alphaMode == "MASK") {
      out->transparency = Transparency::AlphaScissor;
      out->alpha_scissor_threshold = float(source.alphaCutoff);
    }
    if (source.doubleSided) out->cull_mode = CullMode::Disabled;
    slot = out;
    return slot;
  }

  bool add_primitive(const tinygltf::Primitive& primitive, Mesh& mesh) {
    const bool lines = primitive.mode == TINYGLTF_MODE_LINE;
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES && !lines) return false;
    const tinygltf::Accessor* positions = accessor_of(primitive, "POSITION");
    if (!positions) return false;
    Surface surface;
    surface.primitive = lines ? Primitive::Lines : Primitive::Triangles;
    const size_t count = positions->count;
    surface.positions.resize(count);
    for (size_t i = 0; i < count; ++i)
      if (!read(*positions, i, &surface.positions[i].x, 3)) return false;
    if (const auto* normals = accessor_of(primitive, "NORMAL"); normals && normals->count == count) {
      surface.normals.resize(count);
      for (size_t i = 0; i < count; ++i) read(*normals, i, &surface.normals[i].x, 3);
    }
    if (const auto* uvs = accessor_of(primitive, "TEXCOORD_0"); uvs && uvs->count == count) {
      surface.uvs.resize(count);
      for (size_t i = 0; i < count; ++i) read(*uvs, i, &surface.uvs[i].x, 2);
    }
    if (const auto* colors = accessor_of(primitive, "COLOR_0"); colors && colors->count == count) {
      surface.colors.assign(count, glm::vec4(1.0f));
      for (size_t i = 0; i < count; ++i) read(*colors, i, &surface.colors[i].x, 4);
    }
    if (primitive.indices >= 0 && size_t(primitive.indices) < gltf.accessors.size()) {
      const auto& indices = gltf.accessors[size_t(primitive.indices)];
      surface.indices.resize(indices.count);
      for (size_t i = 0; i < indices.count; ++i) {
        float value = 0.0f;
        if (!read(indices, i, &value, 1) || value >= float(count)) return false;  // an index past the vertices
        surface.indices[i] = uint32_t(value);
      }
    }
    if (surface.normals.empty() && !lines) generate_smooth_normals(surface);
    surface.material = material(primitive.material);
    mesh.add_surface(std::move(surface));
    return true;
  }

  static void generate_smooth_normals(Surface& surface) {
    surface.normals.assign(surface.positions.size(), glm::vec3(0.0f));
    const size_t corners = surface.element_count();
    for (size_t i = 0; i + 2 < corners; i += 3) {
      const uint32_t a = surface.indices.empty() ? uint32_t(i) : surface.indices[i];
      const uint32_t b = surface.indices.empty() ? uint32_t(i + 1) : surface.indices[i + 1];
      const uint32_t c = surface.indices.empty() ? uint32_t(i + 2) : surface.indices[i + 2];
      const glm::vec3 face =
          glm::cross(surface.positions[b] - surface.positions[a], surface.positions[c] - surface.positions[a]);
      surface.normals[a] += face;
      surface.normals[b] += face;
      surface.normals[c] += face;
    }
    for (auto& n : surface.normals) n = glm::length(n) > 0.0f ? glm::normalize(n) : glm::vec3(0, 1, 0);
  }

  std::shared_ptr<Mesh> mesh(int index) {
    if (index < 0 || size_t(index) >= gltf.meshes.size()) return nullptr;
    if (meshes.empty()) meshes.resize(gltf.meshes.size());
    auto& slot = meshes[size_t(index)];
    if (slot) return slot;
    auto out = std::make_shared<Mesh>();
    for (const auto& primitive : gltf.meshes[size_t(index)].primitives) add_primitive(primitive, *out);
    slot = out;
    return slot;
  }

  std::shared_ptr<Node> node(int index, int depth) {
    // Cyclic, very deep or exploding node graphs are cut rather than followed.
    if (index < 0 || size_t(index) >= gltf.nodes.size() || depth > 64 || budget == 0) return nullptr;
    if (on_path.empty()) on_path.resize(gltf.nodes.size());
    if (on_path[size_t(index)]) return nullptr;
    --budget;
    const auto& source = gltf.nodes[size_t(index)];
    std::shared_ptr<Node> out;
    if (auto shown = mesh(source.mesh))
      out = std::make_shared<MeshInstanceNode>(source.name, shown);
    else
      out = std::make_shared<Node>(source.name);
    if (source.matrix.size() == 16) {
      glm::mat4 matrix;
      for (int i = 0; i < 16; ++i) matrix[i / 4][i % 4] = float(source.matrix[size_t(i)]);
      out->set_local_transform(matrix);
    } else {
      if (source.translation.size() == 3)
        out->position = glm::vec3(source.translation[0], source.translation[1], source.translation[2]);
      if (source.rotation.size() == 4) {
        const float x = float(source.rotation[0]), y = float(source.rotation[1]), z = float(source.rotation[2]),
                    w = float(source.rotation[3]);
        const glm::mat3 turn(glm::vec3(1 - 2 * (y * y + z * z), 2 * (x * y + z * w), 2 * (x * z - y * w)),
                             glm::vec3(2 * (x * y - z * w), 1 - 2 * (x * x + z * z), 2 * (y * z + x * w)),
                             glm::vec3(2 * (x * z + y * w), 2 * (y * z - x * w), 1 - 2 * (x * x + y * y)));
        out->rotation = euler_from_basis(turn);
      }
      if (source.scale.size() == 3) out->scale = glm::vec3(source.scale[0], source.scale[1], source.scale[2]);
    }
    on_path[size_t(index)] = true;
    for (int child : source.children)
      if (auto built = node(child, depth + 1)) out->add_child(built);
    on_path[size_t(index)] = false;
    return out;
  }
};

}  // namespace

std::shared_ptr<Node> import_glb(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return nullptr;
  tinygltf::TinyGLTF loader;
  tinygltf::Model gltf;
  std::string errors, warnings;
  try {
    if (!loader.LoadBinaryFromFile(&gltf, &errors, &warnings, file.string())) return nullptr;
  } catch (const std::exception&) {  // the JSON parser may throw on a damaged file
    return nullptr;
  }
  Importer importer{gltf, {}, {}, {}, {}, gltf.nodes.size() * 4 + 64};
  auto root = std::make_shared<Node>(file.stem().string());
  const int scene = gltf.defaultScene >= 0 ? gltf.defaultScene : 0;
  if (size_t(scene) < gltf.scenes.size()) {
    for (int index : gltf.scenes[size_t(scene)].nodes)
      if (auto built = importer.node(index, 0)) root->add_child(built);
  } else {
    // No scene list: every node that is no other node's child is a root.
    std::vector<bool> is_child(gltf.nodes.size());
    for (const auto& n : gltf.nodes)
      for (int child : n.children)
        if (child >= 0 && size_t(child) < is_child.size()) is_child[size_t(child)] = true;
    for (size_t i = 0; i < gltf.nodes.size(); ++i)
      if (!is_child[i])
        if (auto built = importer.node(int(i), 0)) root->add_child(built);
  }
  return root;
}

}  // namespace engine
