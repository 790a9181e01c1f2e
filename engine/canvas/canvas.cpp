/*
 * Turns drawing calls into two parallel results: records in the caller's units, and triangles in
 * window pixels grouped into commands by texture. A shape call notes its record first, maps its
 * points through the current offset and scale, then hands them to stroke or fill_convex, which
 * append vertices and indices to the open command. Transform and opacity apply at the moment of
 * the call, so later changes leave earlier geometry alone. The point and normal buffers are shared
 * scratch space, overwritten by the next shape that uses them.
 */
#include "engine/canvas/canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/canvas/glyph_atlas.h"

namespace engine {

// Clearing here fetches the atlas values, so a new canvas can draw before its first explicit
// clear.
Canvas::Canvas() { clear(); }

void Canvas::clear() {
  offset_ = glm::vec2(0.0f);
  scale_ = 1.0f;
  opacity_ = 1.0f;
  records_.clear();
  vertices_.clear();
  indices_.clear();
  commands_.clear();
  // The white texel's position and the generation are read again for each frame, so that the
  // geometry and the atlas state it refers to belong together.
  const GlyphAtlas& atlas = GlyphAtlas::shared();
  white_uv_ = atlas.white_uv();
  atlas_generation_ = atlas.generation();
  drew_glyphs_ = false;
}

void Canvas::set_transform(glm::vec2 offset, float scale) {
  offset_ = offset;
  // A zero, negative or non-finite scale falls back to 1, which keeps later pixel widths and
  // segment counts meaningful.
  scale_ = std::isfinite(scale) && scale > 0.0f ? scale : 1.0f;
}

void Canvas::set_opacity(float opacity) { opacity_ = std::isfinite(opacity) ? std::clamp(opacity, 0.0f, 1.0f) : 1.0f; }

uint32_t Canvas::pack(Color color) const {
  auto byte = [](float v) {
    // Adding 0.5 rounds to the nearest step: 0.5 becomes 128. A non-finite channel counts as 0.
    return static_cast<uint32_t>(std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f) * 255.0f + 0.5f);
  };
  // Red sits in the lowest byte, alpha in the highest: (1, 0.5, 0, 1) at full opacity packs to
  // 0xFF0080FF.
  return byte(color.r) | byte(color.g) << 8 | byte(color.b) << 16 | byte(color.a * opacity_) << 24;
}

void Canvas::use_texture(const Texture* texture, int atlas_page) {
  if (!commands_.empty()) {
    CanvasCommand& open = commands_.back();
    if (open.texture == texture && open.atlas_page == atlas_page) return;
    // An open command that has no triangles yet is retargeted, which avoids leaving an empty draw
    // call behind.
    if (open.index_count == 0) {
      open.texture = texture;
      open.atlas_page = atlas_page;
      return;
    }
  }
  commands_.push_back(CanvasCommand{texture, atlas_page, static_cast<uint32_t>(indices_.size()), 0});
}

void Canvas::use_white() {
  // Every atlas page carries the white block, so shapes join whichever page is open.
  if (commands_.empty() || commands_.back().texture != nullptr) use_texture(nullptr, 0);
}

uint32_t Canvas::add_vertex(glm::vec2 pixel, glm::vec2 uv, uint32_t color) {
  vertices_.push_back(CanvasVertex{pixel, uv, color});
  return static_cast<uint32_t>(vertices_.size() - 1);
}

void Canvas::add_triangle(uint32_t a, uint32_t b, uint32_t c) {
  indices_.push_back(a);
  indices_.push_back(b);
  indices_.push_back(c);
  // Needs an open command, so use_texture or use_white has to run before the first triangle is
  // added.
  commands_.back().index_count += 3;
}

CanvasRecord& Canvas::record(CanvasRecordKind kind, Color color) {
  // The reference points into records_ and is good only until the next record is added. Callers
  // record before checking their input, so a call that draws nothing still shows up in the
  // readback.
  CanvasRecord& r = records_.emplace_back();
  r.kind = kind;
  r.color = color;
  r.opacity = opacity_;
  return r;
}

