// The hostile craft: razor, flanker, bastion, charger (escort), swarm drone, bounty flagship
// and its shield pod. All face −z like the player's fighter (the game turns them round), in
// dark gunmetal with hot orange lamps so they never read as the player's white ceramic.
#include "tools/assets/catalog.h"
#include "tools/assets/faction.h"
#include "tools/assets/placement.h"
#include "tools/assets/shapes.h"

namespace assetgen {
namespace {

constexpr float kPi = 3.14159265f;

Model razor() {
  Model model = make_model("enemy_razor", "EnemyRazor");
  // The kit supplies the material numbers that every later part takes, so it is built before any
  // geometry.
  FactionKit k(model, body("hostile_red", 0xb8321f, 0.3f, 0.4f));
  // mb refers to the mesh inside the model's own node, so whatever is drawn through it is part of
  // the returned model.
  MeshBuilder& mb = model.root.add("RazorHull").mesh;
  // Rings run from nose to tail in rising z, the direction loft needs for faces to point outwards.
  // Every chamfer is above 0, so each ring has eight points; a zero would give four and break the
  // match between rings.
  mb.loft(k.armor, {hull_ring(0.04f, 0.04f, 0.04f, 0.5f, -1.8f), hull_ring(0.28f, 0.22f, 0.16f, 0.5f, -0.9f),
                    hull_ring(0.36f, 0.26f, 0.2f, 0.5f, 0.4f), hull_ring(0.26f, 0.18f, 0.16f, 0.5f, 1.5f)});
  // The parts in the lambda are laid out at positive x only.
  both_sides(mb, [&](MeshBuilder& side) {
    // Plate outlines are pairs of x and z, and the thickness is split evenly about y 0: this wing
    // reaches y 0.04.
    side.plate(k.dark, {{0.25f, -0.6f}, {1.75f, 0.9f}, {1.6f, 1.5f}, {0.25f, 0.9f}}, 0.08f, 0.03f);
    // Raised to 0.05 and 0.02 thick, the stripe spans y 0.04 to 0.06, so it rests on the wing's
    // upper face.
    side.plate(k.accent, {{0.95f, 0.15f}, {1.75f, 0.9f}, {1.66f, 1.12f}, {0.95f, 0.5f}}, 0.02f, 0.0f,
               at({0, 0.05f, 0}));
    fin(side, k.armor, {0.22f, 0.12f, 0.0f}, {{0.0f, 0.5f}, {0.0f, 1.45f}, {0.5f, 1.6f}, {0.55f, 1.2f}}, 0.05f, 0.35f);
  });
  // The lamp tops out at y 0.26 where the hull's top is about 0.22, so only a low dome shows.
  mb.ellipsoid(k.glow, {0.0f, 0.2f, -0.8f}, {0.12f, 0.06f, 0.3f}, 10, 6);
  nozzle(mb, k.dark, k.glow, {0.0f, 0.0f, 1.3f}, 1.78f, 0.2f);
  // Called after the last part, so the measurements above are in the model's own units and need
  // not add up to this figure.
  model.fit_to(3.6f);
  return model;
}

Model flanker() {
  Model model = make_model("enemy_flanker_k12", "EnemyFlankerK12");
  FactionKit k(model, body("hostile_teal", 0x2a9a8c, 0.3f, 0.4f));
  MeshBuilder& mb = model.root.add("FlankerHull").mesh;
  // The deck ends at x 0.95, the same x the nacelles are placed at, so its side edges are buried
  // in them.
  mb.plate(k.dark, {{-0.95f, -0.7f}, {0.95f, -0.7f}, {0.95f, 0.9f}, {-0.95f, 0.9f}}, 0.14f, 0.04f);
  mb.ellipsoid(k.armor, {0.0f, 0.14f, -0.25f}, {0.38f, 0.24f, 0.85f}, 12, 8);
  mb.ellipsoid(k.glow, {0.0f, 0.3f, -0.75f}, {0.16f, 0.07f, 0.2f}, 10, 6);
  both_sides(mb, [&](MeshBuilder& side) {
    nacelle(side, k.armor, k.dark, {0.95f, 0.0f, -1.7f}, 3.3f, 0.34f);
    nozzle(side, k.dark, k.glow, {0.95f, 0.0f, 1.5f}, 1.95f, 0.26f);
    side.box(k.dark, {0.95f, -0.02f, -2.05f}, {0.12f, 0.12f, 0.7f});
    side.box(k.accent, {0.95f, 0.33f, -0.4f}, {0.14f, 0.03f, 1.6f});
    side.plate(k.armor, {{1.2f, 0.0f}, {1.95f, 0.6f}, {1.95f, 1.1f}, {1.2f, 1.2f}}, 0.07f, 0.02f);
    // At 0.08 thick against the 0.07 of the armour plate in the same plane, the stripe stands
    // 0.005 proud above and below, which keeps the large faces from coinciding.
    side.plate(k.accent, {{1.7f, 0.42f}, {1.95f, 0.62f}, {1.95f, 1.05f}, {1.7f, 1.1f}}, 0.08f, 0.0f);
  });
  model.fit_to(4.1f);
  return model;
}

Model bastion() {
  Model model = make_model("enemy_bastion", "EnemyBastion");
  FactionKit k(model, body("hostile_ochre", 0xc08a2a, 0.35f, 0.45f));
  MeshBuilder& mb = model.root.add("BastionHull").mesh;
  mb.loft(k.armor, {hull_ring(1.0f, 0.3f, 0.36f, 0.35f, -2.0f), hull_ring(1.3f, 0.55f, 0.45f, 0.3f, -1.4f),
                    hull_ring(1.35f, 0.55f, 0.45f, 0.3f, 1.3f), hull_ring(1.1f, 0.45f, 0.4f, 0.3f, 1.9f)});
  // The slab spans y 0.53 to 0.67 and the hull's top is at 0.55, so it is sunk by 0.02 and leaves
  // no gap.
  mb.box(k.pale, {0.0f, 0.6f, 0.2f}, {1.6f, 0.14f, 2.4f}, 0.05f);
  mb.box(k.dark, {0.0f, 0.0f, -2.05f}, {1.7f, 0.36f, 0.12f}, 0.03f);
  // Strips at y -0.05, 0.07 and 0.19. Their backs lie at z -2.11, exactly on the front of the dark
  // panel.
  for (int i = 0; i < 3; ++i) mb.box(k.glow, {0.0f, -0.05f + 0.12f * float(i), -2.12f}, {1.2f, 0.035f, 0.02f});
  // Dorsal gun house with a twin barrel.
  mb.ellipsoid(k.dark, {0.0f, 0.78f, 0.3f}, {0.55f, 0.3f, 0.6f}, 12, 6);
  // The barrels run from z -1.2 to 0 and the gun house begins at -0.3, so their rear ends are
  // hidden inside it.
  for (float x : {-0.14f, 0.14f}) mb.box(k.armor, {x, 0.82f, -0.6f}, {0.1f, 0.1f, 1.2f});
  both_sides(mb, [&](MeshBuilder& side) {
    side.box(k.dark, {1.45f, -0.05f, 0.0f}, {0.3f, 0.7f, 3.0f}, 0.08f);
    // The side pod ends at x 1.6; this strip spans 1.595 to 1.625, so it is bedded in the pod and
    // still visible.
    side.box(k.accent, {1.61f, 0.12f, -0.2f}, {0.03f, 0.16f, 2.2f});
    // For z of 1.0 and 1.6 the two z arguments come to 1.3 and 1.75, then 1.9 and 2.35.
    for (float z : {1.0f, 1.6f}) nozzle(side, k.dark, k.glow, {0.75f, 0.0f, z + 0.3f}, z + 0.75f, 0.25f);
  });
  model.fit_to(5.2f);
  return model;
}

Model escort() {
  Model model = make_model("enemy_escort_e07", "EnemyEscortE07");
  FactionKit k(model, body("hostile_orange", 0xd8661e, 0.3f, 0.4f));
  MeshBuilder& mb = model.root.add("EscortHull").mesh;
  nose_cone(mb, k.pale, {0.0f, 0.0f, -1.9f}, -0.6f, 0.3f, 10);
  // The profile is pairs of radius and z. It opens with radius 0.3 at z -0.6, the same figures the
  // nose cone was given, so a cap at that joint would be hidden.
  mb.lathe(k.armor, {{0.3f, -0.6f}, {0.46f, -0.2f}, {0.46f, 0.9f}, {0.34f, 1.2f}}, 10, {.cap_start = false});
  washer(mb, k.accent, 0.44f, 0.6f, 0.16f, 10, at({0.0f, 0.0f, -0.1f}));
  nozzle(mb, k.dark, k.glow, {0.0f, 0.0f, 1.15f}, 1.9f, 0.38f);
  for (int i = 0; i < 4; ++i) {
    // Quarter turns offset by an eighth give 45, 135, 225 and 315 degrees, an X rather than a
    // plus. Each fin starts 0.4 from the axis, inside the 0.46 body.
    float a = kPi * 0.5f * float(i) + kPi * 0.25f;
    mb.plate(k.dark, {{0.4f, 0.3f}, {1.05f, 0.95f}, {1.05f, 1.4f}, {0.4f, 1.3f}}, 0.06f, 0.02f,
             at({}, {0.0f, 0.0f, a}));
  }
  mb.ellipsoid(k.glow, {0.0f, 0.22f, -0.7f}, {0.08f, 0.05f, 0.22f}, 8, 5);
  model.fit_to(3.8f);
  return model;
}

Model drone() {
  Model model = make_model("enemy_drone_v04", "EnemyDroneV04");
  FactionKit k(model, body("hostile_violet", 0x8a3ad0, 0.3f, 0.4f));
  MeshBuilder& mb = model.root.add("DroneBody").mesh;
  mb.ellipsoid(k.armor, {}, {0.5f, 0.36f, 0.5f}, 14, 8);
  // The quarter turn about x points the ring's axis along y, so it circles the body's widest level
  // section.
  washer(mb, k.accent, 0.48f, 0.62f, 0.1f, 14, at({}, {kPi * 0.5f, 0.0f, 0.0f}));
  mb.ellipsoid(k.glow, {0.0f, 0.05f, -0.44f}, {0.16f, 0.16f, 0.08f}, 10, 6);
  for (int i = 0; i < 4; ++i) {
    float a = kPi * 0.5f * float(i) + kPi * 0.25f;
    // Arm parts are all drawn pointing along -z and then turned about y by this matrix, which puts
    // the four arms on the diagonals.
    glm::mat4 arm = at({}, {0.0f, a, 0.0f});
    mb.box(k.dark, {0.0f, 0.0f, -0.95f}, {0.12f, 0.1f, 0.9f}, 0.0f, arm);
    // The right-hand matrix acts first: the ring is laid flat and moved out to the arm's tip, then
    // swung round with the arm. In the other order all four rings would land on one spot.
    washer(mb, k.armor, 0.26f, 0.36f, 0.08f, 12, arm * at({0.0f, 0.02f, -1.45f}, {kPi * 0.5f, 0.0f, 0.0f}));
    mb.ellipsoid(k.glow, {0.0f, 0.0f, -1.45f}, {0.1f, 0.06f, 0.1f}, 8, 4, arm);
  }
  model.fit_to(3.0f);
  return model;
}

Model elite() {
  Model model = make_model("enemy_elite_aegis", "EnemyEliteAegis");
  FactionKit k(model, body("hostile_gold", 0xd6a23a, 0.85f, 0.3f));
  MeshBuilder& mb = model.root.add("EliteHull").mesh;
  mb.loft(k.armor, {hull_ring(0.2f, 0.15f, 0.15f, 0.5f, -3.9f), hull_ring(0.9f, 0.45f, 0.4f, 0.4f, -2.6f),
                    hull_ring(1.5f, 0.6f, 0.5f, 0.35f, -0.6f), hull_ring(1.5f, 0.6f, 0.5f, 0.35f, 1.8f),
                    hull_ring(1.1f, 0.5f, 0.42f, 0.35f, 3.4f)});
  // From here up each layer starts slightly below the top of the one beneath: the slab at y 0.59
  // on a hull of 0.6, the stripe at 0.72 on a slab of 0.73.
  mb.box(k.pale, {0.0f, 0.66f, 0.2f}, {1.5f, 0.14f, 4.4f}, 0.05f);
  mb.box(k.accent, {0.0f, 0.74f, 0.2f}, {0.24f, 0.04f, 4.2f});
  // Stepped bridge tower with a lit window band.
  mb.box(k.dark, {0.0f, 0.95f, 1.0f}, {1.0f, 0.5f, 1.4f}, 0.08f);
  mb.box(k.accent, {0.0f, 1.26f, 1.15f}, {0.66f, 0.14f, 0.8f}, 0.04f);
  // The tower's front face is at z 0.3 and the band spans 0.275 to 0.305, so it is set into the
  // wall and protrudes by 0.025.
  mb.box(k.glow, {0.0f, 1.02f, 0.29f}, {0.8f, 0.08f, 0.03f});
  both_sides(mb, [&](MeshBuilder& side) {
    side.plate(k.armor, {{1.4f, -1.6f}, {2.6f, -1.4f}, {2.7f, 0.2f}, {1.4f, 1.6f}}, 0.26f, 0.08f);
    side.box(k.accent, {2.55f, 0.15f, -0.6f}, {0.1f, 0.06f, 1.5f});
    // The placement is applied to finished points, so the turn is about the model's origin: it
    // swings the strip sideways as well as angling it.
    side.box(k.accent, {0.9f, 0.3f, -2.2f}, {0.05f, 0.1f, 1.2f}, 0.0f, at({}, {0.0f, -0.45f, 0.0f}));
    nacelle(side, k.armor, k.dark, {0.85f, 0.0f, 1.2f}, 2.2f, 0.42f);
    nozzle(side, k.dark, k.glow, {0.85f, 0.0f, 3.3f}, 3.9f, 0.34f);
  });
  model.fit_to(7.8f);
  return model;
}

Model shield_pod() {
  Model model = make_model("enemy_shield_pod", "EnemyShieldPod");
  FactionKit k(model, body("hostile_blue", 0x2a6ed0, 0.3f, 0.4f));
  // An extra material beside the kit's own, used for the ring and dome below.
  int shield = model.material(lamp("shield_emitter", 0x5cc8ff));
  MeshBuilder& mb = model.root.add("ShieldPodBody").mesh;
  // Six points with the first on +x make a hexagon with a flat top at 0.55 x sin 60°, about 0.476.
  // The dome centred at y 0.5 therefore shows its upper half.
  mb.loft(k.armor, {ellipse_ring(6, 0.2f, 0.2f, -1.0f), ellipse_ring(6, 0.55f, 0.55f, -0.55f),
                    ellipse_ring(6, 0.55f, 0.55f, 0.55f), ellipse_ring(6, 0.2f, 0.2f, 1.0f)});
  washer(mb, shield, 0.5f, 0.62f, 0.22f, 12, at({}));
  mb.ellipsoid(shield, {0.0f, 0.5f, 0.0f}, {0.22f, 0.12f, 0.22f}, 10, 5);
  both_sides(mb, [&](MeshBuilder& side) {
    side.plate(k.dark, {{0.5f, -0.5f}, {0.95f, -0.25f}, {0.95f, 0.25f}, {0.5f, 0.5f}}, 0.06f, 0.02f);
    side.box(k.accent, {0.96f, 0.0f, 0.0f}, {0.04f, 0.08f, 0.5f});
  });
  model.fit_to(2.15f);
  return model;
}

}  // namespace

std::vector<Model> build_hostile_models() {
  std::vector<Model> models;
  // The braced list needs one common type, so every builder must take nothing and return a Model.
  // The program saves each model under its name, so two must not share one.
  for (auto build : {razor, flanker, bastion, escort, drone, elite, shield_pod}) models.push_back(build());
  return models;
}

}  // namespace assetgen
