/*
 * Turns the scene tree into the flat list of one frame's draws, lights and environment.
 * collect_draw_list sets up a Collector with the camera's vectors and view planes, and its visit
 * walks the tree, passing each node's world transform down to the children. Drawable nodes become
 * DrawItems with a bounding sphere and a view depth, and are culled against the planes when their
 * extent is known. The list keeps raw pointers to multimesh nodes, so it must be used before the
 * scene drops them. lights_reaching works later on the finished light list, choosing the lights
 * for one sphere.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/mesh/primitives.h"
#include "engine/render/gpu_meshes.h"

namespace engine {
namespace {

// Light energy 1 lights a surface facing it to its full albedo: the diffuse term divides by pi.
constexpr float PI = 3.14159265f;

// Built on first use and shared from then on, so surfaces without a material all point at the same
// object.
const std::shared_ptr<Material>& default_material() {
  static const std::shared_ptr<Material> material = std::make_shared<StandardMaterial>();
  return material;
}

const std::shared_ptr<Mesh>& default_particle_mesh() {
  static const std::shared_ptr<Mesh> mesh = make_quad();
  return mesh;
}

// What a flat additive overlay adds to each pixel it covers: one that is unshaded and untextured
// adds its colour times its alpha everywhere, and fog fades it as any additive light.
std::optional<glm::vec3> flat_additive_light(const Material& overlay) {
  // The kind check comes first because it is what makes the cast below valid.
  if (overlay.kind() != MaterialKind::Standard) return std::nullopt;
  const auto& flat = static_cast<const StandardMaterial&>(overlay);
  // Each condition rules out something that would vary the added light or move it off the
  // surface's pixels: a texture or vertex colours change it from pixel to pixel, a billboard turns
  // away from the surface, and without a depth test it would show through whatever stands in
  // front.
  if (flat.shading != Shading::Unshaded || flat.blend_mode != BlendMode::Add || flat.albedo_texture ||
      flat.vertex_color_as_albedo || flat.billboard != BillboardMode::Disabled || !flat.depth_test)
    return std::nullopt;
  // Emission joins the albedo before alpha scales the sum. An albedo colour of (1, 0, 0) with
  // alpha 0.5 and no emission gives (0.5, 0, 0).
  const glm::vec3 emission =
      flat.emission_enabled ? srgb_to_linear(flat.emission) * flat.emission_energy : glm::vec3(0);
  return (srgb_to_linear(glm::vec3(flat.albedo_color)) + emission) * std::clamp(flat.albedo_color.a, 0.0f, 1.0f);
}

// Whether an overlay drawn over `surface` lands on exactly the pixels the surface shows: the
// surface is opaque standard material with no cut-outs, so the overlay's depth-equal fragments
// are its own, and both skip the same faces.
bool overlay_covers_exactly(const DrawItem& surface, const DrawState& overlay) {
  if (surface.material->kind() != MaterialKind::Standard) return false;
  const auto& material = static_cast<const StandardMaterial&>(*surface.material);
  return material.transparency == Transparency::Disabled && !surface.state.blended && surface.state.depth_write &&
         surface.state.depth_test && surface.state.billboard == BillboardMode::Disabled &&
         surface.state.cull == overlay.cull;
}

// Six view planes with normals pointing inwards, taken from the combined matrix. A point is inside
// when -w <= x <= w in clip space, and likewise for y and z, so each plane is the w row plus or
// minus another row.
struct Frustum {
  glm::vec4 planes[6];
  explicit Frustum(const glm::mat4& view_projection) {
    // glm stores columns; transposing makes m[0] to m[3] the rows that the sums below need.
    const glm::mat4 m = glm::transpose(view_projection);
    planes[0] = m[3] + m[0];
    planes[1] = m[3] - m[0];
    planes[2] = m[3] + m[1];
    planes[3] = m[3] - m[1];
    planes[4] = m[3] + m[2];
    planes[5] = m[3] - m[2];
    // With a normal of length 1 the plane equation gives a distance in world units, which sees()
    // can compare with a radius.
    for (auto& plane : planes) plane /= glm::length(glm::vec3(plane));
  }
  // Rejects a sphere when it lies wholly behind one plane. The test errs towards keeping: a sphere
  // near a corner of the view can pass though it is out of sight, which costs a draw but loses
  // nothing from the picture.
  bool sees(glm::vec3 center, float radius) const {
    for (const auto& plane : planes)
      if (glm::dot(glm::vec3(plane), center) + plane.w < -radius) return false;
    return true;
  }
};

// The state of one walk. camera_basis must have unit columns, since billboarded particles are
// sized by their own scale alone. The field order matters to collect_draw_list, which fills the
// struct by position.
struct Collector {
  const CameraNode& camera;
  Frustum frustum;
  glm::vec3 camera_position;
  glm::vec3 camera_forward;
  glm::mat3 camera_basis;
  DrawList list;

  // Takes the sphere around the transformed box, its radius half the diagonal: a world box of 2 by
  // 2 by 2 gives about 1.73. The depth is that of the centre and is negative behind the camera.
  void sphere_of(const Aabb& local_box, const glm::mat4& world, DrawItem& item) const {
    const Aabb box = local_box.transformed(world);
    item.center = box.center();
    item.radius = glm::length(box.size) * 0.5f;
    item.view_depth = glm::dot(item.center - camera_position, camera_forward);
  }

  // Copies `base` once per surface, so whatever the caller set there (transform, sphere, source,
  // shadow flag) is shared by the node's items. `material_of` may return null; the default
  // material steps in before draw_state() is asked of it.
  void add_surfaces(const std::shared_ptr<Mesh>& mesh, const DrawItem& base, auto material_of) {
    for (size_t surface = 0; surface < mesh->surface_count(); ++surface) {
      DrawItem item = base;
      item.mesh = mesh;
      item.surface = surface;
      item.material = material_of(surface);
      if (!item.material) item.material = default_material();
      item.state = item.material->draw_state();
      list.items.push_back(std::move(item));
    }
  }

  void add_mesh(const MeshInstanceNode& node, const glm::mat4& world) {
    if (!node.mesh || node.mesh->surface_count() == 0) return;
    DrawItem base;
    base.model = world;
    base.cast_shadow = node.cast_shadow;
    sphere_of(node.mesh->bounds(), world, base);
    // Billboards turn towards the camera, so their box is no guide: keep them if their centre is near.
    if (!frustum.sees(base.center, base.radius * 1.75f + 0.01f)) return;
    // Marks where this node's items start, so the overlay goes over them and not over earlier
    // nodes' surfaces.
    const size_t first = list.items.size();
    add_surfaces(node.mesh, base, [&node](size_t surface) { return node.active_material(surface); });
    if (node.overlay) add_overlay(node.overlay, first);
  }

  // The overlay over each surface from `first` on: a second, additive pass over the surface, or,
  // where that adds one colour to exactly the pixels the surface shows (a hit flash over a hull),
  // that colour added in the surface's own draw, which spares software GL drawing it twice.
  void add_overlay(const std::shared_ptr<Material>& material, size_t first) {
    const std::optional<glm::vec3> flat_light = flat_additive_light(*material);
    const DrawState state = material->draw_state();
    // The end is fixed before the loop because the loop appends to the same vector; otherwise
    // overlays would be given overlays of their own. Items are reached by index since an append
    // may move the storage.
    const size_t end = list.items.size();
    for (size_t i = first; i < end; ++i) {
      if (flat_light && overlay_covers_exactly(list.items[i], state)) {
        list.items[i].glaze = *flat_light;
        continue;
      }
      // The copy keeps the surface's mesh, transform and sphere, so the second pass covers the
      // same geometry. It casts no shadow because the surface beneath already casts its own if it
      // should.
      DrawItem overlay = list.items[i];
      overlay.material = material;
      overlay.state = state;
      overlay.overlay = true;
      overlay.cast_shadow = false;
      overlay.glaze = glm::vec3(0.0f);
      list.items.push_back(std::move(overlay));
    }
  }

  void add_multimesh(const MultiMeshNode& node, const glm::mat4& world) {
    if (!node.mesh || node.instance_count() == 0) return;
    DrawItem base;
    base.source = DrawSource::MultiMesh;
    base.model = world;
    base.multimesh = &node;
    base.instance_count = node.instance_count();
    base.cast_shadow = node.cast_shadow;
    // With no box there is nothing to cull by, so the node is always listed. Its origin stands in
    // as the centre for sorting, the radius stays 0, and `bounded` tells readers not to rely on
    // that sphere.
    if (node.culling_box.is_empty()) {
      base.bounded = false;
      base.center = glm::vec3(world[3]);
      base.view_depth = glm::dot(base.center - camera_position, camera_forward);
    } else {
      sphere_of(node.culling_box, world, base);
      if (!frustum.sees(base.center, base.radius)) return;
    }
    add_surfaces(node.mesh, base, [&node](size_t surface) {
      return node.material_override ? node.material_override : node.mesh->surface_material(surface);
    });
  }

  // The rotation and scale of one particle, as matrix columns. Alignment to velocity wins over the
  // other modes, and a particle almost at rest falls through to them because its direction cannot
  // be normalised.
  glm::mat3 particle_basis(const ParticleEmitterNode& emitter, const Particle& particle, glm::vec3 position,
                           glm::vec3 velocity, BillboardMode billboard) const {
    const float scale = emitter.scale_of(particle);
    const bool facing = billboard != BillboardMode::Disabled;
    if (emitter.settings.align_y_to_velocity && glm::length(velocity) > 1e-5f) {
      const glm::vec3 y = glm::normalize(velocity);
      // The y axis is fixed by the motion, so a billboard can turn only about it. With y = (0, 1,
      // 0) and the camera towards (0, 0, 1), x becomes (1, 0, 0) and the third column (0, 0, 1),
      // facing the camera.
      glm::vec3 toward = facing ? camera_position - position : glm::vec3(0, 1, 0);
      glm::vec3 x = glm::cross(y, toward);
      if (glm::length(x) < 1e-5f) x = glm::cross(y, glm::vec3(1, 0, 0));
      x = glm::normalize(x);
      return glm::mat3(x * scale, y * scale, glm::cross(x, y) * scale);
    }
    const float c = std::cos(particle.roll), s = std::sin(particle.roll);
    if (facing) {
      // `roll` is a 1 or 0 flag here; the angle itself is in c and s. Other billboard modes get
      // the identity turn, so they face the camera without spinning.
      const float roll = billboard == BillboardMode::Particles;
      const glm::mat3 turn(glm::vec3(roll ? c : 1, roll ? s : 0, 0), glm::vec3(roll ? -s : 0, roll ? c : 1, 0),
                           glm::vec3(0, 0, 1));
      return camera_basis * turn * scale;
    }
    // Unbillboarded particles (shards) spin about an axis fixed by their seed.
    const float a = particle.seed * 6.2831853f, b = std::fmod(particle.seed * 7.31f, 1.0f) * 2.0f - 1.0f;
    const float r = std::sqrt(std::max(0.0f, 1.0f - b * b));
    const glm::vec3 k(r * std::cos(a), b, r * std::sin(a));
    const glm::mat3 cross_matrix(glm::vec3(0, k.z, -k.y), glm::vec3(-k.z, 0, k.x), glm::vec3(k.y, -k.x, 0));
    // Rodrigues' rotation formula about k, which holds only for a unit axis. At roll 0 both extra
    // terms vanish and the scaled identity is left.
    return (glm::mat3(1.0f) + s * cross_matrix + (1.0f - c) * cross_matrix * cross_matrix) * scale;
  }

  // Makes one item for the whole emitter, its live particles packed as instances. Positions are
  // brought to world space here, so the item's model matrix stays the identity. The item keeps
  // surface 0, so further surfaces of a particle mesh are not listed.
  void add_particles(const ParticleEmitterNode& emitter, const glm::mat4& world) {
    const size_t live = emitter.live_count();
    if (live == 0) return;
    const auto& mesh = emitter.settings.mesh ? emitter.settings.mesh : default_particle_mesh();
    if (mesh->surface_count() == 0) return;
    std::shared_ptr<Material> material =
        emitter.settings.material ? emitter.settings.material : mesh->surface_material(0);
    if (!material) material = default_material();
    const DrawState state = material->draw_state();

    struct Placed {
      const Particle* particle;
      glm::vec3 position, velocity;
      float depth;
    };
    std::vector<Placed> placed;
    placed.reserve(live);
    // The 3 by 3 part drops the translation, which must not affect a velocity, but keeps the
    // emitter's rotation and scale.
    const glm::mat3 emitter_turn(world);
    for (const Particle& particle : emitter.particles()) {
      if (!particle.alive) continue;
      glm::vec3 position = particle.position, velocity = particle.velocity;
      if (emitter.settings.local_coords) {
        position = glm::vec3(world * glm::vec4(position, 1.0f));
        velocity = emitter_turn * velocity;
      }
      placed.push_back({&particle, position, velocity, glm::dot(position - camera_position, camera_forward)});
    }
    // Alpha-blended particles are drawn far to near; additive ones need no order.
    if (state.blended && state.blend == BlendMode::Mix)
      std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.depth > b.depth; });

    auto floats = std::make_shared<std::vector<float>>();
    floats->reserve(placed.size() * INSTANCE_FLOATS);
    // Starting inside out lets the first particle set both corners.
    glm::vec3 low(INFINITY), high(-INFINITY);
    const float slots = float(std::max(1, emitter.settings.amount));
    for (const Placed& p : placed) {
      const glm::mat3 basis = particle_basis(emitter, *p.particle, p.position, p.velocity, state.billboard);
      const glm::vec4 color = emitter.color_of(*p.particle);
      // The particle's place in the emitter's array as a fraction of the amount: index 3 of 8
      // gives 0.375. It comes from the address, not the loop count, so sorting and dead neighbours
      // do not change it.
      const float slot = float(p.particle - emitter.particles().data()) / slots;
      // The order is the instance layout: four matrix columns, the colour, then roll, life
      // fraction, seed and slot. Whatever reads the instance stream must agree with it.
      const float values[INSTANCE_FLOATS] = {basis[0].x,       basis[0].y,
                                             basis[0].z,       0,
                                             basis[1].x,       basis[1].y,
                                             basis[1].z,       0,
                                             basis[2].x,       basis[2].y,
                                             basis[2].z,       0,
                                             p.position.x,     p.position.y,
                                             p.position.z,     1,
                                             color.r,          color.g,
                                             color.b,          color.a,
                                             p.particle->roll, emitter.life_fraction(*p.particle),
                                             p.particle->seed, slot};
      floats->insert(floats->end(), values, values + INSTANCE_FLOATS);
      low = glm::min(low, p.position);
      high = glm::max(high, p.position);
    }
    DrawItem item;
    item.source = DrawSource::Particles;
    item.mesh = mesh;
    item.material = material;
    item.state = state;
    item.instance_count = placed.size();
    item.particle_instances = std::move(floats);
    item.center = (low + high) * 0.5f;
    // The corners enclose particle centres, not their shapes, so the radius gets 1 extra; a lone
    // particle has a sphere of radius 1 instead of 0.
    item.radius = glm::length(high - low) * 0.5f + 1.0f;
    item.view_depth = glm::dot(item.center - camera_position, camera_forward);
    item.cast_shadow = false;
    // Counted before the culling test, so particles out of view are included.
    list.particle_count += placed.size();
    if (frustum.sees(item.center, item.radius)) list.items.push_back(std::move(item));
  }

  // An invisible node hides its whole subtree, lights included, because the walk returns before
  // reaching the children.
  void visit(const Node& node, const glm::mat4& parent_world) {
    if (!node.visible) return;
    const glm::mat4 world = parent_world * node.local_transform();
    switch (node.kind()) {
      case NodeKind::MeshInstance: add_mesh(*node.as<MeshInstanceNode>(), world); break;
      case NodeKind::MultiMesh: add_multimesh(*node.as<MultiMeshNode>(), world); break;
      case NodeKind::Particles: add_particles(*node.as<ParticleEmitterNode>(), world); break;
      case NodeKind::OmniLight: {
        const auto& light = *node.as<OmniLightNode>();
        // A light without energy or range is left out, so it takes no place among an item's
        // limited lights. Lights are not culled by the view, as one outside it can still light
        // what is inside.
        if (light.energy > 0.0f && light.range > 0.0f)
          list.omni_lights.push_back({glm::vec3(world[3]), srgb_to_linear(light.color) * light.energy * PI, light.range,
                                      std::max(0.01f, light.attenuation)});
        break;
      }
      case NodeKind::DirectionalLight: {
        const auto& light = *node.as<DirectionalLightNode>();
        // A directional light shines along its negative z axis; normalising removes any scale
        // inherited from parents.
        list.directional_lights.push_back({glm::normalize(-glm::vec3(world[2])),
                                           srgb_to_linear(light.color) * light.energy * PI, light.shadow_enabled});
        break;
      }
      default: break;
    }
    for (const auto& child : node.children()) visit(*child, world);
  }
};

}  // namespace

// Compares just the filled entries, since those past `count` may hold leftovers.
bool LightSet::operator==(const LightSet& other) const {
  return count == other.count && std::equal(index.begin(), index.begin() + count, other.index.begin());
}

LightSet lights_reaching(const std::vector<OmniLight>& lights, glm::vec3 center, float radius) {
  // The nearest kept so far, nearest first.
  std::array<float, MAX_OMNI_PER_ITEM> distances;
  LightSet set;
  for (size_t i = 0; i < lights.size(); ++i) {
    const float distance = glm::length(lights[i].position - center);
    // Keeps a light when its range touches the sphere: at distance 12 with radius 3, a range of 10
    // reaches, because 12 - 3 = 9.
    if (distance - radius > lights[i].range) continue;
    // When full, a newcomer must be strictly nearer than the farthest light kept, so on a tie the
    // earlier one stays. Lowering the count drops that farthest entry.
    if (set.count == MAX_OMNI_PER_ITEM) {
      if (distance >= distances[MAX_OMNI_PER_ITEM - 1]) continue;
      --set.count;
    }
    // Insertion by distance: with 2, 5 and 9 kept, a light at 4 shifts 9 and 5 up one place and
    // lands at position 1. Only entries below `count` are read, so `distances` needs no initial
    // values.
    int at = set.count++;
    for (; at > 0 && distances[size_t(at - 1)] > distance; --at) {
      distances[size_t(at)] = distances[size_t(at - 1)];
      set.index[size_t(at)] = set.index[size_t(at - 1)];
    }
    distances[size_t(at)] = distance;
    set.index[size_t(at)] = uint32_t(i);
  }
  // Back to list order, so the same lights give equal sets whatever their distances from each
  // item.
  std::sort(set.index.begin(), set.index.begin() + set.count);
  return set;
}

// A plain 2.2 power curve: 0.5 becomes about 0.22, while 0 and 1 stay put. Negative input is
// raised to 0 because pow is undefined for it.
glm::vec3 srgb_to_linear(glm::vec3 color) { return glm::pow(glm::max(color, glm::vec3(0.0f)), glm::vec3(2.2f)); }

DrawList collect_draw_list(const Node& root, const CameraNode& camera, float aspect) {
  const glm::mat4 camera_world = camera.global_transform();
  glm::mat3 camera_basis(camera_world);
  // Removes any scale on the camera node, which would otherwise resize billboarded particles.
  for (int axis = 0; axis < 3; ++axis) camera_basis[axis] = glm::normalize(camera_basis[axis]);
  Collector collector{camera,
                      Frustum(camera.projection_matrix(aspect) * camera.view_matrix()),
                      glm::vec3(camera_world[3]),
                      camera.forward(),
                      camera_basis,
                      {}};
  collector.visit(root, glm::mat4(1.0f));
  // The first environment node found supplies the settings; with none, or an empty one, the list
  // keeps its defaults.
  if (auto* node = find_first_of_kind<EnvironmentNode>(root); node && node->environment)
    collector.list.environment = *node->environment;
  // The explicit move is needed because returning a member of a local would otherwise copy the
  // whole list.
  return std::move(collector.list);
}

}  // namespace engine
