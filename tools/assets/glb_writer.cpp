/*
 * Converts a Model into one tinygltf::Model in memory and saves it as a binary file. GlbBuilder
 * does the whole conversion in its constructor: materials first, then a recursive walk from the
 * root node that adds nodes, meshes and surfaces. Vertex and index bytes are appended to the
 * single buffer 0 and reached through buffer views and accessors. Everything refers to everything
 * else by its index in the gltf_ vectors, so entries are appended and must not be reordered.
 */
#include "tools/assets/glb_writer.h"

#include <tiny_gltf.h>

#include <cstring>

namespace assetgen {
namespace {

// Approximates the sRGB curve with a plain power of 2.2, so 0.5 becomes about 0.218. Negative
// input is raised to 0 first, because a fractional power of a negative number is undefined.
glm::vec3 srgb_to_linear(glm::vec3 c) { return glm::pow(glm::max(c, glm::vec3(0.0f)), glm::vec3(2.2f)); }

class GlbBuilder {
 public:
  explicit GlbBuilder(const Model& model) {
    gltf_.asset.version = "2.0";
    gltf_.asset.generator = "rovavedur tools/make_assets";
    // add_view writes into buffers[0], so the buffer has to exist before any node is added.
    gltf_.buffers.emplace_back();
    // Materials keep their order, so the material number of a Surface can be used unchanged as the
    // glTF index in add_surface.
    for (const Material& m : model.materials) add_material(m);
    // The flag is set inside add_material, so this test must follow the loop.
    if (uses_emissive_strength_) gltf_.extensionsUsed.push_back("KHR_materials_emissive_strength");
    tinygltf::Scene scene;
    scene.name = model.name;
    scene.nodes.push_back(add_node(model.root));
    gltf_.scenes.push_back(scene);
    gltf_.defaultScene = 0;
  }

  tinygltf::Model& gltf() { return gltf_; }

 private:
  void add_material(const Material& m) {
    tinygltf::Material out;
    out.name = m.name;
    // glTF colour factors are linear; alpha is not a colour and passes through unconverted.
    const glm::vec3 color = srgb_to_linear(glm::vec3(m.color));
    const glm::vec3 emission = srgb_to_linear(m.emission);
    out.pbrMetallicRoughness.baseColorFactor = {color.r, color.g, color.b, m.color.a};
    out.pbrMetallicRoughness.metallicFactor = m.metallic;
    out.pbrMetallicRoughness.roughnessFactor = m.roughness;
    out.emissiveFactor = {emission.r, emission.g, emission.b};
    // A strength of 1 is what a reader assumes without the extension, so it is written for other
    // values only.
    if (m.emission_energy != 1.0f) {
      tinygltf::Value::Object strength;
      strength["emissiveStrength"] = tinygltf::Value(double(m.emission_energy));
      out.extensions["KHR_materials_emissive_strength"] = tinygltf::Value(strength);
      uses_emissive_strength_ = true;
    }
    out.alphaMode = m.blend ? "BLEND" : "OPAQUE";
    gltf_.materials.push_back(out);
  }

  // Appends raw bytes as a buffer view (4-byte aligned) and returns its index.
  int add_view(const void* data, size_t size, int target) {
    // The padding comes before the offset is taken: after three 16-bit indices (6 bytes) two zeros
    // are added and the next view starts at 8.
    std::vector<unsigned char>& bytes = gltf_.buffers[0].data;
    while (bytes.size() % 4 != 0) bytes.push_back(0);
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = bytes.size();
    view.byteLength = size;
    view.target = target;
    bytes.resize(bytes.size() + size);
    // The destination is computed after the resize, which may have moved the bytes.
    std::memcpy(bytes.data() + view.byteOffset, data, size);
    gltf_.bufferViews.push_back(view);
    return int(gltf_.bufferViews.size() - 1);
  }

  int add_accessor(int view, int component, int type, size_t count, std::vector<double> min = {},
                   std::vector<double> max = {}) {
    tinygltf::Accessor accessor;
    accessor.bufferView = view;
    accessor.componentType = component;
    accessor.type = type;
    accessor.count = count;
    accessor.minValues = std::move(min);
    accessor.maxValues = std::move(max);
    gltf_.accessors.push_back(accessor);
    return int(gltf_.accessors.size() - 1);
  }