// --- shapes -----------------------------------------------------------------------------------

void Canvas::rect(const Rect2& r, Color color) {
  record(CanvasRecordKind::Rect, color).rect = r;
  const glm::vec2 a = to_pixels(r.position()), b = to_pixels(r.end());
  // Corners run around the rectangle, as fill_convex needs. A negative width or height only
  // reverses the winding, which fill_convex corrects.
  const glm::vec2 corners[] = {a, {b.x, a.y}, b, {a.x, b.y}};
  fill_convex(corners, std::span<const Color>(&color, 1));
}

void Canvas::rect_outline(const Rect2& r, Color color, float width) {
  CanvasRecord& rec = record(CanvasRecordKind::RectOutline, color);
  rec.rect = r;
  rec.width = width;
  const glm::vec2 a = to_pixels(r.position()), b = to_pixels(r.end());
  const glm::vec2 corners[] = {a, {b.x, a.y}, b, {a.x, b.y}};
  // The stroke is centred on the edge, so half of the width falls outside the rectangle.
  stroke(corners, true, color, width * scale_);
}

void Canvas::line(glm::vec2 from, glm::vec2 to, Color color, float width) {
  CanvasRecord& rec = record(CanvasRecordKind::Line, color);
  rec.points = {from, to};
  rec.width = width;
  const glm::vec2 ends[] = {to_pixels(from), to_pixels(to)};
  stroke(ends, false, color, width * scale_);
}

void Canvas::polyline(std::span<const glm::vec2> points, Color color, float width, bool closed) {
  CanvasRecord& rec = record(CanvasRecordKind::Polyline, color);
  rec.points.assign(points.begin(), points.end());
  rec.width = width;
  scratch_points_.clear();
  for (glm::vec2 p : points) scratch_points_.push_back(to_pixels(p));
  stroke(scratch_points_, closed, color, width * scale_);
}

int Canvas::auto_segments(float radius, float sweep) const {
  // About one segment per 3 window pixels of circumference.
  const float length = std::abs(sweep) * radius * scale_;
  // A full circle of radius 30 at scale 2 is about 377 pixels around, giving 126 segments. The
  // limits keep tiny arcs round and huge ones affordable.
  return std::clamp(static_cast<int>(std::ceil(length / 3.0f)), 8, 512);
}

void Canvas::arc_points(glm::vec2 center, float radius, float start_angle, float end_angle, int segments, bool closed) {
  scratch_points_.clear();
  // A closed ring leaves out the last point, which would repeat the first; stroke and fill_convex
  // join the ends themselves. Four segments give 4 points when closed and 5 when open.
  const int count = closed ? segments : segments + 1;
  for (int i = 0; i < count; ++i) {
    const float angle = start_angle + (end_angle - start_angle) * static_cast<float>(i) / static_cast<float>(segments);
    scratch_points_.push_back(to_pixels(center + radius * glm::vec2(std::cos(angle), std::sin(angle))));
  }
}

void Canvas::arc(glm::vec2 center, float radius, float start_angle, float end_angle, int segments, Color color,
                 float width) {
  CanvasRecord& rec = record(CanvasRecordKind::Arc, color);
  rec.points = {center};
  rec.radius = radius;
  rec.width = width;
  rec.start_angle = start_angle;
  rec.end_angle = end_angle;
  // Written as a negated comparison so that a NaN radius is refused too.
  if (!(radius > 0.0f) || !std::isfinite(start_angle) || !std::isfinite(end_angle)) return;
  const float sweep = end_angle - start_angle;
  const bool full = std::abs(sweep) >= 2.0f * std::numbers::pi_v<float>;
  if (segments <= 0) segments = auto_segments(radius, sweep);
  // A sweep beyond a full turn is cut to one turn, so the ring does not overlap itself and blend
  // twice where it is translucent.
  arc_points(center, radius, start_angle, full ? start_angle + 2.0f * std::numbers::pi_v<float> : end_angle,
             std::clamp(segments, 1, 1024), full);
  stroke(scratch_points_, full, color, width * scale_);
}

