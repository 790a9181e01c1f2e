// engine/canvas: the glyph atlas, shared by every canvas of the process.
// Pages of 8-bit coverage on the CPU; the GL backend uploads a page when its version changes.
// Glyphs are keyed by face, glyph, pixel size (font size × canvas scale), a quarter-pixel
// horizontal phase, emboldening and outline width, so text is rasterised for the size it is shown at.
// Each page keeps a white block at its origin so shapes and text share one draw call.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <unordered_map>
#include <vector>

#include "engine/canvas/rect2.h"

namespace engine {

namespace font_detail {
class Face;
}

struct AtlasPage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> coverage;  // width × height, row 0 at the top
  // Changes whenever coverage changes; never repeats, not even for a page made after a reset.
  uint64_t version = 0;
};

struct GlyphKey {
  uint32_t face_id = 0;
  uint32_t glyph = 0;
  uint16_t pixel_size_x2 = 0;  // pixel size in half pixels
  uint8_t phase = 0;           // horizontal phase in quarter pixels, 0 to 3
  uint8_t embolden_x100 = 0;
  uint16_t outline_x4 = 0;  // outline width in quarter pixels
  bool operator==(const GlyphKey&) const = default;
};

struct GlyphSlot {
  int page = 0;
  Rect2 uv;                 // 0 to 1 on the page; empty for glyphs with no ink (spaces)
  glm::vec2 bearing{0.0f};  // bitmap top-left relative to the pen on the baseline, pixels, y down
  glm::vec2 size{0.0f};     // bitmap size in pixels
};

class GlyphAtlas {
 public:
  static constexpr int PAGE_SIZE = 2048;
  // Past this many pages the atlas starts again empty (see generation()).
  static constexpr int MAX_PAGES = 4;

  // The process's atlas (main thread only).
  static GlyphAtlas& shared();

  // The glyph's slot, rasterising it on first use at rasterised_size(pixel_size); the caller
  // scales the quad by pixel_size / rasterised_size. phase is the pen's fraction of a pixel.
  const GlyphSlot& glyph(const font_detail::Face& face, uint32_t glyph, float pixel_size, float phase, float embolden,
                         float outline_width);
  // Pixel size a glyph is rasterised at for a requested size (half-pixel steps).
  static float rasterised_size(float pixel_size);

  // Grows each time the atlas was emptied for lack of room: glyph slots from an older generation
  // no longer point at their glyphs.
  uint64_t generation() const { return generation_; }
  const std::vector<AtlasPage>& pages() const { return pages_; }
  // Centre of the white block, in page uv (the same on every page).
  glm::vec2 white_uv() const;

 private:
  struct KeyHash {
    size_t operator()(const GlyphKey& key) const;
  };
  struct Shelf {
    int y = 0;
    int height = 0;
    int x = 0;
  };
  struct PagePacker {
    std::vector<Shelf> shelves;
    int next_shelf_y = 0;
  };

  GlyphAtlas();
  void add_page();
  void reset();
  // Finds room for a w × h bitmap; returns the page and the top-left pixel.
  bool allocate(int w, int h, int& page, int& x, int& y);
  bool allocate_on(int page, int w, int h, int& x, int& y);

  std::vector<AtlasPage> pages_;
  std::vector<PagePacker> packers_;
  std::unordered_map<GlyphKey, GlyphSlot, KeyHash> slots_;
  uint64_t generation_ = 1;
  uint64_t last_version_ = 0;
};

}  // namespace engine
