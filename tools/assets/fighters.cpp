// The three player fighters. Each is described once, part by part; the description becomes
// both the flight hull (with engine and gun sockets) and the hangar's exploded model (the same
// parts as "Part_" groups, plus the internal cores that only the exploded view shows).
//
// Exploded parts keep their pivot at the model origin, so the showcase's label and plume
// offsets, which are given in each part's own frame, are plain model coordinates. The ship
// faces −z; the nose lies near z −4.85 and the nozzle exits near z +3.45.
//
// Material names feed the livery recolour, which tests substrings: "emitter"/"glow" make an
// emitter, "glass" makes glass, "accent"/"stripe"/"amber" an accent; everything else is body,
// classed by brightness. No body name may contain "ion" by accident.
#include <cmath>

#include "tools/assets/catalog.h"
#include "tools/assets/palette.h"
#include "tools/assets/placement.h"
#include "tools/assets/shapes.h"

namespace assetgen {
namespace {

constexpr float kPi = 3.14159265f;

// One material per role. The build functions name roles rather than colours, so a fighter is
// repainted by editing its palette alone. The palettes use designated initialisers, which must
// follow this declaration order.
struct FighterPalette {
  Material light, mid, dark, accent, glass, emitter, core, metal;
};

// The names matter as much as the colours, since the livery recolour sorts materials by them.
// "fusion" does contain "ion", but that rule concerns body names and this is a glow.
const FighterPalette kFalconPalette{
    .light = body("hull_ceramic_white", 0xe9e6df, 0.12f, 0.42f),
    .mid = body("hull_panel_grey", 0x8d939b, 0.35f, 0.5f),
    .dark = body("frame_graphite", 0x2a2e35, 0.55f, 0.45f),
    .accent = body("accent_stripe_red", 0xd63e22, 0.2f, 0.4f),
    .glass = glass("canopy_glass", 0x1b2c40, 0.62f),
    .emitter = lamp("engine_emitter", 0x6fe2ff),
    .core = lamp("fusion_core_glow", 0x54e4ff),
    .metal = body("nozzle_titanium", 0x50575f, 0.85f, 0.32f),
};
const FighterPalette kVanguardPalette{
    .light = body("armor_plate_sand", 0xcfc6b2, 0.2f, 0.5f),
    .mid = body("hull_gunmetal", 0x5f666f, 0.6f, 0.42f),
    .dark = body("frame_graphite", 0x2a2e35, 0.55f, 0.45f),
    .accent = body("accent_amber", 0xe8912a, 0.3f, 0.4f),
    .glass = glass("canopy_glass_amber", 0x3c2a12, 0.64f),
    .emitter = lamp("engine_emitter_amber", 0xffa04a),
    .core = lamp("fusion_core_glow_amber", 0xff9b38),
    .metal = body("nozzle_titanium", 0x50575f, 0.85f, 0.32f),
};
// The emitter here lights more than the nozzles: the rails, the dorsal strip and the rings on the
// pods use it too.
const FighterPalette kAegisPalette{
    .light = body("hull_ceramic_white", 0xe9e6df, 0.12f, 0.42f),
    .mid = body("hull_panel_pale", 0xa9b2bb, 0.3f, 0.48f),
    .dark = body("frame_graphite", 0x2a2e35, 0.55f, 0.45f),
    .accent = body("accent_stripe_cyan", 0x23b8d8, 0.25f, 0.38f),
    .glass = glass("canopy_glass", 0x14304a, 0.6f),
    .emitter = lamp("rail_emitter_cyan", 0x74f0ff),
    .core = lamp("fusion_core_glow", 0x6ef4ff),
    .metal = body("nozzle_titanium", 0x50575f, 0.85f, 0.32f),
};

// Hands out one mesh per part: "Part_<name>" holding "<name>_Mesh" in the exploded model, a
// plain "<name>" group in the flight hull.
class FighterKit {
 public:
  // Registers all eight materials whichever form is built, so the flight hull also carries the
  // core material that only the exploded view draws with.
  FighterKit(Model& model, const FighterPalette& palette, bool exploded) : model_(model), exploded_(exploded) {
    light = model.material(palette.light);
    mid = model.material(palette.mid);
    dark = model.material(palette.dark);
    accent = model.material(palette.accent);
    glass = model.material(palette.glass);
    emitter = model.material(palette.emitter);
    core = model.material(palette.core);
    metal = model.material(palette.metal);
  }

