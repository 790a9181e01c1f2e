// The upgrade draft: the weighted offer of three cards, taking one, the reroll,
// and the experience the next draft needs.
#include <algorithm>
#include <array>
#include <optional>

#include "flight/flight.h"
#include "world/colour.h"

namespace {

// Research protocols that bend the draft (indices of meta_protocol_level).
constexpr int RARITY_PROTOCOL = 1;     // P-02: more SR and above
constexpr int GUARANTEE_PROTOCOL = 5;  // P-06: one R or better in every ordinary offer

constexpr int FIRST_TIER_ABOVE_COMMON = 1;
constexpr int FIRST_HIGH_TIER = 2;  // SR, SSR and UR
constexpr size_t OFFER_SIZE = 3;
// Bounds the search for a different offer. When the pool holds just three cards, every roll gives
// the same three and an unbounded loop would never end.
constexpr int MAX_EXTRA_REROLL_ROLLS = 8;
constexpr int MAX_RECENT_UPGRADES = 2;
constexpr int PICK_COUNT_FOR_FULL_XP = 14;

constexpr std::array<Card, 3> FIRST_OFFER = {Card::ArcLaser, Card::MissileRack, Card::FanCannons};

bool offer_holds(const std::array<Card, 3>& offer, Card card) {
  return std::find(offer.begin(), offer.end(), card) != offer.end();
}

// The tier 4 test comes first, so a tier 4 card takes that row even if it is also named below.
// Both arrays have one entry per growth phase and are indexed without a check.
double growth_weight(const Flight& game, Card card) {
  const int phase = game.growth_phase();
  if (game.upgrade_rarity(card) == 4) return std::array{0.4, 0.75, 1.0}[size_t(phase)];
  if (card == Card::FissionRounds || card == Card::SmartRicochet || card == Card::EmberWarhead)
    return std::array{0.65, 1.15, 1.15}[size_t(phase)];
  return 1.0;
}

}  // namespace

// Picks 0 to 2 are phase 0, 3 to 7 are phase 1, and 8 or more are phase 2. growth_weight indexes
// three-entry arrays with the result, so a further phase needs a further entry there.
int Flight::growth_phase() const {
  if (run_upgrades < 3) return 0;
  return run_upgrades < 8 ? 1 : 2;
}

// The result is a relative share, not a probability: it means something only against the sum over
// the same pool. All factors multiply, so their order does not matter.
double Flight::upgrade_weight(Card card) const {
  const std::string_view route = upgrade_route(card);
  const int tier = upgrade_rarity(card);
  double weight = 1.0;
  // The route bonuses exclude each other. A card of the chosen route gets 1.45 and never the 1.2
  // for a held seed card on top.
  if (route == evolution_route) {
    weight = 1.45;
  } else if (route == "general") {
    weight = 1.1;
  } else if ((route == "electric" && _stacks(Card::ArcLaser) > 0) ||
             (route == "missile" && _stacks(Card::MissileRack) > 1) ||
             (route == "bullets" && _stacks(Card::FanCannons) > 0)) {
    weight = 1.2;  // the route's seed card is already held
  }
  weight *= RARITY_WEIGHTS[size_t(tier)];
  const int rarity_protocol = meta_protocol_level(RARITY_PROTOCOL);
  // The range test also guards the array index: level 1 reads 1.18, level 3 reads 1.55, and any
  // other level leaves the weight alone.
  if (tier >= FIRST_HIGH_TIER && rarity_protocol >= 1 && rarity_protocol <= 3) {
    weight *= std::array{1.18, 1.36, 1.55}[size_t(rarity_protocol - 1)];
  }
  weight *= growth_weight(*this, card);
  if (tier >= 3 && bounty_draft_active) weight *= 2.6;
  if (synergy_completed_by(card)) weight *= 1.85;
  // Each stack already held makes the next one rarer: two stacks divide the weight by 1.7.
  if (card == Card::FusionWarhead) weight /= 1.0 + 0.35 * double(_stacks(Card::FusionWarhead));
  if (card == Card::ExtraMissileBay) weight *= 1.1 / (1.0 + 0.5 * double(_stacks(Card::ExtraMissileBay)));
  const bool recent = std::find(recent_upgrades.begin(), recent_upgrades.end(), card) != recent_upgrades.end();
  // Damps repeats of the last two picks to a fifth. General cards are exempt.
  if (route != "general" && recent) weight *= 0.2;
  return weight;
}

