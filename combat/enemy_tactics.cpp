// Enemy roles on top of the flight paths, and the minelayer's mines. Escorts keep station on a
// leader; snipers lock the ship, show a guide and fire one lance; minelayers lay mines; summoners
// call chargers. The three holding roles replace the regular fire with their own.
#include "combat/enemy_tactics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "combat/enemy_frame.h"
#include "combat/swept_hits.h"
#include "engine/maths/maths.h"
#include "flight/flight.h"
#include "world/colour.h"

namespace {

// Sniper cycle, s: the lock follows the ship, the guide shows, then the lance.
constexpr double SNIPER_CYCLE = 3.6;
constexpr double SNIPER_LOCK_END = 1.0;
// Starts 0.05 s before the lock stops following the ship. The guide then stands still for 0.75 s
// before the lance leaves, which is the player's time to dodge.
constexpr double SNIPER_GUIDE_FROM = 0.95;
constexpr double SNIPER_FIRE_AT = 1.75;
constexpr float SNIPER_GUIDE_LENGTH = 16.0f;
constexpr float SNIPER_LANCE_SPEED = 32.0f;
constexpr double SNIPER_LANCE_POWER = 1.3;
constexpr double MINE_INTERVAL = 3.5;
constexpr double SUMMON_INTERVAL = 5.5;
// Each call brings at most two chargers, so one summoner adds no more than four.
constexpr int SUMMON_CALLS = 2;
// Roles act only once the hostile is this far in.
constexpr float ROLE_ACTIVE_Z = -21.5f;

constexpr double MINE_DRIFT = 6.5;
// At 6.5 units a second a mine drifts almost 6 units before it can go off.
constexpr double MINE_ARM_AGE = 0.9;
constexpr double MINE_LIFETIME = 9.0;
constexpr float MINE_LOST_Z = 16.0f;
constexpr float MINE_BLAST_RADIUS = 1.65f;
constexpr double MINE_DAMAGE = 12.0;
constexpr float MINE_CATCH_RADIUS = 0.65f;
constexpr float MINE_SCALE = 0.48f;

struct RoleModelDef {
  EnemyRole role;
  std::string_view model;
  double size;
};

// Roles that are not listed here keep the model of their kind.
constexpr std::array<RoleModelDef, 3> ROLE_MODELS{{
    {.role = EnemyRole::Sniper, .model = "enemy_escort_e07", .size = 3.9},
    {.role = EnemyRole::Minelayer, .model = "enemy_bastion", .size = 4.7},
    {.role = EnemyRole::Summoner, .model = "enemy_flanker_k12", .size = 4.1},
}};

// Escort is not in the list, so escorts never follow one another.
bool leads_escorts(EnemyRole role) {
  return role == EnemyRole::Summoner || role == EnemyRole::Minelayer || role == EnemyRole::Sniper;
}

EnemyRole by_member(int index, std::array<EnemyRole, 4> cycle) { return cycle[size_t(index % 4)]; }

// The point of the segment from→to nearest to p.
glm::vec3 closest_on_segment(glm::vec3 from, glm::vec3 to, glm::vec3 p) {
  const glm::vec3 span = to - from;
  // The clamp keeps the point on the segment. The floor covers a segment of zero length, where t
  // becomes 0 and the result is `from`.
  const float t = std::clamp(glm::dot(p - from, span) / std::max(glm::dot(span, span), 0.00001f), 0.0f, 1.0f);
  return from + span * t;
}

void free_mine(Flight& game, std::vector<MineRecord>& mines, size_t index) {
  // The node goes first, while its handle still exists. The erase then shifts later mines down one
  // index, so references and indices past this one are stale.
  game._free_node(mines[index].node);
  mines.erase(mines.begin() + std::ptrdiff_t(index));
}

void sync_mine_node(const MineRecord& mine, glm::vec3 turn) {
  engine::Node* node = mine.node.get();
  if (!node) return;
  node->position = mine.position;
  node->rotation += turn;
  // Pulses between 0.43 and 0.53.
  node->scale = glm::vec3(MINE_SCALE + 0.05f * float(std::sin(15.0 * mine.age)));
}

// Station beside the leader: the side is fixed for the escort's life by its node's identity.
void keep_station(EnemyRecord& escort, const EnemyRecord& leader, double delta) {
  const engine::Node* node = escort.node.get();
  const float side = node && node->id() % 2 == 1 ? 1.0f : -1.0f;
  glm::vec3 station = leader.position + glm::vec3{3.2f * side, 0.0f, 4.0f};
  station.x = std::clamp(station.x, -18.0f, 18.0f);
  station.y = 0.0f;
  const glm::vec3 before = escort.position;
  // Closes a share of the gap each frame, capped at 13.5 units a second so that a distant escort
  // does not leap to its station. Above the cap the step cannot be zero, so normalize is well
  // defined.
  glm::vec3 step = (station - escort.position) * float(engine::ease_factor(3.2, delta));
  const float limit = float(13.5 * delta);
  if (glm::length(step) > limit) step = glm::normalize(step) * limit;
  escort.position += step;
  escort.position.y = 0.0f;
  // x repeats position.x and has to follow it, as in the spawners.
  escort.x = escort.position.x;
  escort.sway_origin_age = escort.age;
  // Avoids dividing by a vanishing delta for the sideways speed.
  if (delta <= 0.0001) return;
  const double vx = (escort.position.x - before.x) / delta;
  escort.yaw += combat::angle_difference(float(escort.yaw), float(engine::PI)) * engine::ease_factor(6.0, delta);
  // Banks with sideways speed, reaching the 0.52 limit at about 10.8 units a second.
  escort.roll += (std::clamp(0.048 * vx, -0.52, 0.52) - escort.roll) * engine::ease_factor(7.0, delta);
}

// The guide, a needle from the sniper toward the lock, placed in the sniper's own frame.
void place_guide(const EnemyRecord& sniper, glm::vec3 aim) {
  engine::Node* guide = sniper.guide.get();
  if (!guide) return;
  const glm::vec3 tip = sniper.position + aim * SNIPER_GUIDE_LENGTH;
  const glm::vec3 centre = (sniper.position + tip) * 0.5f;
  glm::mat4 world = glm::translate(glm::mat4(1.0f), centre);
  if (glm::length(tip - sniper.position) > 0.1f)
    world *= glm::mat4(glm::mat3(glm::inverse(glm::lookAt(glm::vec3(0.0f), tip - sniper.position, {0, 1, 0}))));
  world = glm::scale(world, {0.026f, 0.026f, SNIPER_GUIDE_LENGTH * 0.5f});
  // The guide is a child of the sniper's node, so the sniper's own transform is cancelled here;
  // otherwise its yaw, roll and scale would apply twice.
  guide->set_local_transform(enemy_world_to_local(sniper) * world);
}

void run_sniper(Flight& game, EnemyRecord& sniper, double delta) {
  // role_clock runs on without a reset for snipers; the remainder gives the place in the cycle.
  const double ph = std::fmod(sniper.role_clock, SNIPER_CYCLE);
  if (ph < SNIPER_LOCK_END) {
    const glm::vec3 ship = game.ship_position();
    sniper.lock_point = {ship.x, 0.0f, ship.z};
  }
  // The last argument is the direction to fall back on when sniper and lock coincide.
  const glm::vec3 aim = combat::flat_direction(sniper.position, sniper.lock_point, {0.0f, 0.0f, 1.0f});
  const bool guide_shown = ph >= SNIPER_GUIDE_FROM && ph < SNIPER_FIRE_AT;
  game.set_node_visible(sniper.guide, guide_shown);
  if (guide_shown) place_guide(sniper, aim);
  // True on the frame that crosses 1.75 s: with a delta of 0.02, a phase of 1.76 fires and the
  // next, 1.78, does not.
  if (ph >= SNIPER_FIRE_AT && ph - delta < SNIPER_FIRE_AT)
    game.shoot(sniper.position, aim * SNIPER_LANCE_SPEED, false, SNIPER_LANCE_POWER, true);
}

// Spawning may move `enemies`: nothing of the summoner's record is touched after the first call.
void run_summoner(Flight& game, EnemyRecord& summoner) {
  if (summoner.role_clock < SUMMON_INTERVAL) return;
  // Reset even when the call is refused below, so a full field costs the summoner a whole interval
  // but none of its calls.
  summoner.role_clock = 0.0;
  const int cap = game.enemy_population_cap();
  if (summoner.summons >= SUMMON_CALLS || int(game.enemies.size()) >= cap) return;
  // Must come before the spawns, along with the copy of the position, because the record may move.
  summoner.summons += 1;
  const glm::vec3 from = summoner.position;
  for (float side : {-1.0f, 1.0f}) {
    // Checked for each side: with one place left, only the left charger comes.
    if (int(game.enemies.size()) >= cap) break;
    game.spawn_enemy(HostileKind::Charger, from.z - 3.5);
    EnemyRecord& charger = game.enemies.back();
    const float x = std::clamp(from.x + 3.8f * side, -17.5f, 17.5f);
    charger.position = {x, 0.0f, from.z - 3.5f};
    charger.x = charger.start_x = x;
    if (game.enemy_tactics) game.enemy_tactics->assign_role(charger, EnemyRole::Interceptor);
    game._sync_enemy_node(charger);
  }
}

}  // namespace