  tinygltf::Primitive add_surface(const Surface& s) {
    std::vector<float> positions, normals, uvs;
    // The bounds start inside out, so the first vertex replaces both. glTF requires them for
    // POSITION; the other accessors go without.
    glm::vec3 lo(1e30f), hi(-1e30f);
    for (const Vertex& v : s.vertices) {
      positions.insert(positions.end(), {v.position.x, v.position.y, v.position.z});
      normals.insert(normals.end(), {v.normal.x, v.normal.y, v.normal.z});
      uvs.insert(uvs.end(), {v.uv.x, v.uv.y});
      lo = glm::min(lo, v.position);
      hi = glm::max(hi, v.position);
    }
    const size_t count = s.vertices.size();
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.material = s.material;
    primitive.attributes["POSITION"] =
        add_accessor(add_view(positions.data(), positions.size() * 4, TINYGLTF_TARGET_ARRAY_BUFFER),
                     TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, count, {lo.x, lo.y, lo.z}, {hi.x, hi.y, hi.z});
    primitive.attributes["NORMAL"] =
        add_accessor(add_view(normals.data(), normals.size() * 4, TINYGLTF_TARGET_ARRAY_BUFFER),
                     TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, count);
    primitive.attributes["TEXCOORD_0"] =
        add_accessor(add_view(uvs.data(), uvs.size() * 4, TINYGLTF_TARGET_ARRAY_BUFFER), TINYGLTF_COMPONENT_TYPE_FLOAT,
                     TINYGLTF_TYPE_VEC2, count);
    // With 65535 vertices the highest index is 65534. One more vertex would need 65535, which glTF
    // reserves as the restart value, so larger surfaces use 32-bit indices.
    if (count <= 65535) {
      std::vector<uint16_t> small(s.indices.begin(), s.indices.end());
      primitive.indices = add_accessor(add_view(small.data(), small.size() * 2, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER),
                                       TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_SCALAR, small.size());
    } else {
      primitive.indices =
          add_accessor(add_view(s.indices.data(), s.indices.size() * 4, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER),
                       TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TYPE_SCALAR, s.indices.size());
    }
    return primitive;
  }

  int add_node(const Node& node) {
    tinygltf::Node out;
    out.name = node.name;
    if (node.translation != glm::vec3(0.0f))
      out.translation = {node.translation.x, node.translation.y, node.translation.z};
    // glm's constructor takes w first, so this is the identity, which is left out as the glTF
    // default; the file wants w last.
    if (node.rotation != glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) {
      out.rotation = {node.rotation.x, node.rotation.y, node.rotation.z, node.rotation.w};
    }
    if (node.scale != glm::vec3(1.0f)) out.scale = {node.scale.x, node.scale.y, node.scale.z};
    if (!node.mesh.empty()) {
      tinygltf::Mesh mesh;
      mesh.name = node.name;
      for (const Surface& s : node.mesh.surfaces()) mesh.primitives.push_back(add_surface(s));
      gltf_.meshes.push_back(mesh);
      out.mesh = int(gltf_.meshes.size() - 1);
    }
    // Reserve this node's slot before its children so parents precede children in the file.
    const int index = int(gltf_.nodes.size());
    gltf_.nodes.push_back(out);
    std::vector<int> children;
    for (const auto& child : node.children) children.push_back(add_node(*child));
    // Looked up again by index because the recursive calls push to gltf_.nodes and may move its
    // elements. A root with children A and B, where A has a child C, is numbered root 0, A 1, C 2,
    // B 3.
    gltf_.nodes[index].children = children;
    return index;
  }

  tinygltf::Model gltf_;
  bool uses_emissive_strength_ = false;
};

}  // namespace

bool write_glb(const Model& model, const std::filesystem::path& path) {
  GlbBuilder builder(model);
  tinygltf::TinyGLTF writer;
  // The flags are, in order: embed images no, embed buffers yes, pretty print no, write binary
  // yes.
  return writer.WriteGltfSceneToFile(&builder.gltf(), path.string(), false, true, false, true);
}

}  // namespace assetgen
