/*
 * Spawns short-lived glowing meshes and fades them out by age. Each spawn method builds a node
 * with its own material, adds it as a child and records a handle to it in `_ghosts`, `_streaks` or
 * `_beams`; `tick` then ages those lists, drives scale and alpha from the age and frees what is
 * spent. The lists hold handles while the tree holds the nodes, so an entry and its node have to
 * be removed together. Afterimages copy the hull parts last gathered by `set_fighter_template`,
 * and a rail lance also spawns dash streaks.
 */
#include "scenes/vfx/phase_dash_vfx.h"

#include <algorithm>
#include <cmath>

#include "engine/mesh/primitives.h"
#include "engine/scene/visual_nodes.h"
#include "world/art_resources.h"

namespace {

constexpr float MAX_AFTERIMAGE_ROLL = 0.45f;
constexpr float STREAK_OFFSETS[] = {-1.15f, 0.0f, 1.15f};

struct GhostLook {
  float alpha, hdr_boost, fresnel_pow, core_fill;
};
constexpr GhostLook AFTERIMAGE_LOOK{0.4f, 1.55f, 3.4f, 0.015f};
constexpr GhostLook STREAK_LOOK{0.42f, 1.85f, 0.8f, 0.28f};
constexpr GhostLook LANCE_CORE_LOOK{0.98f, 3.25f, 0.4f, 1.0f};
constexpr GhostLook LANCE_SHEATH_LOOK{0.54f, 2.15f, 0.55f, 0.62f};
constexpr glm::vec4 LANCE_CORE_COLOUR{1.0f, 248 / 255.0f, 228 / 255.0f, 1.0f};    // "fff8e4"
constexpr glm::vec4 LANCE_STREAK_COLOUR{1.0f, 216 / 255.0f, 110 / 255.0f, 1.0f};  // "ffd86e"

// Makes a new material on every call, because `tick` fades each effect on its own; a shared one
// would fade them all together. The alpha set here holds until the first `tick` replaces it.
std::shared_ptr<engine::ShaderMaterial> ghost_material(glm::vec4 colour, const GhostLook& look) {
  auto material = game_shader_material("shaders/phase_ghost");
  material->set_param("tint", glm::vec3(colour));
  material->set_param("alpha", look.alpha);
  material->set_param("hdr_boost", look.hdr_boost);
  material->set_param("fresnel_pow", look.fresnel_pow);
  material->set_param("core_fill", look.core_fill);
  material->set_param("scan_amp", 0.0f);
  return material;
}

// The stand-in afterimage while no hull is known: a flat-shaded dart.
const std::shared_ptr<engine::Mesh>& fallback_dart() {
  static const std::shared_ptr<engine::Mesh> dart = [] {
    const glm::vec3 nose{0.0f, 0.0f, -1.95f}, tail{0.0f, 0.0f, 1.55f}, ridge{0.0f, 0.42f, -0.1f};
    const glm::vec3 left_root{-0.55f, 0.0f, 0.2f}, right_root{0.55f, 0.0f, 0.2f};
    const glm::vec3 left_tip{-1.82f, -0.05f, 1.15f}, right_tip{1.82f, -0.05f, 1.15f};
    const glm::vec3 left_lead{-0.42f, 0.0f, -0.78f}, right_lead{0.42f, 0.0f, -0.78f};
    const glm::vec3 triangles[][3] = {
        {nose, right_lead, ridge},        {nose, ridge, left_lead},    {ridge, right_lead, right_root},
        {ridge, left_root, left_lead},    {ridge, right_root, tail},   {ridge, tail, left_root},
        {left_lead, left_root, left_tip}, {left_root, tail, left_tip}, {right_lead, right_tip, right_root},
        {right_root, right_tip, tail},
    };
    engine::MeshBuilder builder;
    for (const auto& corners : triangles) {
      const glm::vec3 cross = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
      // A triangle without area has a zero cross product, which cannot be normalised, so it gets
      // an upward normal instead.
      builder.set_normal(glm::dot(cross, cross) > 0.0f ? glm::normalize(cross) : glm::vec3(0.0f, 1.0f, 0.0f));
      builder.add_triangle(corners[0], corners[1], corners[2]);
    }
    return builder.build();
  }();
  return dart;
}

const std::shared_ptr<engine::Mesh>& streak_mesh() {
  static const auto mesh = engine::make_box({.size = {0.022f, 0.014f, 2.2f}});
  return mesh;
}

const std::shared_ptr<engine::Mesh>& rail_mesh() {
  // One unit tall, so that a y scale is directly the lance's length.
  static const auto mesh = engine::make_cylinder({.height = 1.0f, .radial_segments = 24, .rings = 1});
  return mesh;
}

std::shared_ptr<engine::MeshInstanceNode> glow_mesh(const std::string& name, const std::shared_ptr<engine::Mesh>& mesh,
                                                    std::shared_ptr<engine::ShaderMaterial> material) {
  auto node = std::make_shared<engine::MeshInstanceNode>(name, mesh);
  node->material_override = std::move(material);
  node->cast_shadow = false;
  return node;
}

void free_node(const engine::Handle<engine::Node>& handle) {
  if (engine::Node* node = handle.get()) node->free_now();
}

// Frees the oldest entries until there is room for one more: with a cap of 10 and 10 entries, one
// goes and the caller's push brings the list back to 10. Call it before the push, with a cap of at
// least 1.
template <class Entry>
void make_room(std::vector<Entry>& entries, size_t cap) {
  while (entries.size() >= cap) {
    free_node(entries.front().node);
    entries.erase(entries.begin());
  }
}

// Walks the tree depth first, multiplying local transforms on the way down, so each part ends up
// in the space the starting transform was given in. A node with "Exhaust" in its name adds no
// part, but its children are still visited.
void collect_parts(const engine::Node& node, const glm::mat4& transform,
                   std::vector<PhaseDashVfx::TemplatePart>& parts) {
  const auto* mesh_node = node.as<engine::MeshInstanceNode>();
  if (mesh_node && mesh_node->mesh && node.name.find("Exhaust") == std::string::npos)
    parts.push_back({.mesh = mesh_node->mesh, .transform = transform});
  for (const std::shared_ptr<engine::Node>& child : node.children())
    collect_parts(*child, transform * child->local_transform(), parts);
}

// Ages every entry, newest first; spent entries free their node. `look` sets the live values.
template <class Entry, class Look>
void age_entries(std::vector<Entry>& entries, double delta, Look look) {
  // Runs backwards because erasing shifts only the entries behind it, which have been handled
  // already. Of three entries, erasing number 1 moves number 2 into its place and the loop goes on
  // to 0.
  for (size_t i = entries.size(); i-- > 0;) {
    Entry& entry = entries[i];
    entry.age += delta;
    // The floor on `life` avoids a division by zero; an effect with zero life is then spent on the
    // first tick of normal length.
    const double t = std::clamp(entry.age / std::max(entry.life, 1e-6), 0.0, 1.0);
    engine::Node* node = entry.node.get();
    // An entry whose node has already gone is dropped as well, before its age is up.
    if (t >= 1.0 || !node) {
      free_node(entry.node);
      entries.erase(entries.begin() + std::ptrdiff_t(i));
      continue;
    }
    look(entry, *node, float(t));
  }
}

}  // namespace

