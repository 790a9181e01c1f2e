/*
 * Builds the ship's node tree around a hull and then drives its plumes, flashes, light and livery.
 * The rig's children own the nodes, while engines, muzzles and afterburner_light are plain
 * pointers into them, so setup_ship must refresh both together. Until its first call the lists are
 * empty and the light is null, which the other methods accept.
 */
#include "scenes/player_ship_rig.h"

#include <algorithm>
#include <cmath>

#include "engine/model/model.h"
#include "engine/scene/visual_nodes.h"
#include "scenes/vfx/engine_exhaust.h"
#include "scenes/vfx/muzzle_flash.h"
#include "world/colour.h"
#include "world/model_fitting.h"

namespace {

struct EngineSocket {
  const char* name;
  float width;    // x and y scale of the plume
  bool required;  // the first two always get a plume, at the origin when the socket is missing
};

constexpr EngineSocket ENGINE_SOCKETS[] = {
    {.name = "Engine_L", .width = 1.0f, .required = true},    {.name = "Engine_R", .width = 1.0f, .required = true},
    {.name = "Engine_L2", .width = 0.84f, .required = false}, {.name = "Engine_R2", .width = 0.84f, .required = false},
    {.name = "Engine_C", .width = 1.12f, .required = false},
};
constexpr const char* GUN_SOCKETS[] = {"Gun_L", "Gun_R"};
// Forward is local -z, so this distance is subtracted from z.
constexpr float MUZZLE_FORWARD_OFFSET = 0.35f;

}  // namespace

PlayerShipRig::PlayerShipRig() : Node("PlayerShipRig"), base_light_tint_(hex_rgb(DEFAULT_LIGHT_TINT)) {}

// Callers must not keep pointers from engines, muzzles or afterburner_light across this call,
// since the nodes behind them are freed first.
void PlayerShipRig::setup_ship(std::shared_ptr<engine::Node> hull_instance, float size, glm::vec3 light_tint) {
  while (child_count() > 0) child(0)->free_now();
  engines.clear();
  muzzles.clear();
  afterburner_light = nullptr;
  base_surface_mats_.clear();
  base_light_tint_ = light_tint;
  current_livery_ = 0;

  engine::Node* hull_node = nullptr;
  if (hull_instance) {
    hull_instance->name = "HullModel";
    hull_node = add_child(std::move(hull_instance));
    // The cache is filled from the fresh hull, before any livery touches it; apply_livery hands
    // the same cache on with each recolour.
    cache_surface_materials(*hull_node, base_surface_mats_);
    fit_model_instance(*hull_node, engine::subtree_bounds(*hull_node), size);
  }

  // Gives the socket's origin in the rig's own space, because plumes and flashes become children
  // of the rig and not of the socket. The lookup comes after the fit so that the positions belong
  // to the resized hull.
  const auto socket_position = [&](const char* socket) -> std::optional<glm::vec3> {
    engine::Node* found = find_descendant(socket);
    if (!found) return std::nullopt;
    return engine::Node::point_between(*found, glm::vec3(0.0f), *this);
  };

  for (const EngineSocket& socket : ENGINE_SOCKETS) {
    const auto at = socket_position(socket.name);
    if (!at && !socket.required) continue;
    auto plume = std::make_shared<EngineExhaust>(std::string(socket.name) + "_Exhaust");
    plume->position = at.value_or(glm::vec3(0.0f));
    plume->scale = glm::vec3(socket.width, socket.width, 1.0f);
    engines.push_back(add_child(std::move(plume)));
  }
  for (const char* socket : GUN_SOCKETS) {
    const auto at = socket_position(socket);
    auto flash = std::make_shared<MuzzleFlash>(std::string(socket) + "_Muzzle");
    // A socket at (0.5, 0, -1) puts its flash at (0.5, 0, -1.35). Without a socket the flash sits
    // at the origin with no offset, so muzzles has two entries for any hull.
    flash->position = at ? *at + glm::vec3(0.0f, 0.0f, -MUZZLE_FORWARD_OFFSET) : glm::vec3(0.0f);
    muzzles.push_back(add_child(std::move(flash)));
  }

  auto light = std::make_shared<engine::OmniLightNode>("AfterburnerLight");
  light->position = glm::vec3(0.0f, 0.2f, 2.15f);
  light->color = light_tint;
  light->energy = 0.55f;
  light->range = 3.2f;
  light->attenuation = 1.6f;
  light->cast_shadow = false;
  afterburner_light = add_child(std::move(light));
}

void PlayerShipRig::apply_livery(int livery) {
  current_livery_ = std::clamp(livery, 0, 2);
  if (engine::Node* hull_node = hull()) apply_livery_to_model(*hull_node, current_livery_, base_surface_mats_);
  // Indexed by livery number; entry 0 only fills the slot, because livery 0 takes the tint given
  // to setup_ship.
  static const glm::vec3 livery_light[] = {glm::vec3(0.0f), hex_rgb("54e4ff"), hex_rgb("ffbe46")};
  if (afterburner_light)
    afterburner_light->color = current_livery_ == 0 ? base_light_tint_ : livery_light[current_livery_];
}

void PlayerShipRig::update_thrusters(double thrust, double clock) {
  // Idle thrust gives a length of 0.65 and full thrust 1.0, each with a flicker of 0.03 either
  // way. Only z is written, so the width set from the socket stays.
  const float length = float(0.65 + 0.35 * thrust + 0.03 * std::sin(28.0 * clock));
  for (EngineExhaust* plume : engines) {
    plume->scale.z = length;
    plume->set_thrust(float(0.55 + 0.65 * thrust));
  }
  if (afterburner_light) afterburner_light->energy = float(0.45 + 0.3 * thrust + 0.05 * std::sin(24.0 * clock));
}

void PlayerShipRig::trigger_muzzle_flash(engine::Rng& looks, bool overdrive) {
  // Both flashes draw from the same generator, so their order in muzzles decides which one gets
  // which numbers.
  for (MuzzleFlash* flash : muzzles) flash->trigger(looks, overdrive);
}
