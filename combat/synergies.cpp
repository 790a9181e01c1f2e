// Resonance pairs: a pair is active while both of its cards hold a stack.
#include "flight/flight.h"

namespace {

// A card counts as held from its first stack, and further stacks change nothing here. _stacks
// gives 0 for a number outside the stack table, so such a card never activates a pair.
bool pair_active(const Flight& game, const SynergyDef& synergy) {
  return game._stacks(synergy.pair[0]) > 0 && game._stacks(synergy.pair[1]) > 0;
}

}  // namespace

bool Flight::has_synergy(std::string_view id) const {
  for (const SynergyDef& synergy : SYNERGIES) {
    if (synergy.id == id) return pair_active(*this, synergy);
  }
  // An id that names no row reads the same as an inactive pair.
  return false;
}

std::vector<SynergyDef> Flight::active_synergy_list() const {
  std::vector<SynergyDef> active;
  for (const SynergyDef& synergy : SYNERGIES) {
    if (pair_active(*this, synergy)) active.push_back(synergy);
  }
  return active;
}

// Must be asked before the stack is added: it needs the card at zero and its partner held, so
// after the increment the same question finds nothing for that pair. If one card would complete
// two pairs, only the earlier row is returned.
const SynergyDef* Flight::synergy_completed_by(Card card) const {
  for (const SynergyDef& synergy : SYNERGIES) {
    const auto [a, b] = synergy.pair;
    if ((card == a && _stacks(a) == 0 && _stacks(b) > 0) || (card == b && _stacks(b) == 0 && _stacks(a) > 0)) {
      return &synergy;
    }
  }
  return nullptr;
}

// Reports only the first pair in table order that names the card. ready_now means the partner is
// held while this card has no stack, so taking it would complete the pair.
std::optional<SynergyPartnerRecord> Flight::synergy_partner_info(Card card) const {
  for (const SynergyDef& synergy : SYNERGIES) {
    const auto [a, b] = synergy.pair;
    if (card != a && card != b) continue;
    const Card partner = card == a ? b : a;
    const bool active = pair_active(*this, synergy);
    return SynergyPartnerRecord{.syn = synergy,
                                .partner_id = partner,
                                .partner_name = UPGRADES[size_t(partner)].name,
                                .ready_now = !active && _stacks(partner) > 0,
                                .active = active};
  }
  return std::nullopt;
}