PhaseDashVfx::PhaseDashVfx() : Node("PhaseDashVfx") {
  // The shared meshes exist before the first dash.
  fallback_dart();
  streak_mesh();
  rail_mesh();
}

void PhaseDashVfx::set_fighter_template(const engine::Node* hull) {
  _template_parts.clear();
  // Starting from the hull's own local transform keeps its offset within its parent, so a copied
  // part sits where it does on the ship.
  if (hull) collect_parts(*hull, hull->local_transform(), _template_parts);
}

void PhaseDashVfx::spawn_afterimage(glm::vec3 position, glm::vec3 rotation, glm::vec3 scale, glm::vec4 colour,
                                    double life) {
  make_room(_ghosts, AFTERIMAGE_CAP);
  auto root = std::make_shared<engine::Node>("DashAfterimage");
  root->position = position;
  root->rotation = {rotation.x, rotation.y, std::clamp(rotation.z, -MAX_AFTERIMAGE_ROLL, MAX_AFTERIMAGE_ROLL)};
  root->scale = scale;
  // Shared by all parts of this one afterimage, so that a single alpha change fades the whole
  // ghost.
  auto material = ghost_material(colour, AFTERIMAGE_LOOK);
  if (_template_parts.empty()) {
    root->add_child(glow_mesh("Dart", fallback_dart(), material));
  } else {
    for (const TemplatePart& part : _template_parts) {
      auto piece = glow_mesh("HullPart", part.mesh, material);
      piece->set_local_transform(part.transform);
      root->add_child(std::move(piece));
    }
  }
  _ghosts.push_back(
      {.node = engine::Handle<engine::Node>(add_child(root)), .mat = material, .life = life, .base_scale = scale});
}