void Canvas::circle(glm::vec2 center, float radius, Color color, float width, int segments) {
  CanvasRecord& rec = record(CanvasRecordKind::Circle, color);
  rec.points = {center};
  rec.radius = radius;
  rec.width = width;
  if (!(radius > 0.0f)) return;
  const float turn = 2.0f * std::numbers::pi_v<float>;
  // Three is the fewest points that enclose an area; the upper limit bounds the geometry a caller
  // can ask for.
  arc_points(center, radius, 0.0f, turn, std::clamp(segments > 0 ? segments : auto_segments(radius, turn), 3, 1024),
             true);
  stroke(scratch_points_, true, color, width * scale_);
}

void Canvas::disc(glm::vec2 center, float radius, Color color, int segments) {
  CanvasRecord& rec = record(CanvasRecordKind::Disc, color);
  rec.points = {center};
  rec.radius = radius;
  if (!(radius > 0.0f)) return;
  const float turn = 2.0f * std::numbers::pi_v<float>;
  arc_points(center, radius, 0.0f, turn, std::clamp(segments > 0 ? segments : auto_segments(radius, turn), 3, 1024),
             true);
  fill_convex(scratch_points_, std::span<const Color>(&color, 1));
}

void Canvas::polygon(std::span<const glm::vec2> points, std::span<const Color> colors) {
  CanvasRecord& rec = record(CanvasRecordKind::Polygon, colors.empty() ? Color(1.0f) : colors.front());
  rec.points.assign(points.begin(), points.end());
  // The record is kept, but nothing is drawn unless there is one colour in total or one for each
  // point.
  if (colors.empty() || (colors.size() != 1 && colors.size() != points.size())) return;
  scratch_points_.clear();
  for (glm::vec2 p : points) scratch_points_.push_back(to_pixels(p));
  fill_convex(scratch_points_, colors);
}

// --- tessellation (window pixels) --------------------------------------------------------------
// Edges get a one-pixel fringe that fades to transparent, so they stay smooth at any scale with
// no multisampling.

namespace {

glm::vec2 unit_normal(glm::vec2 from, glm::vec2 to) {
  const glm::vec2 d = to - from;
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  // Coinciding points have no direction, and a zero normal avoids dividing by zero.
  if (length < 1e-6f) return {0.0f, 0.0f};
  return {-d.y / length, d.x / length};
}

// The offset direction at a joint: the mean of the two normals, lengthened so both edges keep
// their width, but never more than twice (sharp corners would otherwise spike).
glm::vec2 joint_offset(glm::vec2 n0, glm::vec2 n1) {
  glm::vec2 m = (n0 + n1) * 0.5f;
  const float length2 = m.x * m.x + m.y * m.y;
  // Opposite normals, where the path doubles back, cancel out and leave no mean direction, so the
  // first one is used.
  if (length2 < 1e-6f) return n0;
  // Dividing by the squared length both normalises and lengthens. Normals (1, 0) and (0, 1)
  // average to (0.5, 0.5) with squared length 0.5, giving (1, 1), which still reaches one unit
  // along each normal. The floor of 0.25 is what caps the length at 2.
  return m / std::max(length2, 0.25f);
}

// Half a pixel from an end towards its neighbour, or less on a segment shorter than a pixel.
glm::vec2 end_fringe(glm::vec2 end, glm::vec2 neighbour) {
  const glm::vec2 d = neighbour - end;
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  if (length < 1e-6f) return {0.0f, 0.0f};
  // A segment 0.6 pixels long moves each end by 0.3, so the two ends meet in the middle at most
  // and never cross.
  return d * (std::min(0.5f, length * 0.5f) / length);
}

}  // namespace

