// combat/draft_records.h: what the draft screen asks about a card on offer.
#pragma once

#include <string_view>

#include "flight/catalogues.h"

// The first resonance pair that holds a card, seen from that card.
struct SynergyPartnerRecord {
  SynergyDef syn;
  Card partner_id{};
  std::string_view partner_name;
  bool ready_now = false;  // the pair is not active yet and the partner has a
                           // stack: this pick completes it
  bool active = false;     // both cards already hold stacks
};
