/*
 * Packs CPU surfaces into GL vertex arrays and buffers and feeds the per-instance attributes drawn
 * with them. Entries are found by the id of the mesh or node and rebuilt when the weak pointer has
 * expired or the revision differs, so callers ask again for each draw instead of keeping GL names.
 * Instance arrays are recorded in whichever vertex array is bound, so a surface's own array must
 * be bound before bind_instances and stay bound until unbind_instances. Everything here, the
 * destructor included, needs the GL context to be current.
 */
#include "engine/render/gpu_meshes.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/mesh/closed_surface.h"

namespace engine {
namespace {

constexpr int VERTEX_FLOATS = 12;  // position 3, normal 3, uv 2, colour 4

// Interleaves the separate attribute arrays, 48 bytes a vertex. Attributes the surface lacks, or
// has too few of, are filled in: normal up, uv zero, colour white. The GL names pass to the
// caller, which frees them through release().
GpuSurface upload(const Surface& surface) {
  GpuSurface gpu;
  const size_t count = surface.positions.size();
  std::vector<float> interleaved(count * VERTEX_FLOATS);
  for (size_t i = 0; i < count; ++i) {
    float* v = &interleaved[i * VERTEX_FLOATS];
    const glm::vec3 n = i < surface.normals.size() ? surface.normals[i] : glm::vec3(0, 1, 0);
    const glm::vec2 uv = i < surface.uvs.size() ? surface.uvs[i] : glm::vec2(0);
    const glm::vec4 c = i < surface.colors.size() ? surface.colors[i] : glm::vec4(1);
    const float values[VERTEX_FLOATS] = {surface.positions[i].x,
                                         surface.positions[i].y,
                                         surface.positions[i].z,
                                         n.x,
                                         n.y,
                                         n.z,
                                         uv.x,
                                         uv.y,
                                         c.r,
                                         c.g,
                                         c.b,
                                         c.a};
    std::copy(values, values + VERTEX_FLOATS, v);
  }
  glGenVertexArrays(1, &gpu.vao);
  glBindVertexArray(gpu.vao);
  glGenBuffers(1, &gpu.vertex_buffer);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertex_buffer);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(interleaved.size() * sizeof(float)), interleaved.data(), GL_STATIC_DRAW);
  const GLsizei stride = VERTEX_FLOATS * sizeof(float);
  const int sizes[4] = {3, 3, 2, 4};
  // Counted in floats: the attributes start at floats 0, 3, 6 and 8, which is bytes 0, 12, 24 and
  // 32 of each vertex.
  size_t offset = 0;
  for (int attribute = 0; attribute < 4; ++attribute) {
    glEnableVertexAttribArray(GLuint(attribute));
    glVertexAttribPointer(GLuint(attribute), sizes[attribute], GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset * sizeof(float)));
    offset += size_t(sizes[attribute]);
  }
  // The element buffer binding is stored in the vertex array, so it must be made while that array
  // is bound. Without indices index_buffer stays 0, which release() tests.
  if (!surface.indices.empty()) {
    glGenBuffers(1, &gpu.index_buffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.index_buffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(surface.indices.size() * sizeof(uint32_t)), surface.indices.data(),
                 GL_STATIC_DRAW);
    gpu.indexed = true;
  }
  glBindVertexArray(0);
  gpu.count = int(surface.element_count());
  gpu.mode = surface.primitive == Primitive::Lines ? GL_LINES : GL_TRIANGLES;
  return gpu;
}

}  // namespace

GpuMeshes::~GpuMeshes() {
  for (auto& [id, entry] : meshes_) release(entry.surfaces);
  for (auto& [id, entry] : instance_sets_) glDeleteBuffers(1, &entry.buffer);
  for (const StreamBuffer& stream : streams_)
    if (stream.buffer) glDeleteBuffers(1, &stream.buffer);
}

void GpuMeshes::release(std::vector<GpuSurface>& surfaces) {
  for (auto& s : surfaces) {
    glDeleteVertexArrays(1, &s.vao);
    glDeleteBuffers(1, &s.vertex_buffer);
    if (s.index_buffer) glDeleteBuffers(1, &s.index_buffer);
  }
  surfaces.clear();
}

