#include "engine/model/gltf_import.h"

#include <tiny_gltf.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>
#include <span>

#include "engine/mesh/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"
#include "engine/scene/visual_nodes.h"

namespace engine {
namespace {

// Models above this size are refused before they are read.
constexpr std::uintmax_t MAX_MODEL_FILE_BYTES = 256u * 1024u * 1024u;

// glTF factors are linear; our materials hold colours as authored (sRGB), like the textures.
glm::vec3 linear_to_srgb(glm::vec3 c) { return glm::pow(glm::max(c, glm::vec3(0.0f)), glm::vec3(1.0f / 2.2f)); }

// The bytes of a buffer view; none when the view does not lie inside its buffer.
std::optional<std::span<const unsigned char>> view_bytes(const tinygltf::Model& gltf, int index) {
  if (index < 0 || size_t(index) >= gltf.bufferViews.size()) return std::nullopt;
  const auto& view = gltf.bufferViews[size_t(index)];
  if (view.buffer < 0 || size_t(view.buffer) >= gltf.buffers.size()) return std::nullopt;
  const auto& data = gltf.buffers[size_t(view.buffer)].data;
  if (view.byteOffset > data.size() || view.byteLength > data.size() - view.byteOffset) return std::nullopt;
  return std::span<const unsigned char>(data.data() + view.byteOffset, view.byteLength);
}

// Embedded pictures: PNG and JPEG only, within the size limits. The loader hands a view's bytes
// over without checking that the view lies in its buffer, so that is checked before any is read.
// A picture that cannot be used is left empty: the model loads without that texture.
bool decode_embedded_image(tinygltf::Image* image, int, std::string*, std::string*, int, int,
                           const unsigned char* bytes, int size, void* model_being_loaded) {
  if (image->bufferView >= 0) {
    const auto& gltf = *static_cast<const tinygltf::Model*>(model_being_loaded);
    const auto view = view_bytes(gltf, image->bufferView);
    if (!view || view->data() != bytes || view->size() != size_t(size)) return true;
  }
  std::optional<DecodedImage> decoded = decode_image(bytes, size_t(std::max(size, 0)));
  if (!decoded) return true;
  image->width = decoded->width;
  image->height = decoded->height;
  image->component = 4;
  image->bits = 8;
  image->pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
  image->image = std::move(decoded->rgba);
  return true;
}

// External files named by a model are never opened: our models carry everything they use, and
// a name in a file must not make the game read some other path.
bool no_external_file(const std::string&, void*) { return false; }
std::string path_as_given(const std::string& path, void*) { return path; }
bool read_no_external_file(std::vector<unsigned char>*, std::string* error, const std::string& path, void*) {
  if (error) *error += "external file refused: " + path + "\n";
  return false;
}
bool write_no_file(std::string*, const std::string&, const std::vector<unsigned char>&, void*) { return false; }

struct Importer {
  const tinygltf::Model& gltf;
  std::vector<std::shared_ptr<Texture>> textures;  // per glTF texture, made on first use
  std::vector<std::shared_ptr<StandardMaterial>> materials;
  std::vector<std::shared_ptr<Mesh>> meshes;
  std::vector<bool> on_path;  // nodes being built above the current one: a cycle is refused
  size_t budget = 0;          // nodes left to build; a node listed as a child many times is copied each time

  // Where an accessor's elements lie in its buffer; none when any element would fall outside
  // its view or buffer, so that nothing is allocated or read for a count the file cannot back.
  struct Layout {
    const unsigned char* first = nullptr;
    size_t stride = 0;
    int components = 0, component_size = 0;
  };
  std::optional<Layout> layout_of(const tinygltf::Accessor& accessor) const {
    const auto view = view_bytes(gltf, accessor.bufferView);
    if (!view) return std::nullopt;
    const int components = tinygltf::GetNumComponentsInType(uint32_t(accessor.type));
    const int size = tinygltf::GetComponentSizeInBytes(uint32_t(accessor.componentType));
    if (components <= 0 || size <= 0) return std::nullopt;
    const size_t element = size_t(components * size);
    const size_t byte_stride = gltf.bufferViews[size_t(accessor.bufferView)].byteStride;
    const size_t stride = byte_stride ? byte_stride : element;
    if (stride < element || accessor.byteOffset > view->size()) return std::nullopt;
    const size_t room = view->size() - accessor.byteOffset;
    if (accessor.count > 0 && (room < element || (room - element) / stride < accessor.count - 1)) return std::nullopt;
    return Layout{view->data() + accessor.byteOffset, stride, components, size};
  }

