// The two boss laser sets built at start-up: an outer energy ribbon with a core ribbon and a
// charge orb inside it. The laser step places and shows them; the rest of the game only hides them.
#include "flight/flight.h"
#include "scenes/vfx/effect_materials.h"
#include "scenes/vfx/player_laser.h"
#include "world/colour.h"

namespace {

const glm::vec3 CORE_RIBBON_SCALE{0.18f, 0.18f, 1.0f};
// The beam's starting end: a placed beam runs from its local −z end to its +z end.
const glm::vec3 CHARGE_ORB_POINT{0.0f, 0.0f, -1.0f};

}  // namespace

void Flight::_build_boss_beams() {
  auto orb_material = additive_glow({.albedo = {1.0f, 0.56f, 0.24f, 0.82f}});
  const auto build_set = [&](engine::Handle<engine::Node>& outer, engine::Handle<engine::Node>& core,
                             engine::Handle<engine::Node>& charge) {
    auto ribbon = energy_ribbon(hex_rgb("ff4938"), 0.65f);
    auto inner = energy_ribbon(hex_rgb("fff0d1"), 0.95f);
    inner->scale = CORE_RIBBON_SCALE;
    auto orb = sphere(CHARGE_ORB_POINT, glm::vec3(1.0f), orb_material);
    orb->cast_shadow = false;
    core = engine::Handle<engine::Node>(ribbon->add_child(std::move(inner)));
    charge = engine::Handle<engine::Node>(ribbon->add_child(std::move(orb)));
    ribbon->visible = false;
    outer = engine::Handle<engine::Node>(scene.root().add_child(std::move(ribbon)));
  };
  build_set(boss_beam, boss_beam_core, boss_charge);
  build_set(boss_beam_2, boss_beam_2_core, boss_charge_2);
}

void Flight::_hide_boss_laser_set(int set) {
  const engine::Handle<engine::Node>* const parts[2][3] = {{&boss_beam, &boss_beam_core, &boss_charge},
                                                           {&boss_beam_2, &boss_beam_2_core, &boss_charge_2}};
  for (const auto* part : parts[set == 0 ? 0 : 1])
    if (engine::Node* node = part->get()) node->visible = false;
}

void Flight::_hide_beams() {
  _hide_player_laser();
  _hide_boss_laser_set(0);
  _hide_boss_laser_set(1);
}

bool Flight::_boss_beam_visible() const {
  const engine::Node* outer = boss_beam.get();
  return outer && outer->visible;
}