// The reference stays valid while other meshes are added, but its elements are replaced when this
// mesh is refreshed and gone once collect_garbage() drops the entry.
const std::vector<GpuSurface>& GpuMeshes::surfaces(const std::shared_ptr<Mesh>& mesh) {
  MeshEntry& entry = meshes_[mesh->id()];
  // A new entry holds an empty weak pointer, which counts as expired, so the first call uploads
  // too.
  if (entry.mesh.expired() || entry.revision != mesh->revision() || entry.surfaces.size() != mesh->surface_count()) {
    release(entry.surfaces);
    for (const Surface& surface : mesh->surfaces()) entry.surfaces.push_back(upload(surface));
    entry.closed.assign(entry.surfaces.size(), -1);
    entry.mesh = mesh;
    entry.revision = mesh->revision();
  }
  return entry.surfaces;
}

bool GpuMeshes::closed(const std::shared_ptr<Mesh>& mesh, size_t surface) {
  // Called for its side effect: it brings the entry up to date, with one `closed` slot per
  // surface, reset to -1 if the mesh changed.
  surfaces(mesh);
  MeshEntry& entry = meshes_[mesh->id()];
  if (surface >= entry.closed.size()) return false;
  if (entry.closed[surface] < 0) entry.closed[surface] = is_closed_surface(mesh->surface(surface)) ? 1 : 0;
  return entry.closed[surface] == 1;
}

unsigned GpuMeshes::instances(const MultiMeshNode& node) {
  InstanceEntry& entry = instance_sets_[node.id()];
  if (!entry.buffer) glGenBuffers(1, &entry.buffer);
  if (entry.node.expired() || entry.revision != node.instances_revision()) {
    // The instances are copied as they lie in memory, so one must be exactly the 24 floats that
    // bind_instances strides over.
    static_assert(sizeof(MeshInstance) == INSTANCE_FLOATS * sizeof(float));
    glBindBuffer(GL_ARRAY_BUFFER, entry.buffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(node.instances().size() * sizeof(MeshInstance)), node.instances().data(),
                 GL_STATIC_DRAW);
    entry.node = node.weak_from_this();
    entry.revision = node.instances_revision();
  }
  return entry.buffer;
}

// Each call replaces what the last one of the same kind wrote, so the data must be drawn before
// the next call.
unsigned GpuMeshes::stream(const std::vector<float>& instance_floats, Stream kind) {
  StreamBuffer& stream = streams_[kind == Stream::Particles ? 0 : 1];
  if (!stream.buffer) glGenBuffers(1, &stream.buffer);
  glBindBuffer(GL_ARRAY_BUFFER, stream.buffer);
  const size_t bytes = instance_floats.size() * sizeof(float);
  // Orphaning the old storage lets the driver keep drawing from it while we fill the new one.
  stream.capacity = std::max(bytes, stream.capacity);
  // Capacity never shrinks: after 100 instances (9600 bytes), a call with 10 still allocates 9600
  // and fills the first 960.
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(stream.capacity), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), instance_floats.data());
  return stream.buffer;
}

void GpuMeshes::collect_garbage() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (it->second.mesh.expired()) {
      release(it->second.surfaces);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = instance_sets_.begin(); it != instance_sets_.end();) {
    if (it->second.node.expired()) {
      glDeleteBuffers(1, &it->second.buffer);
      it = instance_sets_.erase(it);
    } else {
      ++it;
    }
  }
}

// Six vec4 attributes of 16 bytes make up the 96-byte instance. The first instance is chosen by
// byte offset: instance 10 starts at byte 960 and its colour, the fifth vec4, at 1024.
void GpuMeshes::bind_instances(unsigned buffer, size_t first_instance) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  const GLsizei stride = INSTANCE_FLOATS * sizeof(float);
  const size_t start = first_instance * size_t(stride);
  for (int i = 0; i < 6; ++i) {
    const GLuint location = GLuint(4 + i);
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(start + size_t(i) * 16));
    glVertexAttribDivisor(location, 1);
  }
}

// An enabled array overrides the constant values of set_constant_instance, so arrays left on would
// make a later single draw of this surface read the buffer instead.
void GpuMeshes::unbind_instances() {
  for (GLuint location = 4; location < 10; ++location) {
    glDisableVertexAttribArray(location);
    glVertexAttribDivisor(location, 0);
  }
}

void GpuMeshes::set_constant_instance(const glm::mat4& model, glm::vec4 color, glm::vec4 custom) {
  for (int column = 0; column < 4; ++column) glVertexAttrib4fv(GLuint(4 + column), glm::value_ptr(model[column]));
  glVertexAttrib4fv(8, glm::value_ptr(color));
  glVertexAttrib4fv(9, glm::value_ptr(custom));
}

}  // namespace engine
