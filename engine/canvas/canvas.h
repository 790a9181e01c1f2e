// engine/canvas: the 2D immediate-mode draw list.
//   state       clear, set_transform (translate + uniform scale), set_opacity
//   shapes      rect, rect_outline, line, polyline, arc, circle, disc, polygon (colour per vertex)
//   images      texture_rect (tint, source region), nine_slice
//   text        text (baseline, clip width, outline, shadow); measuring lives on Font
//   readback    records(): what each call drew, in the caller's units, for tests
//   geometry    vertices/indices/commands in window pixels, for the GL backend (canvas_renderer.h)
// The draw list is plain data: it never opens files, never touches GL and knows nothing of the
// game's screens, so it works the same with no window. Use it from the main thread only.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/font.h"
#include "engine/canvas/nine_slice.h"
#include "engine/canvas/rect2.h"

namespace engine {

class Texture;

using Color = glm::vec4;  // straight (not premultiplied) RGBA, 0 to 1

// 0xRRGGBB with an alpha in 0 to 1.
constexpr Color rgb_hex(uint32_t rgb, float alpha = 1.0f) {
  return Color{static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
               static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}

struct TextOptions {
  float clip_width = -1.0f;    // glyphs ending past this distance from the start are not drawn; < 0: none
  float outline_width = 0.0f;  // canvas units; 0: no outline
  Color outline_color{0.0f, 0.0f, 0.0f, 1.0f};
  glm::vec2 shadow_offset{0.0f, 0.0f};         // canvas units
  Color shadow_color{0.0f, 0.0f, 0.0f, 0.0f};  // alpha 0: no shadow
};

// What one call drew, in the units it was given (before the transform), so a test can ask what a
// screen showed without pixels.
enum class CanvasRecordKind { Rect, RectOutline, Line, Polyline, Arc, Circle, Disc, Polygon, Texture, NineSlice, Text };

struct CanvasRecord {
  CanvasRecordKind kind = CanvasRecordKind::Rect;
  Rect2 rect;                     // rect, outline, texture, nine-slice target; text: its extent
  std::vector<glm::vec2> points;  // line ends, polyline and polygon points; arc/circle/disc: centre
  Color color{1.0f};              // fill, stroke, tint or text colour (before opacity)
  float width = 0.0f;             // stroke width
  float radius = 0.0f;            // arcs, circles, discs
  float start_angle = 0.0f;       // arcs
  float end_angle = 0.0f;
  std::string text;                  // text
  std::string font;                  // text: the font's name
  float size = 0.0f;                 // text: font size
  float clip_width = -1.0f;          // text
  const Texture* texture = nullptr;  // texture, nine-slice
  float opacity = 1.0f;              // the canvas opacity when it was drawn
};

// Geometry for the backend. Positions are window pixels; uv are 0 to 1 on the command's texture.
struct CanvasVertex {
  glm::vec2 position;
  glm::vec2 uv;
  uint32_t color;  // packed RGBA8, straight alpha, opacity applied
};

// One draw call: a run of indices on one texture. texture == nullptr draws from the glyph atlas
// page `atlas_page` (which also holds the white texel used by untextured shapes).
struct CanvasCommand {
  const Texture* texture = nullptr;
  int atlas_page = 0;
  uint32_t first_index = 0;
  uint32_t index_count = 0;
};

class Canvas {
 public:
  Canvas();

  // --- state ------------------------------------------------------------------------------
  // Starts a new frame: drops geometry and records, resets transform and opacity.
  void clear();
  // canvas point p lands on window pixel offset + p * scale.
  void set_transform(glm::vec2 offset, float scale);
  glm::vec2 offset() const { return offset_; }
  float scale() const { return scale_; }
  // Multiplies the alpha of everything drawn until changed (whole-card fades).
  void set_opacity(float opacity);
  float opacity() const { return opacity_; }

  // --- shapes (painter's order) -----------------------------------------------------------
  void rect(const Rect2& r, Color color);
  void rect_outline(const Rect2& r, Color color, float width = 1.0f);
  void line(glm::vec2 from, glm::vec2 to, Color color, float width = 1.0f);
  void polyline(std::span<const glm::vec2> points, Color color, float width = 1.0f, bool closed = false);
  // Angles in radians, y down (clockwise on screen as the angle grows), from start to end, in
  // `segments` straight pieces (<= 0: chosen from the radius on screen); a sweep of a full turn
  // or more closes into a ring. Circles and discs choose their segments the same way.
  void arc(glm::vec2 center, float radius, float start_angle, float end_angle, int segments, Color color,
           float width = 1.0f);
  void circle(glm::vec2 center, float radius, Color color, float width = 1.0f, int segments = 0);
  void disc(glm::vec2 center, float radius, Color color, int segments = 0);
  // Convex polygon; colors holds one colour per point, or a single colour for all.
  void polygon(std::span<const glm::vec2> points, std::span<const Color> colors);

  // --- images -----------------------------------------------------------------------------
  // source is in image pixels; an empty source (w or h <= 0) means the whole image. The texture
  // must outlive the frame's drawing.
  void texture_rect(const Texture& texture, const Rect2& target, Color tint = Color{1.0f}, const Rect2& source = {});
  void nine_slice(const NineSlice& box, const Rect2& target, Color tint = Color{1.0f});

  // --- text -------------------------------------------------------------------------------
  // Draws value (UTF-8) from pos.x with its baseline at pos.y, size in canvas units.
  void text(const Font& font, std::string_view value, glm::vec2 pos, float size, Color color,
            const TextOptions& options = {});

  // --- readback ---------------------------------------------------------------------------
  const std::vector<CanvasRecord>& records() const { return records_; }
  const std::vector<CanvasVertex>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  const std::vector<CanvasCommand>& commands() const { return commands_; }
  // The glyph atlas generation the geometry refers to; 0 when the atlas was emptied midway
  // through this frame's text, and the frame's glyphs are lost (see GlyphAtlas::generation).
  uint64_t atlas_generation() const { return atlas_generation_; }

 private:
  glm::vec2 to_pixels(glm::vec2 p) const { return offset_ + p * scale_; }
  uint32_t pack(Color color) const;
  // Makes the open command draw from this texture (or atlas page), opening a new one on change.
  void use_texture(const Texture* texture, int atlas_page);
  void use_white();
  uint32_t add_vertex(glm::vec2 pixel, glm::vec2 uv, uint32_t color);
  void add_triangle(uint32_t a, uint32_t b, uint32_t c);
  CanvasRecord& record(CanvasRecordKind kind, Color color);
  int auto_segments(float radius, float sweep) const;
  // Fills scratch_points_ with window-pixel points along an arc.
  void arc_points(glm::vec2 center, float radius, float start_angle, float end_angle, int segments, bool closed);
  void image_quad(const Rect2& target, const Rect2& uv, uint32_t color);
  void stroke(std::span<const glm::vec2> pixels, bool closed, Color color, float pixel_width);
  void fill_convex(std::span<const glm::vec2> pixels, std::span<const Color> colors);
  void glyph_run(const Font& font, std::string_view value, glm::vec2 pos, float size, Color color, float clip_width,
                 float outline_width);

  glm::vec2 offset_{0.0f};
  float scale_ = 1.0f;
  float opacity_ = 1.0f;
  glm::vec2 white_uv_{0.0f};
  uint64_t atlas_generation_ = 0;
  std::vector<CanvasRecord> records_;
  std::vector<CanvasVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<CanvasCommand> commands_;
  std::vector<glm::vec2> scratch_points_;
  std::vector<glm::vec2> normals_;
  bool drew_glyphs_ = false;
};

}  // namespace engine