void PhaseDashVfx::spawn_dash_streaks(glm::vec3 position, glm::vec3 direction, glm::vec4 colour, double life) {
  glm::vec3 forward{direction.x, 0.0f, direction.z};
  // A squared length under 0.001, that is a flat length under about 0.03, counts as no direction.
  // Normalising a zero vector would give NaN; a dash straight up, for example, falls back to +x.
  forward = glm::dot(forward, forward) < 0.001f ? glm::vec3(1.0f, 0.0f, 0.0f) : glm::normalize(forward);
  // The flat direction turned a quarter turn, already of unit length: forward -z gives side +x.
  const glm::vec3 side{-forward.z, 0.0f, forward.x};
  for (float offset : STREAK_OFFSETS) {
    // Room is made for each streak rather than once per dash, so when the list is full the three
    // new streaks push out the three oldest.
    make_room(_streaks, STREAK_CAP);
    auto material = ghost_material(colour, STREAK_LOOK);
    auto streak = glow_mesh("DashStreak", streak_mesh(), material);
    // The outer streaks sit further back, 1.32 behind the position against 0.8 for the middle one,
    // which makes a shallow arrowhead.
    streak->position = position + side * offset - forward * (0.8f + 0.45f * std::abs(offset));
    streak->look_at(streak->position + forward);
    // The box is 2.2 long, so the middle streak measures 2.42 and the outer ones about 1.72. The
    // factor is also stored as `base_z`, for `tick` to stretch from.
    const float length_scale = offset == 0.0f ? 1.1f : 0.78f;
    streak->scale = {1.0f, 1.0f, length_scale};
    _streaks.push_back({.node = engine::Handle<engine::Node>(add_child(streak)),
                        .mat = material,
                        .life = life,
                        .base_z = length_scale});
  }
}

