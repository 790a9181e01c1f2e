/*
 * Recolours a model through per-surface overrides, leaving the authored materials untouched. One
 * pass records the material in effect on each surface; the other copies those records, paints the
 * copies by surface class and installs them. The recording has to come first, while no paint is
 * installed, or a livery's colours would be stored as the authored ones.
 */
#include "scenes/livery_paint.h"

#include <algorithm>

#include "engine/scene/visual_nodes.h"
#include "scenes/livery_rule.h"

namespace {

std::shared_ptr<engine::StandardMaterial> working_copy(const std::shared_ptr<engine::Material>& base) {
  if (base->kind() == engine::MaterialKind::Standard) {
    return std::static_pointer_cast<engine::StandardMaterial>(base)->copy();
  }
  // Other material kinds carry nothing over, so such a surface is classified from fresh defaults
  // and its object name.
  return std::make_shared<engine::StandardMaterial>();
}

void paint_surface(engine::StandardMaterial& paint, const std::string& object_name, int livery) {
  const LiverySurface surface{
      .material_name = paint.name,
      .object_name = object_name,
      .albedo = glm::vec3(paint.albedo_color),
      .emission_enabled = paint.emission_enabled,
      .has_albedo_texture = paint.albedo_texture != nullptr,
      .transparent = paint.transparency != engine::Transparency::Disabled,
  };
  // Classify before the writes below, which overwrite the very properties the rule reads.
  const LiverySurfaceClass surface_class = classify_livery_surface(surface);
  const LiveryLook look = livery_look(livery, surface_class);
  // The look has no say in opacity; the authored alpha is carried through.
  const float alpha = paint.albedo_color.a;
  if (surface_class == LiverySurfaceClass::Emitter) {
    paint.albedo_color = glm::vec4(look.albedo, alpha);
    paint.emission = look.albedo;
    paint.emission_enabled = true;
    // Raises dim emitters to the minimum but keeps a brighter authored energy.
    paint.emission_energy = std::max(LIVERY_EMITTER_MIN_ENERGY, paint.emission_energy);
    return;
  }
  // Dropped so that the look's plain metallic and roughness values decide the finish.
  paint.metallic_texture = nullptr;
  paint.roughness_texture = nullptr;
  paint.emission_enabled = false;
  paint.albedo_color = glm::vec4(look.albedo, alpha);
  paint.metallic = look.metallic;
  paint.roughness = look.roughness;
  if (surface_class == LiverySurfaceClass::Glass) paint.albedo_texture = nullptr;
}

}  // namespace

void cache_surface_materials(engine::Node& root, SurfaceMaterialCache& cache) {
  engine::walk_meshes(root, [&](engine::MeshInstanceNode& mesh_node) {
    auto& materials = cache[mesh_node.id()];
    materials.clear();
    // Null materials are stored too, which keeps each index equal to its surface number.
    for (size_t i = 0; i < mesh_node.surface_count(); ++i) materials.push_back(mesh_node.active_material(i));
  });
}

void apply_livery_to_model(engine::Node& root, int livery, const SurfaceMaterialCache& cache) {
  livery = std::clamp(livery, 0, LIVERY_COUNT - 1);
  engine::walk_meshes(root, [&](engine::MeshInstanceNode& mesh_node) {
    if (livery_skips_object(mesh_node.name)) return;
    const auto cached = cache.find(mesh_node.id());
    for (size_t i = 0; i < mesh_node.surface_count(); ++i) {
      if (livery == 0) {
        // Needs no cache entry, so this also works for a mesh that was never recorded.
        mesh_node.set_surface_override(i, nullptr);
        continue;
      }
      const bool mounted = cached != cache.end() && i < cached->second.size();
      const std::shared_ptr<engine::Material> base = mounted ? cached->second[i] : mesh_node.active_material(i);
      if (!base) continue;
      auto paint = working_copy(base);
      paint_surface(*paint, mesh_node.name, livery);
      mesh_node.set_surface_override(i, std::move(paint));
    }
  });
}