// Draws a point on the summed weights and walks the pool until it is used up. With weights 1 and 3
// and a draw of 0.5, the remainder goes 2, 1, -2 and the second card is chosen. Both passes must
// see the same weights, so nothing that upgrade_weight reads may change between them.
std::optional<Card> Flight::weighted_upgrade(const std::vector<Card>& pool) {
  if (pool.empty()) return std::nullopt;
  double total = 0.0;
  for (Card card : pool) total += upgrade_weight(card);
  double remainder = rng.randf() * total;
  for (Card card : pool) {
    remainder -= upgrade_weight(card);
    if (remainder <= 0.0) return card;
  }
  return pool.back();  // rounding left a sliver after the last card
}

void Flight::roll_upgrades() {
  upgrade_focus_index = 1;
  // Until a route is chosen the offer is fixed and uses no random number.
  if (evolution_route.empty()) {
    upgrade_options = FIRST_OFFER;
    return;
  }
  std::vector<Card> pool;
  for (int row = 0; row < UPGRADE_COUNT; ++row) {
    const Card card = Card(row);
    if (upgrade_available(card) && !upgrade_at_cap(card) && upgrade_useful_now(card)) pool.push_back(card);
  }
  auto cards_of_tier = [&](int lowest_tier) {
    std::vector<Card> cards;
    std::copy_if(pool.begin(), pool.end(), std::back_inserter(cards),
                 [&](Card card) { return upgrade_rarity(card) >= lowest_tier; });
    return cards;
  };
  if (bounty_draft_active) {
    std::vector<Card> high_tier = cards_of_tier(FIRST_HIGH_TIER);
    // The pool narrows only if the high tiers can fill all three slots. With two such cards the
    // full pool stays, and the bounty factor in upgrade_weight still favours them.
    if (high_tier.size() >= OFFER_SIZE) pool = std::move(high_tier);
  }
  std::vector<Card> offer;
  // Removing the card from the pool keeps an offer free of duplicates. The card must still be in
  // the pool, since erasing the end iterator is undefined; each draw below comes from the pool or
  // a fresh subset of it.
  auto take = [&](Card card) {
    offer.push_back(card);
    pool.erase(std::find(pool.begin(), pool.end(), card));
  };
  if (meta_protocol_level(GUARANTEE_PROTOCOL) >= 2 && !bounty_draft_active) {
    std::vector<Card> better = cards_of_tier(FIRST_TIER_ABOVE_COMMON);
    // The guaranteed card is drawn first, while the pool is complete; the remaining slots are then
    // filled from every tier.
    if (!better.empty()) take(*weighted_upgrade(better));
  }
  while (offer.size() < OFFER_SIZE && !pool.empty()) take(*weighted_upgrade(pool));
  // Without the shuffle the guaranteed card would always stand in the first slot.
  rng.shuffle(offer);
  // The pool always holds at least three cards; the fallback only keeps the
  // slots valid.
  for (size_t slot = 0; slot < OFFER_SIZE; ++slot) {
    upgrade_options[slot] = slot < offer.size() ? offer[slot] : upgrade_options[slot];
  }
}