EnemyRole EnemyTactics::role_for(int stage, int section, int index, HostileKind kind) const {
  // Chargers are interceptors at any stage, whatever their index.
  if (kind == HostileKind::Charger) return EnemyRole::Interceptor;
  using R = EnemyRole;
  switch (stage) {
    case 1: return section >= 2 && index == 0 ? R::Escort : R::Fighter;
    case 2: return section == 0 ? R::Fighter : by_member(index, {R::Minelayer, R::Escort, R::Sniper, R::Fighter});
    // After section 0 the roles repeat every four members: index 5 becomes index 1, an escort.
    case 3: return section == 0 ? R::Sniper : by_member(index, {R::Summoner, R::Escort, R::Sniper, R::Minelayer});
    case 4: return by_member(index, {R::Sniper, R::Escort, R::Interceptor, R::Summoner});
    default: return R::Fighter;
  }
}

void EnemyTactics::assign_role(EnemyRecord& enemy, EnemyRole role) const {
  enemy.role = role;
  enemy.role_clock = 0.0;
  enemy.lock_point = glm::vec3(0.0f);
  // Clock, lock and summon count start afresh with the role, so nothing carries over from an
  // earlier one.
  enemy.summons = 0;
  for (const RoleModelDef& def : ROLE_MODELS)
    if (def.role == role) game._reskin_enemy(enemy, def.model, def.size);
  if (role != EnemyRole::Sniper) return;
  engine::Node* hostile = enemy.node.get();
  if (!hostile) return;
  auto guide = game.sphere(glm::vec3(0.0f), glm::vec3(1.0f), game.glow("sniper_guide", hex_rgba("ff4c38")));
  guide->visible = false;
  guide->cast_shadow = false;
  // The hostile's node takes ownership and the record keeps a handle. The guide stays hidden until
  // run_sniper shows it.
  enemy.guide = NodeHandle(hostile->add_child(std::move(guide)));
}

