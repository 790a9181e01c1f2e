// The four stage bosses and the rift turret. Each boss is authored at its fitted size and
// centred, so its sockets sit where the game will find them: turret sockets ("Turret_L/R",
// "Turret_0".."Turret_3") on raised pads at deck height (the game keeps turret heights within
// −0.3 to 0.7) and "Core" over a dark reactor bay (core heights 0 to 0.8).
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "tools/assets/catalog.h"
#include "tools/assets/faction.h"
#include "tools/assets/placement.h"
#include "tools/assets/shapes.h"

namespace assetgen {
namespace {

constexpr float kPi = 3.14159265f;

// A turret pad: a dark raised octagonal plinth whose top lies just under the socket.
void turret_pad(MeshBuilder& mb, const FactionKit& k, glm::vec3 socket, glm::vec3 up = {0, 1, 0}) {
  glm::mat4 place = at(socket - up * 0.32f);
  if (up.z != 0.0f) place = place * glm::rotate(glm::mat4(1.0f), -kPi * 0.5f, {1, 0, 0});
  mb.box(k.dark, {}, {3.0f, 0.34f, 3.0f}, 0.6f, place);
  washer(mb, k.accent, 1.42f, 1.6f, 0.1f, 16, place * at({0.0f, 0.2f, 0.0f}, {kPi * 0.5f, 0.0f, 0.0f}));
}

// The reactor bay under the core: a black well inside a lamp-lit collar.
void core_bay(MeshBuilder& mb, const FactionKit& k, glm::vec3 core, glm::vec3 up = {0, 1, 0}) {
  glm::mat4 place = at(core - up * 0.1f);
  if (up.z != 0.0f) place = place * glm::rotate(glm::mat4(1.0f), -kPi * 0.5f, {1, 0, 0});
  washer(mb, k.armor, 1.9f, 2.5f, 0.3f, 16, place * at({}, {kPi * 0.5f, 0.0f, 0.0f}));
  washer(mb, k.glow, 2.5f, 2.62f, 0.2f, 16, place * at({}, {kPi * 0.5f, 0.0f, 0.0f}));
  mb.ellipsoid(k.dark, {}, {1.9f, 0.08f, 1.9f}, 16, 4, place);
}

void socket(Model& model, const char* name, glm::vec3 at_point) { model.root.add(name, at_point); }

// Every turret pad and the reactor bay with the sockets the game looks up on them, in one place
// so no boss misses one. `names` gives the turret sockets' names in the order of `turrets`.
void mount_sockets(Model& model, MeshBuilder& mb, const FactionKit& k, std::span<const glm::vec3> turrets,
                   std::span<const std::string> names, glm::vec3 core, glm::vec3 up = {0, 1, 0}) {
  for (glm::vec3 t : turrets) turret_pad(mb, k, t, up);
  core_bay(mb, k, core, up);
  for (size_t i = 0; i < turrets.size(); ++i) socket(model, names[i].c_str(), turrets[i]);
  socket(model, "Core", core);
}

// "Turret_0", "Turret_1", ...
std::vector<std::string> numbered_turrets(size_t count) {
  std::vector<std::string> names;
  for (size_t i = 0; i < count; ++i) names.push_back("Turret_" + std::to_string(i));
  return names;
}

Model rift() {
  Model model = make_model("boss_rift", "BossRift");
  FactionKit k(model, body("rift_crimson", 0xa8223a, 0.4f, 0.4f), lamp("rift_glow", 0xff3a6a));
  MeshBuilder& mb = model.root.add("RiftHull").mesh;
  mb.loft(k.armor, {hull_ring(0.4f, 0.3f, 0.3f, 0.5f, -7.4f), hull_ring(2.0f, 0.75f, 0.7f, 0.35f, -4.8f),
                    hull_ring(3.0f, 0.9f, 0.8f, 0.3f, -1.0f), hull_ring(2.8f, 0.9f, 0.8f, 0.3f, 3.0f),
                    hull_ring(2.0f, 0.7f, 0.7f, 0.3f, 6.0f)});
  // The rift: a glowing split along the spine, in a dark trench.
  mb.box(k.dark, {0.0f, 0.9f, -2.6f}, {0.9f, 0.1f, 6.4f});
  mb.box(k.glow, {0.0f, 0.97f, -2.6f}, {0.22f, 0.05f, 6.0f});
  both_sides(mb, [&](MeshBuilder& side) {
    side.plate(k.armor, {{2.4f, -3.6f}, {7.4f, 1.4f}, {7.4f, 3.2f}, {2.4f, 4.6f}}, 0.5f, 0.15f);
    side.plate(k.pale, {{5.6f, 0.2f}, {7.3f, 1.5f}, {7.3f, 3.0f}, {5.6f, 2.6f}}, 0.06f, 0.0f, at({0.0f, 0.26f, 0.0f}));
    side.plate(k.accent, {{2.6f, -3.2f}, {4.2f, -1.6f}, {4.0f, -1.2f}, {2.6f, -2.5f}}, 0.06f, 0.0f,
               at({0.0f, 0.26f, 0.0f}));
    side.plate(k.dark, {{0.6f, -7.0f}, {1.6f, -6.6f}, {2.6f, -3.8f}, {1.6f, -3.6f}}, 0.3f, 0.08f);
    side.box(k.pale, {1.8f, 0.86f, 1.0f}, {1.4f, 0.14f, 3.0f}, 0.05f);
    nozzle(side, k.dark, k.glow, {1.5f, 0.0f, 6.0f}, 7.2f, 0.7f);
  });
  nozzle(mb, k.dark, k.glow, {0.0f, 0.1f, 6.0f}, 7.4f, 0.85f);
  const glm::vec3 turrets[] = {{-4.7f, 0.35f, 0.8f}, {4.7f, 0.35f, 0.8f}};
  const std::string names[] = {"Turret_L", "Turret_R"};
  mount_sockets(model, mb, k, turrets, names, {0.0f, 0.75f, 2.2f});
  model.fit_to(14.8f);
  return model;
}

// Stage 2: a wheel authored upright (its face toward −z); the game lays it flat with a quarter
// turn about x, which carries the front face (−z) to the top (+y).
Model kronos() {
  Model model = make_model("boss_kronos", "BossKronos");
  FactionKit k(model, body("kronos_ochre", 0xc8923a, 0.6f, 0.35f), lamp("kronos_glow", 0xffb040));
  MeshBuilder& mb = model.root.add("KronosRing").mesh;
  washer(mb, k.armor, 5.0f, 6.5f, 1.0f, 28, at({}));
  washer(mb, k.accent, 6.5f, 6.75f, 0.5f, 28, at({}));
  washer(mb, k.glow, 4.86f, 5.0f, 0.3f, 28, at({0.0f, 0.0f, -0.4f}));
  mb.ellipsoid(k.dark, {}, {2.2f, 2.2f, 0.9f}, 16, 8);
  washer(mb, k.pale, 2.2f, 2.7f, 0.8f, 16, at({}));
  for (int i = 0; i < 4; ++i) {
    float a = kPi * 0.25f + kPi * 0.5f * float(i);
    mb.box(k.armor, {0.0f, 3.85f, 0.0f}, {0.8f, 2.4f, 0.6f}, 0.1f, at({}, {0.0f, 0.0f, a}));
  }
  for (int i = 0; i < 8; ++i) {
    float a = kPi * 0.125f + kPi * 0.25f * float(i);
    mb.box(k.dark, {0.0f, 7.0f, 0.0f}, {0.5f, 0.7f, 0.7f}, 0.1f, at({}, {0.0f, 0.0f, a}));
  }
  const glm::vec3 face{0.0f, 0.0f, -1.0f};
  const glm::vec3 turrets[] = {
      {-5.75f, 0.0f, -0.55f}, {0.0f, 5.75f, -0.55f}, {5.75f, 0.0f, -0.55f}, {0.0f, -5.75f, -0.55f}};
  mount_sockets(model, mb, k, turrets, numbered_turrets(4), {0.0f, 0.0f, -0.7f}, face);
  model.fit_to(14.5f);
  return model;
}

// Stage 3: three prongs forward; the game flattens it to 62 % of its height, so it is authored
// tall and its socket heights are given before that squash.
Model trident() {
  Model model = make_model("boss_trident", "BossTrident");
  FactionKit k(model, body("trident_teal", 0x2a9a8a, 0.5f, 0.35f), lamp("aurora_glow", 0x5cffc8));
  MeshBuilder& mb = model.root.add("TridentHull").mesh;
  mb.loft(k.armor, {hull_ring(0.3f, 0.3f, 0.3f, 0.5f, -7.4f), hull_ring(0.9f, 0.9f, 0.8f, 0.4f, -3.5f),
                    hull_ring(1.8f, 1.3f, 1.0f, 0.35f, 0.0f), hull_ring(1.9f, 1.3f, 1.0f, 0.35f, 4.5f),
                    hull_ring(1.2f, 0.9f, 0.8f, 0.35f, 7.0f)});
  mb.box(k.glow, {0.0f, 0.96f, -4.0f}, {0.16f, 0.08f, 5.0f}, 0.0f, at({0.0f, 0.0f, 0.0f}, {0.12f, 0.0f, 0.0f}));
  mb.plate(k.dark, {{-3.8f, -1.6f}, {3.8f, -1.6f}, {3.8f, 0.6f}, {-3.8f, 0.6f}}, 0.7f, 0.2f);
  both_sides(mb, [&](MeshBuilder& side) {
    side.loft(
        k.armor,
        {hull_ring(0.1f, 0.1f, 0.1f, 0.5f, -6.4f, 0.0f, 3.6f), hull_ring(0.6f, 0.6f, 0.5f, 0.4f, -3.6f, 0.0f, 3.5f),
         hull_ring(0.75f, 0.7f, 0.6f, 0.4f, 1.2f, 0.0f, 3.4f), hull_ring(0.5f, 0.5f, 0.4f, 0.4f, 2.6f, 0.0f, 3.4f)});
    side.box(k.glow, {3.56f, 0.55f, -3.0f}, {0.1f, 0.06f, 3.4f});
    side.box(k.accent, {3.4f, 0.71f, -0.8f}, {0.6f, 0.05f, 1.0f});
    side.plate(k.pale, {{1.8f, 1.5f}, {5.0f, 3.5f}, {5.0f, 4.6f}, {1.8f, 4.4f}}, 0.4f, 0.1f);
    nozzle(side, k.dark, k.glow, {1.0f, 0.0f, 6.4f}, 7.4f, 0.55f);
  });
  const glm::vec3 turrets[] = {{-3.4f, 0.95f, 0.2f}, {0.0f, 1.12f, 2.9f}, {3.4f, 0.95f, 0.2f}};
  mount_sockets(model, mb, k, turrets, numbered_turrets(3), {0.0f, 1.2f, -0.4f});
  model.fit_to(14.8f);
  return model;
}

// Stage 4: a manta of two storm wings around a narrow pod.
Model neptune() {
  Model model = make_model("boss_neptune", "BossNeptune");
  FactionKit k(model, body("storm_blue", 0x2a56c0, 0.5f, 0.35f), lamp("storm_glow", 0x4aa8ff));
  MeshBuilder& mb = model.root.add("NeptuneHull").mesh;
  mb.loft(k.armor, {hull_ring(0.3f, 0.3f, 0.3f, 0.5f, -5.6f), hull_ring(1.3f, 0.8f, 0.7f, 0.4f, -3.0f),
                    hull_ring(1.7f, 0.9f, 0.8f, 0.35f, 1.0f), hull_ring(1.1f, 0.7f, 0.6f, 0.35f, 5.0f)});
  mb.box(k.pale, {0.0f, 0.86f, -0.6f}, {1.6f, 0.12f, 3.0f}, 0.05f);
  both_sides(mb, [&](MeshBuilder& side) {
    side.plate(k.armor, {{1.2f, -3.6f}, {7.5f, 1.8f}, {7.3f, 3.9f}, {1.2f, 2.8f}}, 0.6f, 0.18f);
    side.plate(k.accent, {{3.0f, -1.6f}, {7.3f, 2.0f}, {7.2f, 2.6f}, {3.0f, -0.9f}}, 0.06f, 0.0f,
               at({0.0f, 0.31f, 0.0f}));
    for (float z : {0.6f, 1.4f, 2.2f}) side.box(k.glow, {4.2f + z * 0.4f, 0.32f, z + 0.9f}, {1.6f, 0.04f, 0.08f});
    side.loft(k.dark, {hull_ring(0.2f, 0.2f, 0.2f, 0.5f, 0.5f, 0.3f, 2.2f),
                       hull_ring(0.45f, 0.45f, 0.4f, 0.4f, 2.0f, 0.3f, 2.2f),
                       hull_ring(0.45f, 0.45f, 0.4f, 0.4f, 6.2f, 0.3f, 2.2f)});
    nozzle(side, k.dark, k.glow, {2.2f, 0.3f, 6.2f}, 7.0f, 0.42f);
    fin(side, k.armor, {2.2f, 0.7f, 0.0f}, {{0.0f, 4.0f}, {0.0f, 6.0f}, {1.3f, 6.6f}, {1.4f, 5.6f}}, 0.14f, 0.3f);
  });
  const glm::vec3 turrets[] = {{-5.2f, 0.55f, 1.6f}, {5.2f, 0.55f, 1.6f}};
  mount_sockets(model, mb, k, turrets, numbered_turrets(2), {0.0f, 0.8f, 2.6f});
  model.fit_to(15.0f);
  return model;
}

// The boss turret head: an armoured dome with twin barrels pointing −z.
Model turret() {
  Model model = make_model("rift_turret", "RiftTurret");
  FactionKit k(model, body("turret_crimson", 0xa8223a, 0.4f, 0.4f), lamp("turret_glow", 0xffbc52));
  MeshBuilder& mb = model.root.add("TurretHead").mesh;
  mb.ellipsoid(k.armor, {0.0f, 0.2f, 0.2f}, {0.95f, 0.55f, 0.95f}, 14, 8);
  mb.box(k.dark, {0.0f, 0.35f, -0.35f}, {0.95f, 0.5f, 0.9f}, 0.1f);
  mb.box(k.accent, {0.0f, 0.62f, 0.3f}, {0.7f, 0.06f, 0.7f});
  for (float x : {-0.24f, 0.24f}) {
    mb.lathe(k.armor, {{0.13f, -2.0f}, {0.13f, -0.6f}}, 8, {}, at({x, 0.38f, 0.0f}));
    mb.box(k.dark, {x, 0.38f, -1.85f}, {0.34f, 0.3f, 0.3f}, 0.05f);
  }
  mb.ellipsoid(k.glow, {0.0f, 0.42f, -0.82f}, {0.14f, 0.1f, 0.05f}, 8, 4);
  model.fit_to(3.0f);
  return model;
}

}  // namespace

std::vector<Model> build_boss_models() {
  std::vector<Model> models;
  for (auto build : {rift, kronos, trident, neptune, turret}) models.push_back(build());
  return models;
}

}  // namespace assetgen
