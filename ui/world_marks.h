// ui/world_marks: what the HUD marks that follow things in the play area share: the projection of
// a world point to design units, rings drawn as evenly spaced arcs, and corner brackets.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

#include "engine/canvas/canvas.h"

class Flight;
class Hud;

namespace ui {

// Where the main camera shows a world point, in design units; none while the scene has no camera.
std::optional<glm::vec2> project_to_design(const Hud& hud, const Flight& game, glm::vec3 world_point);

// `count` equal arcs on a circle, the first starting at `phase` (radians, clockwise on screen),
// each shortened by `gap` radians so the circle reads as segments.
void draw_segmented_ring(engine::Canvas& canvas, glm::vec2 center, float radius, int count, float phase, float gap,
                         engine::Color colour, float width);

// Four L shapes at (±half, ±half) around `center`, their arms of `arm` pointing along the edges.
void draw_corner_brackets(engine::Canvas& canvas, glm::vec2 center, float half, float arm, engine::Color colour,
                          float width);

}  // namespace ui
