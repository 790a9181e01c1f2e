/*
 * Reads a rock's kind from its metadata by name and finds the child that shows it. The table index
 * is cast straight to HazardKind, so both must keep the same order.
 */
#include "world/hazard_kinds.h"

#include <string>

HazardKind hazard_kind_from_name(std::string_view name) {
  for (int kind = 0; kind < int(std::size(HAZARD_KINDS)); ++kind) {
    if (name == HAZARD_KINDS[kind].name) return HazardKind(kind);
  }
  return HazardKind::Meteor;
}

HazardKind hazard_kind_of(const engine::Node& rock) {
  return hazard_kind_from_name(rock.meta<std::string>("hazard_kind", ""));
}

engine::Node* active_hazard_visual(const engine::Node& rock) {
  return rock.find_child(hazard_kind_of(rock) == HazardKind::Meteor ? METEOR_VISUAL : ACTIVE_HAZARD_VISUAL);
}
