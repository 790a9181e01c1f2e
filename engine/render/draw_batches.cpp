#include "engine/render/draw_batches.h"

#include <algorithm>
#include <functional>
#include <glm/gtc/type_ptr.hpp>

#include "engine/mesh/material.h"

namespace engine {
namespace {

bool same_key(const Batch& a, const Batch& b) {
  return a.first->source == DrawSource::Mesh && b.first->source == DrawSource::Mesh && a.program == b.program &&
         a.first->mesh == b.first->mesh && a.first->surface == b.first->surface &&
         a.first->material == b.first->material &&
         (a.pass == SurfacePass::DepthOnly || a.first->glaze == b.first->glaze);
}

size_t key_hash(const Batch& batch) {
  size_t h = std::hash<const void*>()(batch.program);
  for (const size_t part : {std::hash<const void*>()(batch.first->mesh.get()), batch.first->surface,
                            std::hash<const void*>()(batch.first->material.get())})
    h = (h ^ part) * 0x100000001b3ull;
  return h ^ (h >> 29);
}

// Light added without writing depth is a sum, the same in any order (to the rounding of the
// picture's half floats).
bool only_adds_light(const DrawItem& item) {
  return item.state.blended && item.state.blend == BlendMode::Add && !item.state.depth_write;
}

// Whether a pass may draw the item earlier than the items sorted before it: a depth-tested draw
// that writes depth and does not blend leaves the same picture in any order, and so does one
// that only adds light.
bool draws_in_any_order(const DrawItem& item, SurfacePass pass) {
  return (item.state.depth_test && !item.state.blended && (item.state.depth_write || pass == SurfacePass::DepthOnly)) ||
         only_adds_light(item);
}

// Whether every pixel of an item lies inside its reach: not for multi-instance nodes without a
// box or with instances that turn to the camera, particles, or shaders that move vertices.
bool stays_in_reach(const DrawItem& item) {
  if (!item.bounded || item.source == DrawSource::Particles) return false;
  if (item.source == DrawSource::MultiMesh && item.state.billboard != BillboardMode::Disabled) return false;
  if (item.material->kind() == MaterialKind::Standard) return true;
  const auto& shader = static_cast<const ShaderMaterial&>(*item.material).shader();
  return shader && shader->body().find("void vertex(") == std::string::npos;
}

// The sphere an item's pixels lie in. A billboard turns about its node's origin keeping the
// node's scale, so its mesh's farthest corner from that origin, scaled, bounds it; anything
// else stays in its box.
DrawBatches::Reach reach_of(const DrawItem& item) {
  if (item.source != DrawSource::Mesh || item.state.billboard == BillboardMode::Disabled)
    return {item.center, item.radius};
  const Aabb& box = item.mesh->bounds();
  const glm::vec3 farthest = glm::max(glm::abs(box.position), glm::abs(box.end()));
  const float scale = std::max({glm::length(glm::vec3(item.model[0])), glm::length(glm::vec3(item.model[1])),
                                glm::length(glm::vec3(item.model[2]))});
  return {glm::vec3(item.model[3]), glm::length(farthest) * scale};
}

// Drawn in any order, depth-tested surfaces still meet where their depths are equal (touching or
// coplanar faces), and there the later one wins. Such a pixel lies inside both items' bounds, so
// an item may be drawn with an earlier batch only when it overlaps none of the items drawn
// between; past this many, it starts a batch of its own instead of being checked against them.
constexpr size_t MAX_PASSED = 128;

}  // namespace

void DrawBatches::OpenBatches::reset(size_t items) {
  size_t size = 16;
  while (size < items * 2) size *= 2;
  if (slots_.size() != size) slots_.assign(size, {});
  close_all();
}

int& DrawBatches::OpenBatches::find(const Batch& wanted, const std::vector<Batch>& batches) {
  size_t at = key_hash(wanted) & (slots_.size() - 1);
  for (;; at = (at + 1) & (slots_.size() - 1)) {
    Slot& slot = slots_[at];
    if (slot.generation != generation_) {
      slot = {generation_, -1};
      return slot.batch;
    }
    if (slot.batch < 0 || same_key(batches[size_t(slot.batch)], wanted)) return slot.batch;
  }
}

void DrawBatches::clear() {
  batches_.clear();
  members_.clear();
}

void DrawBatches::begin_pass(size_t items) {
  open_.reset(items);
  previous_ = -1;
}

bool DrawBatches::may_move_into(int batch, const Reach& reach, bool loose) const {
  const size_t from = size_t(batches_[size_t(batch)].head) + 1;
  if (members_.size() - from > MAX_PASSED) return false;
  for (size_t i = from; i < members_.size(); ++i) {
    const Member& passed = members_[i];
    if (passed.batch <= batch) continue;  // drawn before the batch or in it
    if (loose || passed.loose ||
        glm::length(passed.reach.center - reach.center) <= passed.reach.radius + reach.radius + 0.01f)
      return false;
  }
  return true;
}

void DrawBatches::add(Batch batch) {
  const DrawItem& item = *batch.first;
  const bool lit = batch.pass != SurfacePass::DepthOnly && !item.state.unshaded;
  const bool any_order = draws_in_any_order(item, batch.pass);
  // Later items may not be drawn before one whose place in the order matters.
  if (!any_order) open_.close_all();
  int* open = nullptr;
  int joined = -1;
  if (item.source == DrawSource::Mesh) {
    if (any_order) {
      open = &open_.find(batch, batches_);
      joined = *open;
    } else if (previous_ >= 0 && previous_ + 1 == int(batches_.size()) &&
               same_key(batches_[size_t(previous_)], batch)) {
      joined = previous_;
    }
  }
  // Lit members must have the same lights. A union would be exact (the shader skips a light out
  // of a pixel's reach), but software GL pays for every light of the loop on every pixel.
  if (joined >= 0 && lit && !(batches_[size_t(joined)].lights == batch.lights)) joined = -1;
  // Depths alone make the shadow map, whichever face comes first, and added light does not
  // depend on what it overlaps; an item whose place matters is never passed, as it closes every
  // batch.
  const bool checked = any_order && batch.pass != SurfacePass::DepthOnly && !only_adds_light(item);
  const bool loose = checked && !stays_in_reach(item);
  const Reach reach = checked ? reach_of(item) : Reach{};
  if (joined >= 0 && checked && !may_move_into(joined, reach, loose)) joined = -1;
  const int member = int(members_.size());
  members_.push_back({&item, -1, -1, loose, reach});
  if (joined >= 0) {
    Batch& into = batches_[size_t(joined)];
    members_[size_t(into.tail)].next = member;
    into.tail = member;
    ++into.count;
  } else {
    batch.head = batch.tail = member;
    joined = int(batches_.size());
    batches_.push_back(batch);
    if (open) *open = joined;
  }
  members_[size_t(member)].batch = joined;
  previous_ = joined;
}

const std::vector<float>& DrawBatches::collect_instances() {
  instances_.clear();
  for (Batch& batch : batches_) {
    if (batch.count == 1) continue;
    batch.first_instance = instances_.size() / INSTANCE_FLOATS;
    for (int at = batch.head; at >= 0; at = members_[size_t(at)].next) {
      const float* values = glm::value_ptr(members_[size_t(at)].item->model);
      instances_.insert(instances_.end(), values, values + 16);
      // Colour 1 and no custom data, as a single mesh draws with.
      instances_.insert(instances_.end(), {1, 1, 1, 1, 0, 0, 0, 0});
    }
  }
  return instances_;
}

}  // namespace engine
