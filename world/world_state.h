// world/world_state.h: the scene, effects and sound fields of the game root.
//   the scene itself, whose root node stands for the game root in the 3D world
//   material, mesh, model and bounds caches (they fill on first use and are never cleared)
//   the space scene's nodes: camera, planets, star layers
//   the sound table, its players and the pooled voices (audio/sound_state.h)
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio/sound_state.h"
#include "engine/mesh/aabb.h"
#include "engine/mesh/material.h"
#include "engine/mesh/mesh.h"
#include "engine/model/model.h"
#include "engine/rng/rng.h"
#include "engine/scene/scene.h"

class EngineExhaust;

std::shared_ptr<engine::StandardMaterial> make_hit_overlay_material();

struct WorldState : SoundState {
  // Everything 3D hangs below scene.root(), the game root's node.
  engine::Scene scene;

  // Caches of the world helpers; keyed by material key and asset name.
  std::map<std::string, std::shared_ptr<engine::StandardMaterial>> materials;
  std::shared_ptr<engine::Mesh> shared_sphere;       // radius 1, 20 x 12, built by the first sphere()
  std::shared_ptr<engine::Mesh> small_sphere;        // radius 1, 12 x 7, for SphereDetail::Small
  engine::ModelCache model_cache;                    // "assets/NAME.glb" by NAME, shared with the fighter loader
  std::map<std::string, engine::Aabb> bounds_cache;  // the first instance's box, in its parent frame
  // The white flash laid over a hit hostile or rock.
  std::shared_ptr<engine::StandardMaterial> hit_overlay = make_hit_overlay_material();

  // The ship rig's plumes, copied after every fit of the fighter's model.
  std::vector<EngineExhaust*> engines;

  // The space scene (built once by _build_space).
  engine::Handle<engine::CameraNode> cam;
  engine::Handle<engine::MeshInstanceNode> backdrop_planet;
  engine::Handle<engine::MeshInstanceNode> backdrop_atmosphere;
  engine::Handle<engine::MeshInstanceNode> backdrop_ring;
  engine::Handle<engine::MeshInstanceNode> jupiter;  // the stage-clear planet, hidden until then
  engine::Handle<engine::MeshInstanceNode> clear_atmosphere;
  engine::Handle<engine::MeshInstanceNode> clear_ring;
  engine::Handle<engine::MultiMeshNode> star_field;
  std::shared_ptr<engine::ShaderMaterial> star_material;  // "travel" is set every sub-step
  // Pooled hazard rocks and the background rocks; each node carries its record as metadata.
  std::vector<engine::Handle<engine::Node>> scenery;
  std::vector<engine::Handle<engine::Node>> distant_scenery;
  // The regolith, ice and crystal materials by kind name, made once and shared by every rock.
  std::map<std::string, std::shared_ptr<engine::ShaderMaterial>> hazard_materials;
  // Places the rocks; its own generator, so the scenery never shifts the game's sequence.
  engine::Rng scenery_rng;
  // Parent of the self-timed explosion bursts and impact sparks.
  engine::Handle<engine::Node> vfx_root;
};
