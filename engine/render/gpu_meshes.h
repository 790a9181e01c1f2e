// engine/render (internal): GL copies of meshes and instance sets, made on first draw, refreshed
// when their revision moves and dropped once the CPU object is gone.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/mesh/mesh.h"
#include "engine/scene/visual_nodes.h"

namespace engine {

struct GpuSurface {
  unsigned vao = 0, vertex_buffer = 0, index_buffer = 0;
  int count = 0;
  bool indexed = false;
  unsigned mode = 0;  // GL primitive
};

// Attribute locations 4 to 9 carry per-instance data: a model matrix, a colour, custom floats.
constexpr int INSTANCE_FLOATS = 24;

class GpuMeshes {
 public:
  ~GpuMeshes();
  // The GL surfaces of a mesh, uploaded or refreshed as needed.
  const std::vector<GpuSurface>& surfaces(const std::shared_ptr<Mesh>& mesh);
  // An instance buffer for a multi-instance node, refreshed when its instances change.
  unsigned instances(const MultiMeshNode& node);
  // Whether a surface of a mesh encloses a volume (see engine/mesh/closed_surface.h), worked out
  // on first asking for each revision of the mesh.
  bool closed(const std::shared_ptr<Mesh>& mesh, size_t surface);
  // Buffers refilled on every call, for per-frame instances: particles, and the renderer's runs
  // of single meshes drawn as one call. Each kind has its own, so filling one keeps the other.
  enum class Stream { Particles, Batches };
  unsigned stream(const std::vector<float>& instance_floats, Stream kind = Stream::Particles);
  // Frees the copies of meshes and nodes that no longer exist; call once a frame.
  void collect_garbage();

  // Instance attributes from a buffer of INSTANCE_FLOATS per instance, or as constants for one.
  static void bind_instances(unsigned buffer, size_t first_instance = 0);
  static void set_constant_instance(const glm::mat4& model, glm::vec4 color, glm::vec4 custom);
  static void unbind_instances();

 private:
  struct MeshEntry {
    std::weak_ptr<Mesh> mesh;
    uint64_t revision = 0;
    std::vector<GpuSurface> surfaces;
    std::vector<int8_t> closed;  // per surface: -1 not yet known, else 0 or 1
  };
  struct InstanceEntry {
    std::weak_ptr<const Node> node;
    uint64_t revision = 0;
    unsigned buffer = 0;
  };
  static void release(std::vector<GpuSurface>& surfaces);
  std::unordered_map<uint64_t, MeshEntry> meshes_;
  std::unordered_map<uint64_t, InstanceEntry> instance_sets_;
  struct StreamBuffer {
    unsigned buffer = 0;
    size_t capacity = 0;
  };
  StreamBuffer streams_[2];
};

}  // namespace engine