// Takes the first living leader in list order, not the nearest, so escorts gather on the same one
// until it dies.
const EnemyRecord* EnemyTactics::find_escort_leader(const EnemyRecord& enemy) const {
  for (const EnemyRecord& other : game.enemies)
    if (other.id != enemy.id && other.hp > 0.0 && leads_escorts(other.role)) return &other;
  return nullptr;
}

// True tells the caller that the role replaces regular fire. Escorts return false even while on
// station.
bool EnemyTactics::update_enemy(EnemyRecord& enemy, double delta) {
  if (enemy.role == EnemyRole::Fighter || enemy.role == EnemyRole::Interceptor) return false;
  enemy.role_clock += delta;
  if (enemy.role == EnemyRole::Escort) {
    if (const EnemyRecord* leader = find_escort_leader(enemy)) keep_station(enemy, *leader, delta);
    return false;
  }
  // The clock has already advanced, so time spent approaching counts towards the first mine or
  // summons. Fire is withheld during the approach too.
  if (enemy.position.z < ROLE_ACTIVE_Z) return true;
  switch (enemy.role) {
    case EnemyRole::Sniper: run_sniper(game, enemy, delta); break;
    case EnemyRole::Minelayer:
      if (enemy.role_clock >= MINE_INTERVAL) {
        enemy.role_clock = 0.0;
        drop_mine(enemy.position);
      }
      break;
    // `enemy` may dangle after this call, so nothing below may read it.
    case EnemyRole::Summoner: run_summoner(game, enemy); break;
    default: break;
  }
  return true;
}

