/*
 * Marks the effect root as headless or not when it is created, and lets effects look that mark up
 * through their ancestors.
 */
#include "scenes/vfx/explosion_effect_root.h"

#include <memory>

#include "flight/flight.h"

bool effect_display_headless(const engine::Node& effect) {
  // The nearest marked ancestor decides; with none, the display counts as not headless.
  for (const engine::Node* node = effect.parent(); node; node = node->parent())
    if (node->has_meta(HEADLESS_DISPLAY_META)) return node->meta<bool>(HEADLESS_DISPLAY_META);
  return false;
}

void Flight::_create_vfx_root() {
  auto holder = std::make_shared<engine::Node>("VfxRoot");
  holder->set_meta(HEADLESS_DISPLAY_META, headless());
  vfx_root = engine::Handle<engine::Node>(scene.root().add_child(std::move(holder)));
}
