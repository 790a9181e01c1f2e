/*
 * Renders glyph outlines to 8-bit coverage with FreeType and packs them into fixed-size pages,
 * remembering where each one went. A request is rounded to a key and looked up; on a miss the
 * glyph is rendered, given room on a shelf, copied in and stored as a slot. Pages and packers are
 * parallel vectors, so they must grow and clear together. When the last permitted page has no
 * room, everything is dropped at once, which also invalidates slot references handed out earlier.
 */
#include "engine/canvas/glyph_atlas.h"

#include <ft2build.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include "engine/canvas/font.h"
#include "engine/canvas/font_faces.h"

namespace engine {

namespace {

constexpr int WHITE_BLOCK = 4;  // white texels at each page's origin
constexpr int PADDING = 1;      // empty texels between glyphs so filtering never bleeds
// Larger text is drawn from glyphs of this size, scaled: a glyph always fits a page.
constexpr float MAX_RASTER_SIZE = 256.0f;

// FreeType's 26.6 fixed point counts 64ths of a pixel: 1.5 becomes 96.
FT_Pos to_26_6(float pixels) { return static_cast<FT_Pos>(std::lround(pixels * 64.0f)); }

// A borrowed view: the pixels belong to the face's glyph slot or to the stroked glyph, so they
// must be copied before either is reused or freed.
struct Bitmap {
  const FT_Bitmap* pixels = nullptr;
  int left = 0;
  int top = 0;
};

// Copies 8-bit coverage rows into the page, whichever way the bitmap's pitch runs.
void blit(AtlasPage& page, const FT_Bitmap& bitmap, int x, int y) {
  const int pitch = bitmap.pitch;
  const unsigned char* row0 = pitch >= 0 ? bitmap.buffer : bitmap.buffer - pitch * (static_cast<int>(bitmap.rows) - 1);
  for (unsigned r = 0; r < bitmap.rows; ++r) {
    std::memcpy(&page.coverage[static_cast<size_t>(y + static_cast<int>(r)) * page.width + x], row0 + r * pitch,
                bitmap.width);
  }
}

}  // namespace

size_t GlyphAtlas::KeyHash::operator()(const GlyphKey& key) const {
  uint64_t h = key.face_id;
  h = h * 0x9e3779b97f4a7c15ull ^ key.glyph;
  h = h * 0x9e3779b97f4a7c15ull ^ key.pixel_size_x2;
  // The last three fields occupy separate bits: outline 0 to 15, emboldening 16 to 23, phase from
  // 24.
  h = h * 0x9e3779b97f4a7c15ull ^ (uint64_t{key.phase} << 24 | uint64_t{key.embolden_x100} << 16 | key.outline_x4);
  return static_cast<size_t>(h ^ (h >> 29));
}

GlyphAtlas& GlyphAtlas::shared() {
  static GlyphAtlas atlas;
  return atlas;
}

GlyphAtlas::GlyphAtlas() { add_page(); }

float GlyphAtlas::rasterised_size(float pixel_size) {
  // For example 13.3 is 26.6 half pixels, rounded to 27, which gives 13.5.
  return std::clamp(std::round(pixel_size * 2.0f) / 2.0f, 1.0f, MAX_RASTER_SIZE);
}

glm::vec2 GlyphAtlas::white_uv() const {
  const float centre = static_cast<float>(WHITE_BLOCK / 2) / static_cast<float>(PAGE_SIZE);
  return {centre, centre};
}

void GlyphAtlas::add_page() {
  AtlasPage page;
  page.width = PAGE_SIZE;
  page.height = PAGE_SIZE;
  page.coverage.assign(static_cast<size_t>(PAGE_SIZE) * PAGE_SIZE, 0);
  for (int y = 0; y < WHITE_BLOCK; ++y)
    std::memset(&page.coverage[static_cast<size_t>(y) * PAGE_SIZE], 255, WHITE_BLOCK);
  page.version = ++last_version_;
  pages_.push_back(std::move(page));
  PagePacker packer;
  // The first shelf starts at row 5, so no glyph can overwrite the white block.
  packer.next_shelf_y = WHITE_BLOCK + PADDING;
  packers_.push_back(packer);
}

void GlyphAtlas::reset() {
  pages_.clear();
  packers_.clear();
  slots_.clear();
  add_page();
  ++generation_;
}

bool GlyphAtlas::allocate_on(int page, int w, int h, int& x, int& y) {
  PagePacker& packer = packers_[page];
  // A shelf 40 high takes heights 28 to 40 (28 * 4 = 112 = 40 * 3 - 8); the 8 loosens the rule for
  // low shelves, so one 8 high takes 4 to 8.
  for (Shelf& shelf : packer.shelves) {
    // Only shelves close to the glyph's height, so small glyphs do not waste tall shelves.
    if (h <= shelf.height && h * 4 >= shelf.height * 3 - 8 && shelf.x + w <= PAGE_SIZE) {
      x = shelf.x, y = shelf.y;
      shelf.x += w;
      return true;
    }
  }
  if (packer.next_shelf_y + h > PAGE_SIZE || w > PAGE_SIZE) return false;
  packer.shelves.push_back(Shelf{packer.next_shelf_y, h, w});
  x = 0, y = packer.next_shelf_y;
  packer.next_shelf_y += h;
  return true;
}

bool GlyphAtlas::allocate(int w, int h, int& page, int& x, int& y) {
  for (int p = 0; p < static_cast<int>(pages_.size()); ++p) {
    if (allocate_on(p, w, h, x, y)) {
      page = p;
      return true;
    }
  }
  // Either branch leaves a fresh page at the back of pages_: index 0 after a reset, the added one
  // otherwise.
  if (static_cast<int>(pages_.size()) >= MAX_PAGES)
    reset();
  else
    add_page();
  page = static_cast<int>(pages_.size()) - 1;
  // Fails only for a bitmap wider than 2048 or taller than 2043, padding included.
  return allocate_on(page, w, h, x, y);
}

const GlyphSlot& GlyphAtlas::glyph(const font_detail::Face& face, uint32_t glyph, float pixel_size, float phase,
                                   float embolden, float outline_width) {
  const float size = rasterised_size(pixel_size);
  // Everything below draws from the rounded values in the key, not the raw arguments, so requests
  // with equal keys can share one bitmap. A phase of 0.6 is stored as 2.
  GlyphKey key{
      .face_id = face.id(),
      .glyph = glyph,
      .pixel_size_x2 = static_cast<uint16_t>(size * 2.0f),
      .phase = static_cast<uint8_t>(std::clamp(static_cast<int>(phase * 4.0f), 0, 3)),
      .embolden_x100 = static_cast<uint8_t>(std::clamp(std::lround(embolden * 100.0f), 0l, 255l)),
      .outline_x4 = static_cast<uint16_t>(std::clamp(std::lround(outline_width * 4.0f), 0l, 1024l)),
  };
  if (auto found = slots_.find(key); found != slots_.end()) return found->second;

  GlyphSlot slot;
  FT_Face ft = face.sized(size);
  FT_Glyph stroked = nullptr;
  Bitmap bitmap;
  if (FT_Load_Glyph(ft, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) == 0 &&
      ft->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
    FT_Outline& outline = ft->glyph->outline;
    if (key.embolden_x100 > 0) {
      const FT_Pos strength = to_26_6(key.embolden_x100 / 100.0f * EMBOLDEN_EM_FRACTION * size);
      FT_Outline_EmboldenXY(&outline, strength, strength);
    }
    // One phase step is 16/64 of a pixel, so phase 2 shifts the outline by half a pixel.
    FT_Outline_Translate(&outline, key.phase * 16, 0);
    if (key.outline_x4 > 0) {
      FT_Stroker stroker = nullptr;
      if (FT_Get_Glyph(ft->glyph, &stroked) == 0 && FT_Stroker_New(ft->glyph->library, &stroker) == 0) {
        FT_Stroker_Set(stroker, to_26_6(key.outline_x4 / 4.0f), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Keeps the outer border only, which yields the letter grown by the outline width. Each
        // successful call replaces stroked and frees its predecessor, so one FT_Done_Glyph at the
        // end suffices on success or failure.
        if (FT_Glyph_StrokeBorder(&stroked, stroker, false, true) == 0 &&
            FT_Glyph_To_Bitmap(&stroked, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
          auto* rendered = reinterpret_cast<FT_BitmapGlyph>(stroked);
          bitmap = {&rendered->bitmap, rendered->left, rendered->top};
        }
      }
      if (stroker) FT_Stroker_Done(stroker);
    } else if (FT_Render_Glyph(ft->glyph, FT_RENDER_MODE_NORMAL) == 0) {
      bitmap = {&ft->glyph->bitmap, ft->glyph->bitmap_left, ft->glyph->bitmap_top};
    }
  }

  if (bitmap.pixels && bitmap.pixels->width > 0 && bitmap.pixels->rows > 0 &&
      bitmap.pixels->pixel_mode == FT_PIXEL_MODE_GRAY) {
    const int w = static_cast<int>(bitmap.pixels->width);
    const int h = static_cast<int>(bitmap.pixels->rows);
    int page = 0, x = 0, y = 0;
    // Room must be found before the slot is stored, because allocate() may clear slots_.
    if (allocate(w + PADDING, h + PADDING, page, x, y)) {
      blit(pages_[page], *bitmap.pixels, x, y);
      pages_[page].version = ++last_version_;
      const float inv = 1.0f / static_cast<float>(PAGE_SIZE);
      slot.page = page;
      slot.uv = Rect2{x * inv, y * inv, w * inv, h * inv};
      // FreeType measures top upwards from the baseline, hence the sign change: 10 above becomes
      // -10.
      slot.bearing = glm::vec2(static_cast<float>(bitmap.left), static_cast<float>(-bitmap.top));
      slot.size = glm::vec2(static_cast<float>(w), static_cast<float>(h));
    }
  }
  if (stroked) FT_Done_Glyph(stroked);
  // Glyphs without ink and failed renders are stored too, as empty slots, so they are not rendered
  // again on each request.
  return slots_.emplace(key, slot).first->second;
}

}  // namespace engine