void Canvas::stroke(std::span<const glm::vec2> points, bool closed, Color color, float pixel_width) {
  if (points.size() < 2 || !(pixel_width > 0.0f) || !std::isfinite(pixel_width)) return;
  use_white();
  const size_t count = points.size();
  const size_t segments = closed ? count : count - 1;
  // Lines thinner than a pixel are drawn one pixel wide and fainter, which reads the same.
  Color core = color;
  if (pixel_width < 1.0f) core.a *= pixel_width;
  // A width of 3 gives a solid core reaching 1 pixel each side and a fade ending at 2, so half
  // coverage falls at 1.5, the true edge. At 1 pixel or less the core has no width and only the
  // two fades remain.
  const float half_core = std::max(pixel_width - 1.0f, 0.0f) * 0.5f;
  const float half_outer = half_core + 1.0f;
  const uint32_t solid = pack(core);
  // The transparent edge keeps the core's colour, because with straight alpha a black edge would
  // darken the fade.
  const uint32_t clear = pack(Color(core.r, core.g, core.b, 0.0f));

  std::vector<glm::vec2>& normals = normals_;
  normals.resize(count);
  for (size_t i = 0; i < segments; ++i) normals[i] = unit_normal(points[i], points[(i + 1) % count]);
  if (!closed) normals[count - 1] = normals[count - 2];

  // Open ends get the same fringe as the sides: the solid part stops half a pixel short of the
  // end and fades out to half a pixel beyond it.
  glm::vec2 start_along{0.0f}, end_along{0.0f};
  if (!closed) {
    start_along = end_fringe(points[0], points[1]);
    end_along = end_fringe(points[count - 1], points[count - 2]);
  }
  // Adds four vertices across the line, ordered outer, inner, inner, outer, and returns the first
  // index. The bands below rely on this order.
  const auto ring = [&](glm::vec2 p, glm::vec2 offset, uint32_t inner, uint32_t outer) {
    const uint32_t index = add_vertex(p + offset * half_outer, white_uv_, outer);
    add_vertex(p + offset * half_core, white_uv_, inner);
    add_vertex(p - offset * half_core, white_uv_, inner);
    add_vertex(p - offset * half_outer, white_uv_, outer);
    return index;
  };
  // Joins two rings with three quads: fade, core, fade.
  const auto bands = [&](uint32_t a, uint32_t b) {
    for (uint32_t band = 0; band < 3; ++band) {
      add_triangle(a + band, b + band, b + band + 1);
      add_triangle(a + band, b + band + 1, a + band + 1);
    }
  };

  // Taken before any vertex is added, so the ring of point i starts at first + 4 * i. The end caps
  // are added after all of these to keep that numbering true.
  const uint32_t first = static_cast<uint32_t>(vertices_.size());
  for (size_t i = 0; i < count; ++i) {
    glm::vec2 offset;
    glm::vec2 p = points[i];
    if (!closed && i == 0)
      offset = normals[0], p += start_along;
    else if (!closed && i == count - 1)
      offset = normals[count - 2], p += end_along;
    else
      offset = joint_offset(normals[(i + count - 1) % count], normals[i]);
    ring(p, offset, solid, clear);
  }
  for (size_t i = 0; i < segments; ++i) {
    // The modulo matters only for a closed path, where the last segment leads back to the first
    // ring.
    bands(first + static_cast<uint32_t>(i) * 4, first + static_cast<uint32_t>((i + 1) % count) * 4);
  }
  if (!closed) {
    // The caps are wholly transparent rings half a pixel outside each end, so the colour fades out
    // along the line as it does across it.
    bands(ring(points[0] - start_along, normals[0], clear, clear), first);
    bands(first + static_cast<uint32_t>(count - 1) * 4,
          ring(points[count - 1] - end_along, normals[count - 2], clear, clear));
  }
}

