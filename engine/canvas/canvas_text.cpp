// Laying glyphs out as atlas quads.
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/font_faces.h"
#include "engine/canvas/glyph_atlas.h"
#include "engine/canvas/utf8.h"

namespace engine {

void Canvas::glyph_run(const Font& font, std::string_view value, glm::vec2 pos, float size, Color color,
                       float clip_width, float outline_width) {
  GlyphAtlas& atlas = GlyphAtlas::shared();
  const font_detail::FontChain& chain = *font.chain();
  const float pixel_size = size * scale_;
  // Glyphs come from the atlas at a rounded size; the quad makes up the difference.
  const float quad_scale = pixel_size / GlyphAtlas::rasterised_size(pixel_size);
  // A whole-pixel baseline keeps horizontal strokes crisp.
  const float baseline = std::round(offset_.y + pos.y * scale_);
  const uint32_t packed = pack(color);
  float pen = 0.0f;  // canvas units from pos.x
  for (size_t i = 0; i < value.size();) {
    const auto resolved = font_detail::resolve_glyph(chain, next_codepoint(value, i));
    const float advance = resolved.advance_em * size;
    if (clip_width >= 0.0f && pen + advance > clip_width + 1e-3f) break;
    const float pen_pixels = offset_.x + (pos.x + pen) * scale_;
    const float whole = std::floor(pen_pixels);
    pen += advance;

    const GlyphSlot& slot = atlas.glyph(*resolved.face, resolved.glyph, pixel_size, pen_pixels - whole,
                                        resolved.embolden, outline_width * scale_);
    if (atlas.generation() != atlas_generation_) {
      // The atlas was emptied to make room: glyphs this canvas already placed are gone.
      atlas_generation_ = drew_glyphs_ ? 0 : atlas.generation();
    }
    if (slot.size.x <= 0.0f) continue;
    drew_glyphs_ = true;
    use_texture(nullptr, slot.page);
    const glm::vec2 a{whole + slot.bearing.x * quad_scale, baseline + slot.bearing.y * quad_scale};
    const glm::vec2 b = a + slot.size * quad_scale;
    const uint32_t first = add_vertex(a, slot.uv.position(), packed);
    add_vertex({b.x, a.y}, {slot.uv.x + slot.uv.w, slot.uv.y}, packed);
    add_vertex(b, slot.uv.end(), packed);
    add_vertex({a.x, b.y}, {slot.uv.x, slot.uv.y + slot.uv.h}, packed);
    add_triangle(first, first + 1, first + 2);
    add_triangle(first, first + 2, first + 3);
  }
}

}  // namespace engine
