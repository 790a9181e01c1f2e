// The electric arc of card 9: it locks onto one hostile and holds it while the laser fires, adds
// twin arcs (card 24), chain jumps (cards 10 and 11) and a closing loop (card 30), and draws every
// arc from a pool of ribbon segments that only grows.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "combat/laser.h"
#include "combat/swept_hits.h"
#include "engine/maths/maths.h"
#include "flight/flight.h"
#include "scenes/vfx/electric_arc_ribbon.h"
#include "scenes/vfx/laser_impact.h"

namespace {

constexpr int ARC_POINTS = 12;
constexpr int TOUCH_ARC_SEGMENT_LIMIT = 120;
constexpr int TWIN_ARC_BRANCH = 24;
constexpr int LOOP_BRANCH = 30;
constexpr float TWIN_ARC_SPACING = 0.45f;
constexpr float STRIKE_FRONT = 2.0f;

// The index of the nearest living hostile from `from`, on the plane, that is not in `taken` and
// that `accept` takes at its distance.
template <class Accept>
std::optional<size_t> nearest_hostile(const Flight& game, glm::vec3 from, const std::vector<size_t>& taken,
                                      Accept accept) {
  std::optional<size_t> best;
  float best_distance = 0.0f;
  for (size_t i = 0; i < game.enemies.size(); ++i) {
    const EnemyRecord& enemy = game.enemies[i];
    if (enemy.hp <= 0.0 || std::find(taken.begin(), taken.end(), i) != taken.end()) continue;
    const float distance = combat::distance_flat(enemy.position, from);
    if (!accept(enemy, distance) || (best && distance >= best_distance)) continue;
    best = i;
    best_distance = distance;
  }
  return best;
}

std::optional<size_t> nearest_ahead(const Flight& game, glm::vec3 from, double range,
                                    const std::vector<size_t>& taken) {
  return nearest_hostile(game, from, taken, [&](const EnemyRecord& enemy, float distance) {
    return enemy.position.z - from.z < 0.0f && distance <= float(range);
  });
}

// The locked hostile while it lives, wherever it is; else the nearest one ahead within range.
std::optional<size_t> primary_target(const Flight& game, double range) {
  for (size_t i = 0; i < game.enemies.size(); ++i) {
    const EnemyRecord& enemy = game.enemies[i];
    if (enemy.id == game.electric_target && enemy.hp > 0.0) return i;
  }
  return nearest_ahead(game, game.beam_start, range, {});
}

// A short strike along z from in front of the hostile's centre to `back` behind it, for the hits
// that do not come down an arc from the ship.
void strike_along_z(Flight& game, EnemyRecord& enemy, float back, double amount) {
  const glm::vec3 centre = enemy.position;
  game._apply_segment_hit(enemy, centre + glm::vec3(0.0f, 0.0f, STRIKE_FRONT), centre - glm::vec3(0.0f, 0.0f, back),
                          amount, DamageSource::Electric);
}

// The arc is a polyline of twelve segments whose inner points wiggle sideways and up and down,
// never at the ends; `branch` varies the wiggle of each arc drawn in one step.
void draw_arc_beam(Flight& game, glm::vec3 from, glm::vec3 to, int branch) {
  const double scale = combat::electric_visual_scale(game);
  const float sway = float(0.7 * std::sqrt(scale));
  const double width = (branch == 0 ? 0.12 : 0.072) * scale;
  glm::vec3 previous = from;
  for (int i = 1; i <= ARC_POINTS; ++i) {
    if (game.mobile_controls && game.arc_count >= TOUCH_ARC_SEGMENT_LIMIT) return;
    const float fraction = float(i) / float(ARC_POINTS);
    glm::vec3 point = from + (to - from) * fraction;
    const double phase = double(branch);
    const glm::vec3 wiggle{float(std::sin(39.0 * game.clock + 7.0 * i + phase)),
                           float(std::cos(47.0 * game.clock + 5.0 * i + phase)), 0.0f};
    point += wiggle * std::sin(engine::PI_F * fraction) * sway;
    if (i == ARC_POINTS) point = to;

    if (size_t(game.arc_count) >= game.arc_segments.size()) {
      auto ribbon = std::make_shared<ElectricArcRibbon>();
      game.arc_segments.push_back(NodeHandle(ribbon));
      game.scene.root().add_child(std::move(ribbon));
    }
    if (engine::Node* segment = game.arc_segments[size_t(game.arc_count)].get()) {
      segment->visible = true;
      game._place_beam(*segment, previous, point, width);
    }
    game.arc_count += 1;
    previous = point;
  }
}

// Where an arc meets a hostile: its hull, or a standing turret of a boss with a shut core.
glm::vec3 contact_point(const Flight& game, size_t index) { return game._missile_aim_point(game.enemies[index]); }

// Each stack of card 24 adds an arc to the nearest hostile not yet struck, else to the primary.
void fire_twin_arcs(Flight& game, size_t primary, double amount) {
  std::vector<size_t> struck{primary};
  const double range = game.electric_acquire_range();
  for (int k = 0; k < game._stacks(Card::TwinArc); ++k) {
    const size_t target = nearest_ahead(game, game.beam_start, range, struck).value_or(primary);
    struck.push_back(target);
    const glm::vec3 from = game.beam_start + glm::vec3(TWIN_ARC_SPACING * float(k + 1), 0.0f, 0.0f);
    const glm::vec3 contact = contact_point(game, target);
    game._apply_segment_hit(game.enemies[target], from, contact, amount, DamageSource::Electric);
    draw_arc_beam(game, from, contact, TWIN_ARC_BRANCH + k);
  }
}

// Jumps from the primary to its neighbours; answers the chain, the primary first.
std::vector<size_t> conduct_chain(Flight& game, size_t primary, double amount) {
  std::vector<size_t> chain{primary};
  const double reach = 6.0 + 2.0 * double(game._stacks(Card::ConductionRange));
  const double jump_amount = amount * game.chain_damage_multiplier();
  const int jumps = 1 + game._stacks(Card::ChainConduction);
  for (int jump = 0; jump < jumps; ++jump) {
    const glm::vec3 from = game.enemies[chain.back()].position;
    const std::optional<size_t> next =
        nearest_hostile(game, from, chain, [&](const EnemyRecord&, float distance) { return distance < float(reach); });
    if (!next) break;
    chain.push_back(*next);
    strike_along_z(game, game.enemies[*next], STRIKE_FRONT, jump_amount);
    draw_arc_beam(game, from, game.enemies[*next].position, jump + 1);
  }
  return chain;
}

// Card 30: a chain of three or more whose end comes back near the contact point closes, and every
// hostile of it still standing takes the full amount once more.
void close_loop(Flight& game, const std::vector<size_t>& chain, glm::vec3 contact, double amount) {
  if (game._stacks(Card::ClosedCircuit) <= 0 || chain.size() < 3) return;
  const glm::vec3 last = game.enemies[chain.back()].position;
  const double reach = 8.0 + 2.0 * double(game._stacks(Card::ConductionRange));
  if (glm::length(last - contact) > float(reach)) return;
  draw_arc_beam(game, last, contact, LOOP_BRANCH);
  for (size_t index : chain) {
    EnemyRecord& enemy = game.enemies[index];
    if (enemy.hp > 0.0) strike_along_z(game, enemy, 0.0f, amount);
  }
}

}  // namespace

