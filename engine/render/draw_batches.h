// engine/render: the draw calls of one frame. Single-mesh items that show the same mesh with the
// same program and material become one instanced call, as long as drawing them together leaves
// the picture as drawing them one by one would.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gpu_meshes.h"
#include "engine/render/surface_programs.h"

namespace engine {

class GlProgram;

// Items drawn by one call: one item, or single-mesh items with the same program, mesh, surface
// and material, each an instance.
struct Batch {
  const DrawItem* first = nullptr;
  const GlProgram* program = nullptr;
  const GpuSurface* surface = nullptr;
  SurfacePass pass = SurfacePass::Color;
  LightSet lights;                    // lit colour passes: every member's
  int count = 1, head = 0, tail = 0;  // members, chained from `head`
  size_t first_instance = 0;          // in the instance stream, when count > 1
};

class DrawBatches {
 public:
  // A sphere, in world space, that every pixel of an item lies in.
  struct Reach {
    glm::vec3 center{0.0f};
    float radius = 0.0f;
  };

  // Forgets the frame's batches, keeping their storage.
  void clear();
  // Starts one pass of `items` items, added next in draw order.
  void begin_pass(size_t items);
  // Adds the pass's next item: `item` holds it as `first`, with its program, surface, pass and,
  // lit, its omni lights. It joins a batch of the same key and lights: in the opaque and shadow
  // passes, and for light added without writing depth, any open batch it may be moved into;
  // elsewhere only the batch of the item just before it, so blended surfaces keep their
  // far-to-near order.
  void add(Batch item);

  size_t size() const { return batches_.size(); }
  const Batch& operator[](size_t index) const { return batches_[index]; }
  // The members of every batch of more than one, INSTANCE_FLOATS each, in batch order; each such
  // batch learns its first instance in it.
  const std::vector<float>& collect_instances();

 private:
  // Batches still open to any later item of the same key, for passes where the order of
  // depth-tested, depth-writing draws does not change the picture. Open addressing over batch
  // indices; a new generation closes them all at once.
  class OpenBatches {
   public:
    void reset(size_t items);
    void close_all() { ++generation_; }
    // The slot of the open batch whose first item has this key, or the empty slot to fill.
    int& find(const Batch& wanted, const std::vector<Batch>& batches);

   private:
    struct Slot {
      uint64_t generation = 0;
      int batch = -1;
    };
    std::vector<Slot> slots_;
    uint64_t generation_ = 0;
  };
  struct Member {
    const DrawItem* item;
    int next;
    int batch;
    bool loose;  // may draw outside its reach
    Reach reach;
  };

  bool may_move_into(int batch, const Reach& reach, bool loose) const;

  std::vector<Batch> batches_;
  std::vector<Member> members_;
  std::vector<float> instances_;
  OpenBatches open_;
  int previous_ = -1;  // the batch the pass's previous item went into
};

}  // namespace engine