void Flight::choose_upgrade(int choice) {
  if (mode != GameMode::Upgrade || choice < 0 || choice >= int(OFFER_SIZE)) return;
  const Card card = upgrade_options[size_t(choice)];
  if (!upgrade_available(card)) return;
  // Set once, by the first pick. From then on roll_upgrades draws weighted offers and rerolls are
  // allowed.
  if (evolution_route.empty()) evolution_route = std::string(upgrade_route(card));

  // Read before the stack is added. Afterwards a single-stack card such as ArcLaser would already
  // count as capped, and its instant effect would be skipped.
  const bool capped = upgrade_at_cap(card);
  if (!capped) {
    const SynergyDef* completed = synergy_completed_by(card);
    upgrade_stacks[size_t(card)] += 1;
    if (completed) {
      resonance_banner_title = "共振进化激活 // " + std::string(completed->name);
      resonance_banner_sub = std::string(completed->desc);
      resonance_banner_time = 4.0;
      if (completed->id == "aegis_fortress") {
        fortress_shield_ready = true;
        fortress_shield_cd = 0.0;
      }
      pickup_color = hex_rgba("ffd86e");
      pickup_flash = 0.65;
      play_sound("resonance_unlock");
      haptic_feedback(42, 0.55, 0.72);
    }
  }
  recent_upgrades.push_back(card);
  // A card picked twice in a row takes both places, so the card before it is no longer damped.
  if (int(recent_upgrades.size()) > MAX_RECENT_UPGRADES) recent_upgrades.erase(recent_upgrades.begin());
  if (!capped) _apply_upgrade_instant_effect(card);

  upgrades_pending -= 1;
  run_upgrades += 1;
  // Needs run_upgrades already raised: after the first pick of a normal run the requirement goes
  // from 28 to 35.
  upgrade_xp_needed = next_upgrade_xp();
  if (std::find(LASER_SWITCH_CARDS.begin(), LASER_SWITCH_CARDS.end(), card) != LASER_SWITCH_CARDS.end())
    _trigger_hint_q();

  const bool sequence_done = upgrades_pending <= 0;
  if (!sequence_done) {
    // Rolled after stacks, recent picks and the pick count are updated, so the next offer reflects
    // this choice. The bounty flag is cleared only when the whole sequence ends.
    roll_upgrades();
  } else {
    starting_draft_total = 0;
    bounty_draft_active = false;
    mode = GameMode::Play;
    if (tutorial_mode && tutorial_step == 1) _setup_tutorial_step(2);
  }
  invulnerable = std::max(invulnerable, 1.5);
  haptic_feedback(18, 0.18, 0.72);
  // The banner's clock stands still on the draft screen, so a fresh resonance
  // silences every later pick of this sequence too.
  if (resonance_banner_time <= 3.5) play_sound("power");
  announce(capped ? "已达上限 / 本次未提升" : "已安装 / " + std::string(UPGRADES[size_t(card)].name));
  // Last, so the checkpoint holds the installed card and the return to play. With picks still
  // pending, it waits for the final one.
  if (checkpoint_pending && sequence_done) _capture_stage_checkpoint();
}

void Flight::reroll_upgrades() {
  // The fixed first offer cannot be rerolled, as every roll would return the same three cards.
  if (mode != GameMode::Upgrade || rerolls <= 0 || evolution_route.empty()) return;
  const std::array<Card, 3> before = upgrade_options;
  auto unchanged = [&] {
    // Ignores slot order: the same three cards in other slots count as unchanged.
    return std::all_of(upgrade_options.begin(), upgrade_options.end(),
                       [&](Card card) { return offer_holds(before, card); });
  };
  roll_upgrades();
  for (int extra = 0; extra < MAX_EXTRA_REROLL_ROLLS && unchanged(); ++extra) roll_upgrades();
  // One reroll is spent, however many rolls the search took.
  rerolls -= 1;
  play_sound("power");
}

// Grows linearly and stops at 14 picks: 28 up to 126, or 14 up to 63 in a short mission.
double Flight::next_upgrade_xp() const {
  const double picks = double(std::min(run_upgrades, PICK_COUNT_FOR_FULL_XP));
  return short_mission ? 14.0 + 3.5 * picks : 28.0 + 7.0 * picks;
}