void PhaseDashVfx::spawn_rail_lance(glm::vec3 from, glm::vec3 to, glm::vec4 colour, double life) {
  const float distance = glm::length(to - from);
  // Points closer than 1 still give a lance of length 1 about their midpoint: 0.4 apart, it
  // reaches 0.3 past each end.
  const float length = std::max(1.0f, distance);
  // Divided by the true distance, not the raised length, to keep `along` a unit vector. Points
  // that coincide have no direction, so -z stands in.
  const glm::vec3 along = distance > 1e-4f ? (to - from) / distance : glm::vec3(0.0f, 0.0f, -1.0f);
  auto root = std::make_shared<engine::Node>("RailLance");
  root->position = (from + to) * 0.5f;
  // The cylinder's own y axis runs along the lance.
  const glm::vec3 helper = std::abs(along.y) > 0.99f ? glm::vec3(1.0f, 0.0f, 0.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
  const glm::vec3 across = glm::normalize(glm::cross(helper, along));
  // The columns are the node's x, y and z axes. The third is the cross product of the other two,
  // which keeps the basis right-handed, so the meshes are not mirrored.
  root->set_basis(glm::mat3(across, along, glm::cross(across, along)));
  auto core_mat = ghost_material(LANCE_CORE_COLOUR, LANCE_CORE_LOOK);
  auto sheath_mat = ghost_material(colour, LANCE_SHEATH_LOOK);
  auto core = glow_mesh("LanceCore", rail_mesh(), core_mat);
  core->scale = {0.42f, length, 0.42f};
  auto sheath = glow_mesh("LanceSheath", rail_mesh(), sheath_mat);
  sheath->scale = {1.18f, length, 1.18f};
  root->add_child(core);
  root->add_child(sheath);
  _beams.push_back({.node = engine::Handle<engine::Node>(add_child(root)),
                    .core = engine::Handle<engine::Node>(core),
                    .sheath = engine::Handle<engine::Node>(sheath),
                    .core_mat = core_mat,
                    .sheath_mat = sheath_mat,
                    .life = life,
                    .dist = length});
  // Starting 1.1 ahead makes up for the streaks' own setback: on a level lance the middle one is
  // centred 0.3 in front of `from` and the outer ones about 0.2 behind it. These streaks count
  // towards `STREAK_CAP` too.
  spawn_dash_streaks(from + along * 1.1f, along, LANCE_STREAK_COLOUR, 0.18);
}

void PhaseDashVfx::tick(double delta) {
  age_entries(_ghosts, delta, [](Afterimage& ghost, engine::Node& node, float t) {
    // Worked out from the stored scale, not the current one, so the growth ends at 10% instead of
    // compounding every tick.
    node.scale = ghost.base_scale * (1.0f + 0.1f * t);
    ghost.mat->set_param("alpha", 0.7f * (1.0f - std::pow(t, 1.6f)));
  });
  age_entries(_streaks, delta, [](Streak& streak, engine::Node& node, float t) {
    const float width = 1.0f - 0.75f * t;
    // The streak thins to a quarter of its width while stretching to 1.55 times its length.
    node.scale = {width, width, streak.base_z * (1.0f + 0.55f * t)};
    streak.mat->set_param("alpha", 0.78f * (1.0f - t) * (1.0f - t));
  });
  age_entries(_beams, delta, [](Lance& lance, engine::Node&, float t) {
    // Powers below 1 make both widths shrink fastest at the start, the core from 0.45 to 0.06 and
    // the sheath from 1.22 to 0.20. The y scale stays at `dist`, so the lance thins without
    // getting shorter.
    const float core = 0.45f - 0.39f * std::pow(t, 0.75f);
    const float sheath = 1.22f - 1.02f * std::pow(t, 0.65f);
    if (engine::Node* node = lance.core.get()) node->scale = {core, lance.dist, core};
    if (engine::Node* node = lance.sheath.get()) node->scale = {sheath, lance.dist, sheath};
    lance.core_mat->set_param("alpha", 0.98f * (1.0f - t));
    lance.sheath_mat->set_param("alpha", 0.56f * (1.0f - t) * (1.0f - t));
  });
}

void PhaseDashVfx::reset() {
  // The nodes go before the lists are cleared, because the handles are what `tick` finds them by;
  // without them the effects would stay in the tree and never fade. The hull template is kept for
  // the next dash.
  for (const Afterimage& ghost : _ghosts) free_node(ghost.node);
  for (const Streak& streak : _streaks) free_node(streak.node);
  for (const Lance& lance : _beams) free_node(lance.node);
  _ghosts.clear();
  _streaks.clear();
  _beams.clear();
}