void Canvas::fill_convex(std::span<const glm::vec2> points, std::span<const Color> colors) {
  const size_t count = points.size();
  if (count < 3) return;
  use_white();
  // Normals must point outward whichever way the points wind.
  float area = 0.0f;
  for (size_t i = 0; i < count; ++i) {
    const glm::vec2 a = points[i], b = points[(i + 1) % count];
    // Sums twice the signed area. A rectangle listed as (0,0), (2,0), (2,2), (0,2) gives +8, and
    // its first edge has normal (0, 1), which points inside; a positive area therefore flips the
    // normals.
    area += a.x * b.y - b.x * a.y;
  }
  const float outward = area > 0.0f ? -1.0f : 1.0f;
  std::vector<glm::vec2>& normals = normals_;
  normals.resize(count);
  for (size_t i = 0; i < count; ++i) normals[i] = unit_normal(points[i], points[(i + 1) % count]) * outward;

  const uint32_t first = static_cast<uint32_t>(vertices_.size());
  for (size_t i = 0; i < count; ++i) {
    const Color c = colors.size() == 1 ? colors[0] : colors[i];
    // Half the joint offset goes inwards and half outwards, so the one-pixel fade is centred on
    // the true edge.
    const glm::vec2 offset = joint_offset(normals[(i + count - 1) % count], normals[i]) * 0.5f;
    // Each point adds a solid inner vertex and then a transparent outer one, so inner vertices sit
    // at even offsets from first and outer ones at odd.
    add_vertex(points[i] - offset, white_uv_, pack(c));
    add_vertex(points[i] + offset, white_uv_, pack(Color(c.r, c.g, c.b, 0.0f)));
  }
  // A fan over the inner vertices covers the shape only when it is convex. Four points give the
  // triangles (0, 2, 4) and (0, 4, 6), counted from first.
  for (uint32_t i = 1; i + 1 < count; ++i) add_triangle(first, first + i * 2, first + (i + 1) * 2);
  // One quad per edge links inner and outer vertices to form the fade, wrapping from the last
  // point to the first.
  for (uint32_t i = 0; i < count; ++i) {
    const uint32_t a = first + i * 2, b = first + ((i + 1) % count) * 2;
    add_triangle(a, b, b + 1);
    add_triangle(a, b + 1, a + 1);
  }
}

// --- text -------------------------------------------------------------------------------------

void Canvas::text(const Font& font, std::string_view value, glm::vec2 pos, float size, Color color,
                  const TextOptions& options) {
  CanvasRecord& rec = record(CanvasRecordKind::Text, color);
  // The record owns a copy of the text, since the caller's view may not last until the records are
  // read.
  rec.text = std::string(value);
  rec.font = font.name();
  rec.size = size;
  rec.clip_width = options.clip_width;
  rec.points = {pos};
  float width = font.width(value, size);
  if (options.clip_width >= 0.0f) width = std::min(width, options.clip_width);
  // The position is on the baseline, so the box starts one ascent above it: with y = 100 and an
  // ascent of 12, the top is 88.
  rec.rect = Rect2{pos.x, pos.y - font.ascent(size), width, font.ascent(size) + font.descent(size)};
  if (!font.valid() || !(size > 0.0f) || !std::isfinite(size) || value.empty()) return;
  // Later runs cover earlier ones, so the order is shadow, outline, then fill. The shadow takes
  // the outline width as well, to match the outlined shape.
  if (options.shadow_color.a > 0.0f) {
    glyph_run(font, value, pos + options.shadow_offset, size, options.shadow_color, options.clip_width,
              options.outline_width);
  }
  if (options.outline_width > 0.0f && options.outline_color.a > 0.0f) {
    glyph_run(font, value, pos, size, options.outline_color, options.clip_width, options.outline_width);
  }
  glyph_run(font, value, pos, size, color, options.clip_width, 0.0f);
}

}  // namespace engine