void EnemyTactics::drop_mine(glm::vec3 pos) {
  // At the limit the drop is silently skipped; the minelayer has already reset its clock and tries
  // again after a full interval.
  if (int(mines.size()) >= MAX_MINES) return;
  MineRecord mine;
  mine.position = {pos.x, 0.0f, pos.z};
  auto body = game.sphere(mine.position, glm::vec3(MINE_SCALE), game.glow("mine_body", hex_rgba("ff6c3e")),
                          Flight::SphereDetail::Small);
  // Attached to the scene root, not to the minelayer, so the mine drifts on its own.
  mine.node = NodeHandle(game.scene.root().add_child(std::move(body)));
  mines.push_back(mine);
}

void EnemyTactics::tick_mines(double delta) {
  const glm::vec3 ship = game.ship_position();
  // Runs backwards so that free_mine can erase the current index without skipping a mine.
  for (size_t i = mines.size(); i-- > 0;) {
    MineRecord& mine = mines[i];
    mine.age += delta;
    mine.position.z += float(MINE_DRIFT * delta);
    mine.position.y = 0.0f;
    mine.armed = mine.age > MINE_ARM_AGE;
    sync_mine_node(mine, glm::vec3{1.0f, 2.0f, 0.0f} * float(delta));
    const bool blows = mine.armed && combat::distance_flat(mine.position, ship) < MINE_BLAST_RADIUS;
    // A blast leaves the last hit direction as it was; `damage` ignores it while the ship is untouchable.
    if (blows) game.damage(MINE_DAMAGE);
    if (blows || mine.age > MINE_LIFETIME || mine.position.z > MINE_LOST_Z) {
      // A mine that expires or drifts out shows the same explosion but deals no damage. The effect
      // needs the position, so it comes before the free.
      game.explode(mine.position, hex_rgba("ff8050"), 6);
      free_mine(game, mines, i);
    }
  }
}

bool EnemyTactics::hit_mine_segment(glm::vec3 from, glm::vec3 to, double amount) {
  // mines.size() stands for no mine struck.
  size_t struck = mines.size();
  float nearest = 0.0f;
  for (size_t i = 0; i < mines.size(); ++i) {
    const glm::vec3 centre = mines[i].position;
    const glm::vec3 closest = closest_on_segment(from, to, centre);
    if (glm::length(closest - centre) > MINE_CATCH_RADIUS) continue;
    const float from_start = glm::length(closest - from);
    // Of all mines within the catch radius, the one met first along the shot takes the hit: with
    // two at 2 and 5 units from the start, only the one at 2 is damaged.
    if (struck == mines.size() || from_start < nearest) {
      struck = i;
      nearest = from_start;
    }
  }
  if (struck == mines.size()) return false;
  MineRecord& mine = mines[struck];
  mine.hp -= amount;
  game.impact_effect(mine.position, DamageSource::Kinetic, true);
  if (mine.hp <= 0.0) {
    game.explode(mine.position, hex_rgba("ffe5a0"), 8);
    free_mine(game, mines, struck);
  }
  // True also when the mine survives the hit.
  return true;
}

void EnemyTactics::reset() {
  // Clearing the vector drops only the records, so each node is freed first.
  for (MineRecord& mine : mines) game._free_node(mine.node);
  mines.clear();
}