  bool exploded() const { return exploded_; }

  // Adds a group directly under the root and returns the mesh one level below it. The blueprints
  // treat each such group as one part, so meshes added to it later are outlined together with it.
  MeshBuilder& part(const std::string& name, const std::string& mesh_name = "") {
    Node& group = exploded_ ? model_.root.add("Part_" + name) : model_.root.add(name);
    return group.add(mesh_name.empty() ? name + "_Mesh" : mesh_name).mesh;
  }
  // A second mesh inside the part made last (e.g. the canopy's frame beside its glass).
  MeshBuilder& extra(const std::string& mesh_name) { return model_.root.children.back()->add(mesh_name).mesh; }

  // Sockets are bare nodes that carry only a position. The exploded model gets none, so the build
  // functions can call this without checking the mode.
  void socket(const char* name, glm::vec3 at) {
    if (!exploded_) model_.root.add(name, at);
  }

  // Material indices as handed out by the model given to the constructor; they mean nothing in
  // another model.
  int light, mid, dark, accent, glass, emitter, core, metal;

 private:
  // Held by reference, so the model must outlive the kit.
  Model& model_;
  bool exploded_;
};

// Both sides of a symmetric part: build describes the right one (+x); the left is its mirror.
template <typename Build>
void sides(FighterKit& kit, const std::string& name, Build build) {
  // The shape is built once into a scratch mesh and then copied to both sides, so the two halves
  // can't drift apart.
  MeshBuilder right;
  build(right);
  // Mirroring the identity flips x, so a nacelle described at x 1.28 lands at -1.28 on the left.
  kit.part(name + "_L").append(right, mirrored(glm::mat4(1.0f)));
  kit.part(name + "_R").append(right);
}

// Glass and rim share one group: the part is made first, then the rim is added with extra(), so no
// other part may come between them.
void canopy(FighterKit& kit, glm::vec3 center, glm::vec3 radii) {
  kit.part("Canopy").ellipsoid(kit.glass, center, radii, 14, 8);
  std::vector<glm::vec2> rim;
  for (int i = 0; i < 12; ++i) {
    // Twelve points on an ellipse slightly wider than the glass, as x and z pairs; the height
    // comes from the placement. For the falcon, i = 3 is a quarter turn and gives z = -2.2 + 0.95
    // + 0.06 = -1.19.
    float a = 2.0f * kPi * float(i) / 12.0f;
    rim.push_back({center.x + (radii.x + 0.05f) * std::cos(a), center.z + (radii.z + 0.06f) * std::sin(a)});
  }
  // The rim lies a quarter of the glass height below its centre, where the ellipsoid is still
  // about 97% of its full width, so the frame encloses it closely.
  kit.extra("Cockpit_Rim").plate(kit.dark, rim, 0.07f, 0.02f, at({0.0f, center.y - radii.y * 0.25f, 0.0f}));
}

// Adds the two inner parts, placed relative to the core centre so that each fighter only passes
// one point.
void cores(FighterKit& kit, glm::vec3 core_center) {
  if (!kit.exploded()) return;  // sealed inside the flight hull
  MeshBuilder& cage = kit.part("InternalCore");
  cage.box(kit.mid, {0.0f, core_center.y - 0.08f, core_center.z - 0.15f}, {0.62f, 0.42f, 1.5f}, 0.1f);
  // The offsets keep all three rings within the box, which runs from 0.9 ahead of the core centre
  // to 0.6 behind it.
  for (float dz : {-0.7f, -0.2f, 0.3f}) {
    washer(cage, kit.dark, 0.3f, 0.4f, 0.08f, 12, at({0.0f, core_center.y - 0.08f, core_center.z + dz}));
  }
  MeshBuilder& fusion = kit.part("FusionCore");
  fusion.ellipsoid(kit.core, core_center, glm::vec3(0.24f), 16, 10);
  // The two rings are turned a quarter about different axes so that they cross. Their inner radii,
  // 0.28 and 0.3, clear the sphere's 0.24.
  washer(fusion, kit.metal, 0.28f, 0.36f, 0.08f, 16, at(core_center, {kPi * 0.5f, 0.0f, 0.0f}));
  washer(fusion, kit.metal, 0.3f, 0.38f, 0.06f, 16, at(core_center, {0.0f, kPi * 0.5f, 0.0f}));
}

// Fighter 0, CV-07: a white ceramic twin-boom interceptor with a long radome and delta wings.
void falcon(FighterKit& kit) {
  MeshBuilder& nose = kit.part("NoseFairing");
  // The cone ends at z -4.72 with radius 0.11, exactly where the lathed fairing starts, so that
  // end of the lathe needs no cap. Move both together.
  nose_cone(nose, kit.dark, {0.0f, 0.12f, -4.95f}, -4.72f, 0.11f);
  nose.lathe(kit.light, {{0.11f, -4.72f}, {0.24f, -4.2f}, {0.31f, -3.6f}, {0.34f, -3.2f}}, 12,
             {.smooth = true, .cap_start = false, .cap_end = true}, at({0.0f, 0.12f, 0.0f}));

  MeshBuilder& hull = kit.part("CoreFuselage");
  // The first ring starts at z -3.3 while the nose runs back to -3.2; the overlap hides the joint.
  hull.loft(kit.light,
            {hull_ring(0.34f, 0.3f, 0.26f, 0.45f, -3.3f, 0.12f), hull_ring(0.52f, 0.42f, 0.32f, 0.45f, -2.4f, 0.1f),
             hull_ring(0.66f, 0.46f, 0.36f, 0.45f, -1.0f, 0.1f), hull_ring(0.7f, 0.44f, 0.36f, 0.45f, 0.8f, 0.1f),
             hull_ring(0.56f, 0.36f, 0.3f, 0.45f, 2.4f, 0.1f), hull_ring(0.4f, 0.26f, 0.22f, 0.45f, 3.1f, 0.1f)});
  hull.box(kit.dark, {0.0f, 0.1f, 3.12f}, {0.58f, 0.36f, 0.06f});
  for (float side : {-1.0f, 1.0f}) hull.box(kit.accent, {side * 0.69f, 0.12f, -0.6f}, {0.03f, 0.1f, 2.6f});

  canopy(kit, {0.0f, 0.5f, -2.2f}, {0.3f, 0.28f, 0.95f});
  cores(kit, {0.0f, 0.2f, 0.65f});

  MeshBuilder& spine = kit.part("DorsalSpine");
  spine.loft(kit.mid,
             {hull_ring(0.05f, 0.04f, 0.04f, 0.4f, -1.3f, 0.52f), hull_ring(0.16f, 0.14f, 0.08f, 0.4f, -0.8f, 0.55f),
              hull_ring(0.18f, 0.16f, 0.08f, 0.4f, 2.0f, 0.55f), hull_ring(0.1f, 0.06f, 0.06f, 0.4f, 2.6f, 0.52f)});
  // The spine's top is at 0.55 + 0.16 = 0.71, so a strip 0.02 thick centred at 0.715 shows just
  // above it.
  spine.box(kit.accent, {0.0f, 0.715f, 0.5f}, {0.08f, 0.02f, 2.2f});

  // Fin outlines are given as height and z, so the negative heights make this one hang below the
  // hull.
  fin(kit.part("VentralKeel"), kit.mid, {0.0f, -0.22f, 0.0f},
      {{0.0f, -0.4f}, {0.0f, 2.4f}, {-0.55f, 2.75f}, {-0.5f, 1.2f}}, 0.08f, 0.0f);

  sides(kit, "Canard", [&](MeshBuilder& mb) {
    mb.plate(kit.light, {{0.5f, -2.4f}, {1.45f, -1.8f}, {1.45f, -1.52f}, {0.5f, -1.55f}}, 0.06f, 0.02f,
             at({0, 0.12f, 0}));
    // This patch shares the canard's height but is 0.01 thicker, so it stands out on both faces
    // instead of flickering in the same plane.
    mb.plate(kit.accent, {{1.2f, -1.97f}, {1.44f, -1.82f}, {1.44f, -1.55f}, {1.2f, -1.56f}}, 0.07f, 0.0f,
             at({0, 0.12f, 0}));
  });
  sides(kit, "Wing", [&](MeshBuilder& mb) {
    mb.plate(kit.light, {{0.6f, -1.3f}, {3.15f, 0.55f}, {3.15f, 1.25f}, {0.6f, 2.2f}}, 0.14f, 0.05f, at({0, 0.08f, 0}));
    // The wing is 0.14 thick around y 0.08, so its upper face is at 0.15. A patch 0.02 thick at
    // 0.16 rests on that face and shows from above only.
    mb.plate(kit.accent, {{2.5f, 0.16f}, {3.13f, 0.6f}, {3.13f, 0.98f}, {2.5f, 0.72f}}, 0.02f, 0.0f, at({0, 0.16f, 0}));
    mb.plate(kit.mid, {{0.75f, 0.9f}, {2.1f, 1.05f}, {2.1f, 1.5f}, {0.75f, 1.9f}}, 0.02f, 0.0f, at({0, 0.16f, 0}));
  });
  sides(kit, "Ordnance", [&](MeshBuilder& mb) {
    mb.box(kit.dark, {2.65f, -0.1f, 0.6f}, {0.08f, 0.2f, 1.1f});
    missile(mb, kit.mid, kit.accent, kit.dark, {2.65f, -0.32f, 1.75f}, 2.3f, 0.12f);
  });
  sides(kit, "Nacelle", [&](MeshBuilder& mb) {
    // The nacelle starts at z -0.9 and is 3.65 long, so it ends at 2.75, where the nozzle begins.
    // Changing its length means moving the nozzle too.
    nacelle(mb, kit.light, kit.dark, {1.28f, 0.12f, -0.9f}, 3.65f, 0.36f);
    mb.box(kit.accent, {1.28f, 0.49f, 0.3f}, {0.1f, 0.03f, 1.6f});
  });
  sides(kit, "Nozzle", [&](MeshBuilder& mb) {
    nozzle(mb, kit.metal, kit.emitter, {1.28f, 0.12f, 2.75f}, 3.45f, 0.33f);
  });
  sides(kit, "TailFin", [&](MeshBuilder& mb) {
    fin(mb, kit.light, {1.28f, 0.42f, 0.0f}, {{0.0f, 1.3f}, {0.0f, 2.75f}, {0.9f, 3.05f}, {0.95f, 2.45f}}, 0.07f,
        0.26f);
    // The accent repeats the fin's two tip points and is a little thicker, so it wraps the tip on
    // both sides.
    fin(mb, kit.accent, {1.28f, 0.42f, 0.0f}, {{0.7f, 2.28f}, {0.72f, 2.92f}, {0.9f, 3.05f}, {0.95f, 2.45f}}, 0.08f,
        0.26f);
  });

  // Sockets don't pass through sides(), so both signs of x are written out. The engine positions
  // repeat the nozzle exits by hand and must be changed with them.
  kit.socket("Engine_L", {-1.28f, 0.12f, 3.45f});
  kit.socket("Engine_R", {1.28f, 0.12f, 3.45f});
  kit.socket("Gun_L", {-0.62f, 0.06f, -2.45f});
  kit.socket("Gun_R", {0.62f, 0.06f, -2.45f});
}

// Fighter 1, CV-14: a heavy gunmetal assault craft with a forked ram prow, a vertical launch
// block on its back, rocket pods and four engines.
void vanguard(FighterKit& kit) {
  MeshBuilder& prow = kit.part("NoseFairing");
  // Both prongs go into the one nose part, so they move as a unit in the exploded view; sides()
  // would split them into left and right parts.
  for (float side : {-1.0f, 1.0f}) {
    float x = 0.7f * side;
    prow.loft(kit.light, {hull_ring(0.1f, 0.08f, 0.08f, 0.5f, -4.95f, 0.16f, x),
                          hull_ring(0.22f, 0.2f, 0.18f, 0.4f, -4.45f, 0.16f, x),
                          hull_ring(0.3f, 0.28f, 0.26f, 0.4f, -2.8f, 0.16f, x)});
    prow.box(kit.accent, {x, 0.44f, -3.9f}, {0.36f, 0.03f, 0.6f});
  }
  // Bridges the prongs: it reaches x 0.55 on each side while their inner faces are at 0.4 at the
  // rear, and it runs back into the hull's front ring.
  prow.box(kit.dark, {0.0f, 0.12f, -3.15f}, {1.1f, 0.3f, 0.7f}, 0.08f);

  MeshBuilder& hull = kit.part("CoreFuselage");
  hull.loft(kit.mid,
            {hull_ring(0.85f, 0.38f, 0.34f, 0.35f, -2.95f, 0.12f), hull_ring(1.0f, 0.5f, 0.42f, 0.35f, -1.5f, 0.12f),
             hull_ring(1.05f, 0.5f, 0.42f, 0.35f, 1.0f, 0.12f), hull_ring(0.9f, 0.42f, 0.36f, 0.35f, 2.6f, 0.12f),
             hull_ring(0.7f, 0.3f, 0.3f, 0.35f, 3.05f, 0.12f)});
  for (float side : {-1.0f, 1.0f}) {
    hull.box(kit.light, {side * 0.82f, 0.58f, -0.6f}, {0.36f, 0.08f, 2.2f}, 0.03f);
    hull.box(kit.accent, {side * 1.05f, 0.16f, -0.3f}, {0.04f, 0.14f, 2.4f});
  }

  canopy(kit, {0.0f, 0.58f, -1.85f}, {0.32f, 0.26f, 0.8f});
  cores(kit, {0.0f, 0.22f, 0.6f});

  MeshBuilder& vls = kit.part("DorsalSpine");
  vls.box(kit.light, {0.0f, 0.66f, 0.75f}, {0.9f, 0.22f, 1.8f}, 0.05f);
  for (int row = 0; row < 4; ++row) {
    for (float side : {-1.0f, 1.0f}) {
      // The rows sit at z 0.1, 0.52, 0.94 and 1.36. Each lid is 0.32 long, which leaves a gap of
      // 0.1 between them.
      float z = 0.1f + 0.42f * float(row);
      // The layers are stacked by height: the block ends at y 0.77, the lid at 0.785 and the
      // accent bar at about 0.798, so each shows above the one below.
      vls.box(kit.dark, {side * 0.2f, 0.775f, z}, {0.3f, 0.02f, 0.32f});
      vls.box(kit.accent, {side * 0.2f, 0.79f, z - 0.1f}, {0.26f, 0.015f, 0.05f});
    }
  }

  MeshBuilder& keel = kit.part("VentralKeel");
  keel.box(kit.dark, {0.0f, -0.38f, 0.4f}, {0.7f, 0.22f, 3.2f}, 0.06f);
  keel.box(kit.light, {0.0f, -0.5f, 0.6f}, {0.4f, 0.06f, 2.0f}, 0.02f);

  sides(kit, "Canard", [&](MeshBuilder& mb) {
    mb.plate(kit.light, {{0.95f, -2.75f}, {1.6f, -2.35f}, {1.6f, -1.95f}, {0.95f, -1.85f}}, 0.1f, 0.03f,
             at({0, 0.1f, 0}));
  });
  sides(kit, "Wing", [&](MeshBuilder& mb) {
    mb.plate(kit.mid, {{1.0f, -0.9f}, {2.75f, 0.45f}, {2.75f, 1.6f}, {1.0f, 2.2f}}, 0.2f, 0.06f, at({0, 0.06f, 0}));
    mb.plate(kit.light, {{1.9f, 0.05f}, {2.72f, 0.62f}, {2.72f, 1.35f}, {1.9f, 1.3f}}, 0.03f, 0.0f, at({0, 0.17f, 0}));
    // Laid at the same height as the pale patch, but thicker, so the accent stays visible where
    // the two overlap.
    mb.plate(kit.accent, {{2.45f, 0.45f}, {2.72f, 0.64f}, {2.72f, 1.0f}, {2.45f, 0.95f}}, 0.04f, 0.0f,
             at({0, 0.17f, 0}));
  });
  sides(kit, "Ordnance", [&](MeshBuilder& mb) {
    mb.box(kit.mid, {2.88f, -0.44f, 0.82f}, {0.5f, 0.46f, 1.6f}, 0.06f);
    mb.box(kit.dark, {2.88f, -0.16f, 0.9f}, {0.12f, 0.14f, 0.9f});
    mb.box(kit.accent, {2.88f, -0.2f, 0.3f}, {0.52f, 0.04f, 0.2f});
    // Four tube mouths in a two by two pattern. The pod's front face is at 0.82 - 0.8 = 0.02, so
    // the flat discs sit half sunk in it.
    for (float dx : {-0.11f, 0.11f}) {
      for (float dy : {-0.11f, 0.11f}) {
        mb.ellipsoid(kit.dark, {2.88f + dx, -0.44f + dy, 0.02f}, {0.08f, 0.08f, 0.02f}, 8, 3);
      }
    }
  });
  sides(kit, "Nacelle", [&](MeshBuilder& mb) {
    // A broad shell around x 1.57 that serves two engines; the nozzles at 1.24 and 1.9 lie 0.33 to
    // either side of that line.
    mb.loft(kit.mid, {hull_ring(0.5f, 0.3f, 0.28f, 0.4f, -0.7f, 0.1f, 1.57f),
                      hull_ring(0.62f, 0.38f, 0.34f, 0.4f, -0.2f, 0.1f, 1.57f),
                      hull_ring(0.62f, 0.38f, 0.34f, 0.4f, 2.5f, 0.1f, 1.57f),
                      hull_ring(0.58f, 0.34f, 0.3f, 0.4f, 2.9f, 0.1f, 1.57f)});
    mb.box(kit.dark, {1.57f, 0.1f, -0.72f}, {0.8f, 0.42f, 0.04f});
    mb.box(kit.accent, {1.57f, 0.49f, 1.2f}, {0.7f, 0.03f, 0.18f});
  });
  sides(kit, "Nozzle", [&](MeshBuilder& mb) {
    // Both nozzles start at z 2.85, just inside the nacelle's end at 2.9, so no gap opens behind
    // it.
    nozzle(mb, kit.metal, kit.emitter, {1.24f, 0.1f, 2.85f}, 3.42f, 0.27f);
    nozzle(mb, kit.metal, kit.emitter, {1.9f, 0.1f, 2.85f}, 3.36f, 0.23f);
  });
  sides(kit, "TailFin", [&](MeshBuilder& mb) {
    fin(mb, kit.light, {1.57f, 0.44f, 0.0f}, {{0.0f, 1.4f}, {0.0f, 2.85f}, {0.72f, 3.0f}, {0.75f, 2.3f}}, 0.1f, 0.1f);
    fin(mb, kit.accent, {1.57f, 0.44f, 0.0f}, {{0.56f, 2.18f}, {0.58f, 2.96f}, {0.72f, 3.0f}, {0.75f, 2.3f}}, 0.11f,
        0.1f);
  });

  // Four engines need four sockets. The outer pair ends at 3.36, not 3.42, matching its shorter
  // nozzles.
  kit.socket("Engine_L", {-1.24f, 0.1f, 3.42f});
  kit.socket("Engine_R", {1.24f, 0.1f, 3.42f});
  kit.socket("Engine_L2", {-1.9f, 0.1f, 3.36f});
  kit.socket("Engine_R2", {1.9f, 0.1f, 3.36f});
  kit.socket("Gun_L", {-0.7f, 0.16f, -4.7f});
  kit.socket("Gun_R", {0.7f, 0.16f, -4.7f});
}

// Fighter 2, CV-21: a slender electromagnetic escort with two rail prongs, forward-swept wings,
// capacitor pods and a third, central engine.
void aegis(FighterKit& kit) {
  MeshBuilder& nose = kit.part("NoseFairing");
  // The cone's base at z -2.7 reaches 0.05 into the hull, which starts at -2.75.
  nose_cone(nose, kit.light, {0.0f, 0.1f, -3.95f}, -2.7f, 0.32f);
  nose.box(kit.accent, {0.0f, 0.1f, -3.2f}, {0.66f, 0.05f, 0.12f});

  MeshBuilder& hull = kit.part("CoreFuselage");
  hull.loft(kit.light,
            {hull_ring(0.34f, 0.3f, 0.26f, 0.5f, -2.75f, 0.1f), hull_ring(0.5f, 0.4f, 0.3f, 0.5f, -1.6f, 0.1f),
             hull_ring(0.56f, 0.42f, 0.32f, 0.5f, 0.6f, 0.1f), hull_ring(0.46f, 0.34f, 0.28f, 0.5f, 2.4f, 0.08f),
             hull_ring(0.3f, 0.24f, 0.22f, 0.5f, 3.0f, 0.06f)});
  // The central nozzle is drawn into the fuselage mesh, so in the exploded view it stays with the
  // hull while the side nozzles are parts of their own.
  nozzle(hull, kit.metal, kit.emitter, {0.0f, 0.06f, 3.0f}, 3.54f, 0.24f);
  for (float side : {-1.0f, 1.0f}) hull.box(kit.accent, {side * 0.55f, 0.12f, -0.4f}, {0.03f, 0.08f, 2.4f});

  canopy(kit, {0.0f, 0.48f, -1.7f}, {0.3f, 0.27f, 0.85f});
  cores(kit, {0.0f, 0.2f, 0.62f});

  MeshBuilder& spine = kit.part("DorsalSpine");
  spine.loft(kit.mid,
             {hull_ring(0.05f, 0.04f, 0.04f, 0.4f, -0.8f, 0.48f), hull_ring(0.14f, 0.12f, 0.06f, 0.4f, -0.3f, 0.5f),
              hull_ring(0.14f, 0.12f, 0.06f, 0.4f, 2.2f, 0.5f), hull_ring(0.06f, 0.05f, 0.05f, 0.4f, 2.8f, 0.46f)});
  spine.box(kit.emitter, {0.0f, 0.625f, 0.9f}, {0.05f, 0.02f, 2.2f});

  fin(kit.part("VentralKeel"), kit.mid, {0.0f, -0.18f, 0.0f},
      {{0.0f, 0.0f}, {0.0f, 2.6f}, {-0.45f, 2.9f}, {-0.42f, 1.5f}}, 0.07f, 0.0f);

  sides(kit, "Canard", [&](MeshBuilder& mb) {
    // The rail prongs are filed under the canard name, so this fighter has the same set of part
    // names as the other two.
    mb.box(kit.mid, {0.62f, 0.14f, -3.35f}, {0.16f, 0.18f, 2.7f}, 0.04f);
    // The strip is centred at x 0.535 and the rail's inner face is at 0.54, so it glows on the
    // side facing the other rail.
    mb.box(kit.emitter, {0.535f, 0.14f, -3.5f}, {0.02f, 0.06f, 2.3f});
    mb.box(kit.dark, {0.62f, 0.14f, -2.2f}, {0.3f, 0.28f, 0.4f}, 0.05f);
  });
  sides(kit, "Wing", [&](MeshBuilder& mb) {
    // Forward is -z, so the leading edge running from -0.3 at the root to -0.95 at the tip sweeps
    // the wing forward.
    mb.plate(kit.light, {{0.5f, -0.3f}, {3.25f, -0.95f}, {3.25f, -0.2f}, {0.5f, 2.1f}}, 0.12f, 0.045f,
             at({0, 0.08f, 0}));
    mb.plate(kit.accent, {{2.65f, -0.78f}, {3.23f, -0.93f}, {3.23f, -0.62f}, {2.65f, -0.42f}}, 0.02f, 0.0f,
             at({0, 0.15f, 0}));
    mb.plate(kit.mid, {{0.7f, 0.6f}, {2.0f, 0.25f}, {2.0f, 0.7f}, {0.7f, 1.6f}}, 0.02f, 0.0f, at({0, 0.15f, 0}));
  });
  sides(kit, "Ordnance", [&](MeshBuilder& mb) {
    mb.box(kit.dark, {2.15f, -0.08f, 0.35f}, {0.07f, 0.18f, 0.8f});
    mb.ellipsoid(kit.mid, {2.15f, -0.28f, 0.35f}, {0.19f, 0.19f, 0.78f}, 12, 8);
    // The rings' inner radius, 0.17, is smaller than the pod there, about 0.18, so they look
    // embedded with only the outer band showing.
    for (float dz : {-0.2f, 0.25f}) washer(mb, kit.emitter, 0.17f, 0.21f, 0.06f, 12, at({2.15f, -0.28f, 0.35f + dz}));
  });
  sides(kit, "Nacelle", [&](MeshBuilder& mb) {
    nacelle(mb, kit.light, kit.dark, {1.28f, 0.08f, -0.45f}, 3.3f, 0.3f);
    mb.box(kit.accent, {1.28f, 0.39f, 0.6f}, {0.08f, 0.03f, 1.4f});
  });
  sides(kit, "Nozzle", [&](MeshBuilder& mb) {
    nozzle(mb, kit.metal, kit.emitter, {1.28f, 0.08f, 2.85f}, 3.42f, 0.27f);
  });
  sides(kit, "TailFin", [&](MeshBuilder& mb) {
    fin(mb, kit.light, {1.28f, 0.34f, 0.0f}, {{0.0f, 1.5f}, {0.0f, 2.8f}, {0.85f, 3.1f}, {0.88f, 2.6f}}, 0.06f, 0.42f);
    fin(mb, kit.accent, {1.28f, 0.34f, 0.0f}, {{0.66f, 2.46f}, {0.68f, 3.0f}, {0.85f, 3.1f}, {0.88f, 2.6f}}, 0.07f,
        0.42f);
  });

  kit.socket("Engine_L", {-1.28f, 0.08f, 3.42f});
  kit.socket("Engine_R", {1.28f, 0.08f, 3.42f});
  // The central engine's own socket, at the exit of the nozzle built into the fuselage.
  kit.socket("Engine_C", {0.0f, 0.06f, 3.54f});
  // The muzzles sit at the rail tips: the rails are centred at z -3.35 and 2.7 long, so they end
  // at -4.7.
  kit.socket("Gun_L", {-0.62f, 0.14f, -4.7f});
  kit.socket("Gun_R", {0.62f, 0.14f, -4.7f});
}

// Ties a model's name and root node name to its palette and build function. The palette is only
// pointed to, so it must outlive the table, as the constants above do.
struct FighterDesign {
  const char* model;
  const char* root;
  const FighterPalette* palette;
  void (*build)(FighterKit&);
};

// The model names are also lookup keys: write_fighter_blueprints searches for these exact strings
// and fails if one is missing, so rename them in both places.
const FighterDesign kFighters[] = {
    {.model = "falcon_interceptor", .root = "FalconInterceptor", .palette = &kFalconPalette, .build = falcon},
    {.model = "vanguard_assault", .root = "VanguardAssault", .palette = &kVanguardPalette, .build = vanguard},
    {.model = "aegis_escort", .root = "AegisEscort", .palette = &kAegisPalette, .build = aegis},
};

// Runs the same build function for either form; only the flag differs. The first design gives
// "falcon_interceptor" with root "FalconInterceptor", or "falcon_interceptor_exploded" with root
// "FalconInterceptorExploded".
Model make_fighter(const FighterDesign& design, bool exploded) {
  Model model;
  model.name = std::string(design.model) + (exploded ? "_exploded" : "");
  model.root.name = std::string(design.root) + (exploded ? "Exploded" : "");
  FighterKit kit(model, *design.palette, exploded);
  design.build(kit);
  return model;
}

}  // namespace

// Returns six models in table order, each flight hull followed directly by its exploded form.
std::vector<Model> build_fighter_models() {
  std::vector<Model> models;
  for (const FighterDesign& design : kFighters) {
    models.push_back(make_fighter(design, false));
    models.push_back(make_fighter(design, true));
  }
  return models;
}

}  // namespace assetgen
