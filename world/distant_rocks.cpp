// Background rocks: two or three meteors tumbling far below and to the left of the play area,
// drifting toward +z and put back far out once they have passed. Pure decoration.
#include <glm/gtc/constants.hpp>

#include "flight/flight.h"
#include "world/scenery.h"

namespace {

constexpr int DISTANT_ROCKS = 3, DISTANT_ROCKS_TOUCH = 2;
constexpr double ROCK_SIZE_MIN = 0.85, ROCK_SIZE_MAX = 2.0;
constexpr double SPEED_MIN = 4.0, SPEED_MAX = 7.5;
constexpr double SPIN_MIN = 0.05, SPIN_MAX = 0.2;
constexpr float PASSED_Z = 36.0f;
constexpr glm::vec3 PLACE_LOW{-46.0f, -26.0f, -95.0f};
constexpr glm::vec3 PLACE_HIGH{-10.0f, -12.0f, -50.0f};

// Places the rock anew with a random turn; its speed and spin stay as built. From z -95..-50 to
// PASSED_Z is 86 to 131 m, so at 4 to 7.5 m/s one pass takes about 11 to 33 s.
void _reset_distant_rock(Flight& game, engine::Node& rock) {
  for (int axis = 0; axis < 3; ++axis) {
    rock.position[axis] = float(game.scenery_rng.randf_range(PLACE_LOW[axis], PLACE_HIGH[axis]));
    rock.rotation[axis] = float(game.scenery_rng.randf_range(0.0, glm::two_pi<double>()));
  }
}

}  // namespace

void world::_build_distant_rocks(Flight& game) {
  const int count = game.mobile_controls ? DISTANT_ROCKS_TOUCH : DISTANT_ROCKS;
  // The index picks the meteor model modulo 3, so no two of these two or three rocks share a
  // model.
  for (int i = 0; i < count; ++i) {
    engine::Node* rock =
        game.model(hazard_model(HazardKind::Meteor, i), game.scenery_rng.randf_range(ROCK_SIZE_MIN, ROCK_SIZE_MAX));
    game._paint_hazard(*rock, HazardKind::Meteor);
    // Stored as double, and the spin below as vec3, the types _advance_distant_rocks reads them
    // back with. A rock without these keys would hang still, since both defaults are zero.
    rock->set_meta("speed", game.scenery_rng.randf_range(SPEED_MIN, SPEED_MAX));
    glm::vec3 spin;
    for (int axis = 0; axis < 3; ++axis) spin[axis] = float(game.scenery_rng.randf_range(SPIN_MIN, SPIN_MAX));
    rock->set_meta("spin", spin);
    _reset_distant_rock(game, *rock);
    game.distant_scenery.emplace_back(rock);
  }
}

void Flight::_advance_distant_rocks(double delta) {
  for (auto& handle : distant_scenery) {
    engine::Node* rock = handle.get();
    // A null handle is skipped and keeps its slot in the list.
    if (!rock) continue;
    rock->position.z += float(rock->meta<double>("speed", 0.0) * delta);
    rock->rotation += rock->meta<glm::vec3>("spin", glm::vec3(0.0f)) * float(delta);
    if (rock->position.z > PASSED_Z) _reset_distant_rock(*this, *rock);
  }
}