  // Element `index` (below the accessor's count) as up to four floats; normalised integers map to
  // 0..1. Non-finite floats and signed component types are refused.
  static bool read(const tinygltf::Accessor& accessor, const Layout& layout, size_t index, float* out, int wanted) {
    for (int c = 0; c < std::min(layout.components, wanted); ++c) {
      const unsigned char* p = layout.first + index * layout.stride + size_t(c * layout.component_size);
      float value = 0.0f;
      switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
          std::memcpy(&value, p, 4);
          if (!std::isfinite(value)) return false;
          break;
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

  // Vertex indices: whole unsigned scalars below `vertex_count`; any other type is refused.
  bool read_indices(const tinygltf::Accessor& accessor, size_t vertex_count, std::vector<uint32_t>& out) const {
    const std::optional<Layout> layout = layout_of(accessor);
    if (!layout || layout->components != 1) return false;
    out.resize(accessor.count);
    for (size_t i = 0; i < accessor.count; ++i) {
      const unsigned char* p = layout->first + i * layout->stride;
      uint32_t value = 0;
      switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: value = *p; break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
          uint16_t v;
          std::memcpy(&v, p, 2);
          value = v;
          break;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: std::memcpy(&value, p, 4); break;
        default: return false;
      }
      if (value >= vertex_count) return false;  // an index past the vertices
      out[i] = value;
    }
    return true;
  }

  // Fills `out` (resized to `count`) from the attribute; false when it cannot be read whole.
  template <class Vector>
  bool read_attribute(const tinygltf::Accessor& accessor, size_t count, std::vector<Vector>& out, int wanted) const {
    const std::optional<Layout> layout = layout_of(accessor);
    if (!layout || accessor.count != count) return false;
    out.resize(count);
    for (size_t i = 0; i < count; ++i)
      if (!read(accessor, *layout, i, &out[i].x, wanted)) return false;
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
    // Pictures arrive as RGBA8 from decode_embedded_image, or empty when they could not be used.
    const auto& image = gltf.images[size_t(source)];
    slot = Texture::from_pixels(image.width, image.height, image.image);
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
    if (!read_attribute(*positions, count, surface.positions, 3)) return false;
    // Optional attributes that cannot be read whole are dropped (normals are then made).
    if (const auto* normals = accessor_of(primitive, "NORMAL");
        normals && !read_attribute(*normals, count, surface.normals, 3))
      surface.normals.clear();
    if (const auto* uvs = accessor_of(primitive, "TEXCOORD_0"); uvs && !read_attribute(*uvs, count, surface.uvs, 2))
      surface.uvs.clear();
    if (const auto* colors = accessor_of(primitive, "COLOR_0"); colors) {
      surface.colors.assign(count, glm::vec4(1.0f));  // RGB colours keep an alpha of one
      if (!read_attribute(*colors, count, surface.colors, 4)) surface.colors.clear();
    }
    if (primitive.indices >= 0) {
      if (size_t(primitive.indices) >= gltf.accessors.size() ||
          !read_indices(gltf.accessors[size_t(primitive.indices)], count, surface.indices))
        return false;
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
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error || size > MAX_MODEL_FILE_BYTES) return nullptr;
  std::ifstream in(file, std::ios::binary);
  std::vector<unsigned char> bytes(size);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size))) return nullptr;
  return import_glb(bytes, file.stem().string());
}

std::shared_ptr<Node> import_glb(std::span<const unsigned char> bytes, const std::string& root_name) {
  if (bytes.size() > MAX_MODEL_FILE_BYTES) return nullptr;
  tinygltf::TinyGLTF loader;
  tinygltf::Model gltf;
  loader.SetImageLoader(decode_embedded_image, &gltf);
  loader.SetFsCallbacks({no_external_file, path_as_given, read_no_external_file, write_no_file, nullptr});
  std::string errors, warnings;
  try {
    if (!loader.LoadBinaryFromMemory(&gltf, &errors, &warnings, bytes.data(), unsigned(bytes.size()))) return nullptr;
  } catch (const std::exception&) {  // the JSON parser may throw on a damaged file
    return nullptr;
  }
  Importer importer{gltf, {}, {}, {}, {}, gltf.nodes.size() * 4 + 64};
  auto root = std::make_shared<Node>(root_name);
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
