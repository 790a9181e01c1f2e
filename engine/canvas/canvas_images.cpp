// Textured rectangles and nine-slice boxes.
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_texture.h"

namespace engine {

// Corners go in as position corner, x neighbour, end, y neighbour, and both triangles share the
// first-to-third diagonal, so the order of the add_vertex calls must match the index offsets. An
// empty target adds nothing, which also drops nine-slice patches without width or height.
void Canvas::image_quad(const Rect2& target, const Rect2& uv, uint32_t color) {
  if (target.w <= 0.0f || target.h <= 0.0f) return;
  const glm::vec2 a = to_pixels(target.position()), b = to_pixels(target.end());
  const uint32_t first = add_vertex(a, uv.position(), color);
  add_vertex({b.x, a.y}, {uv.x + uv.w, uv.y}, color);
  add_vertex(b, uv.end(), color);
  add_vertex({a.x, b.y}, {uv.x, uv.y + uv.h}, color);
  add_triangle(first, first + 1, first + 2);
  add_triangle(first, first + 2, first + 3);
}

void Canvas::texture_rect(const Texture& texture, const Rect2& target, Color tint, const Rect2& source) {
  CanvasRecord& rec = record(CanvasRecordKind::Texture, tint);
  rec.rect = target;
  rec.texture = &texture;
  const glm::vec2 size = canvas_texture_size(texture);
  if (size.x <= 0.0f || size.y <= 0.0f) return;
  // source is in texture pixels, and one without area selects the whole image. On a 64 × 32
  // texture, source {16, 8, 32, 16} becomes uv {0.25, 0.25, 0.5, 0.5}.
  const Rect2 region = source.w > 0.0f && source.h > 0.0f ? source : Rect2{0.0f, 0.0f, size.x, size.y};
  use_texture(&texture, 0);
  image_quad(target, Rect2{region.x / size.x, region.y / size.y, region.w / size.x, region.h / size.y}, pack(tint));
}

void Canvas::nine_slice(const NineSlice& box, const Rect2& target, Color tint) {
  CanvasRecord& rec = record(CanvasRecordKind::NineSlice, tint);
  rec.rect = target;
  // The record is filled in before the early returns, so a box that draws nothing is still
  // recorded.
  rec.texture = box.texture;
  if (!box.texture) return;
  const glm::vec2 size = canvas_texture_size(*box.texture);
  if (size.x <= 0.0f || size.y <= 0.0f) return;
  use_texture(box.texture, 0);
  const uint32_t color = pack(tint);
  for (const NineSlicePatch& patch : nine_slice_patches(box.texture_margins, box.expand_margins, size, target)) {
    const Rect2& s = patch.source;
    image_quad(patch.target, Rect2{s.x / size.x, s.y / size.y, s.w / size.x, s.h / size.y}, color);
  }
}

}  // namespace engine