double combat::electric_visual_scale(const Flight& game) {
  const int stacks = game._stacks(Card::LaserHeatSink) + game._stacks(Card::ChainConduction) +
                     game._stacks(Card::ConductionRange) + game._stacks(Card::LaserFocus) +
                     2 * game._stacks(Card::TwinArc);
  return 1.0 + 0.18 * double(stacks);
}

// No hostile is added or removed while the arcs strike, so indices into `enemies` hold for the step.
void combat::_update_electric(Flight& game, double amount) {
  const double range = game.electric_acquire_range();
  const std::optional<size_t> primary = primary_target(game, range);
  if (!primary) {
    game.electric_target = NO_ENEMY;
    draw_arc_beam(game, game.beam_start, game.beam_start + glm::vec3(0.0f, 0.0f, -float(range)), 0);
    return;
  }
  game.electric_target = game.enemies[*primary].id;
  const glm::vec3 contact = contact_point(game, *primary);
  game._apply_segment_hit(game.enemies[*primary], game.beam_start, contact, amount, DamageSource::Electric);
  draw_arc_beam(game, game.beam_start, contact, 0);
  combat::show_contact_flare(game, contact);

  fire_twin_arcs(game, *primary, amount);
  close_loop(game, conduct_chain(game, *primary, amount), contact, amount);
}

void Flight::clear_arcs() {
  for (const NodeHandle& segment : arc_segments)
    if (engine::Node* node = segment.get()) node->visible = false;
  arc_count = 0;
}
