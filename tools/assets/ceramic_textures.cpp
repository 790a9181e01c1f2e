// The interface skin's images under textures/ui_ceramic/. Nine-slice shells are drawn 1:1 in
// canvas units: the drawn box reaches past its target rectangle by the expand margins, so the
// shell's outline sits that far inside the image edge (the drop shadow lives in between), and
// every corner, bevel and screw stays inside the unstretched texture margins.
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/assets/ceramic_images.h"
#include "tools/assets/ceramic_shell.h"
#include "tools/assets/textures.h"

namespace assetgen {
namespace {

// Initialisers in this file rely on the order left, top, right, bottom.
struct Margins {
  int left, top, right, bottom;
};

// Picks the drawing recipe in draw_nine_slice; a new look needs a case there, or its image stays
// blank.
enum class Look {
  Deck,
  Header,
  Well,
  Tray,
  PlaqueFlush,
  Obsidian,
  Oled,
  OledBadge,
  Groove,
  Key,
  KeyHover,
  Latch,
  Card,
  CardHover
};

// One nine-slice image: its file, the texture margins (the unstretched border, image pixels),
// the expand margins (canvas units) and how it looks.
struct NineSlice {
  std::string file;
  Margins texture;
  Margins expand;
  Look look;
  // The main surface. The Oled looks use it for the bezel only, and the flush plaque for its inner
  // plate.
  Finish finish;
};

const Finish kWhiteCeramic{.face = {0.93f, 0.92f, 0.89f}, .grain = 0.025f, .brushed = 0.0f, .gloss = 0.12f};
const Finish kBoneCeramic{.face = {0.85f, 0.83f, 0.79f}, .grain = 0.03f, .brushed = 0.0f, .gloss = 0.0f};
const Finish kGraphite{.face = {0.17f, 0.18f, 0.2f}, .grain = 0.03f, .brushed = 0.0f, .gloss = 0.25f};
const Finish kObsidian{.face = {0.08f, 0.085f, 0.1f}, .grain = 0.01f, .brushed = 0.0f, .gloss = 0.45f};
const Finish kTitanium{.face = {0.74f, 0.76f, 0.78f}, .grain = 0.0f, .brushed = 0.12f, .gloss = 0.3f};
const Finish kGold{.face = {0.85f, 0.64f, 0.26f}, .grain = 0.0f, .brushed = 0.1f, .gloss = 0.45f};
const Finish kVermilion{.face = {0.89f, 0.29f, 0.13f}, .grain = 0.02f, .brushed = 0.0f, .gloss = 0.3f};
const Finish kOledGlass{.face = {0.02f, 0.028f, 0.036f}, .grain = 0.0f, .brushed = 0.0f, .gloss = 0.3f};
// The face colour also marks the finish that gets the prism rim, so no other card finish may use
// the same one.
const Finish kUltraRare{.face = {0.12f, 0.1f, 0.16f}, .grain = 0.01f, .brushed = 0.0f, .gloss = 0.5f};

// The bottom expand margin is the largest because the skirt and the shadow extend downward.
constexpr Margins kKeyTexture{23, 23, 23, 28}, kKeyExpand{12, 11, 12, 17};
constexpr Margins kCardTexture{34, 34, 34, 38}, kCardExpand{14, 12, 14, 18};
constexpr Margins kTrayTexture{22, 22, 22, 22}, kTrayExpand{7, 7, 7, 7};

std::vector<NineSlice> nine_slices() {
  std::vector<NineSlice> list = {
      {"deck_shell_9s.png", {44, 44, 44, 46}, {14, 12, 14, 16}, Look::Deck, kWhiteCeramic},
      {"header_shell_9s.png", {24, 24, 24, 26}, {10, 8, 10, 12}, Look::Header, kWhiteCeramic},
      {"well_recess_9s.png", {29, 29, 29, 29}, {8, 8, 8, 8}, Look::Well, kBoneCeramic},
      {"tray_shallow_9s.png", kTrayTexture, kTrayExpand, Look::Tray, kBoneCeramic},
      {"plaque_flush_9s.png", {13, 13, 13, 13}, {3, 3, 3, 3}, Look::PlaqueFlush, kWhiteCeramic},
      {"plaque_obsidian_9s.png", {13, 13, 13, 13}, {4, 4, 4, 4}, Look::Obsidian, kObsidian},
      {"oled_screen_9s.png", {30, 30, 30, 30}, {10, 10, 10, 10}, Look::Oled, kGraphite},
      {"oled_badge_9s.png", {14, 13, 14, 13}, {5, 5, 5, 5}, Look::OledBadge, kGraphite},
      {"slider_groove_9s.png", {18, 12, 18, 12}, {6, 6, 6, 6}, Look::Groove, kGraphite},
      {"key_white_9s.png", kKeyTexture, kKeyExpand, Look::Key, kWhiteCeramic},
      {"key_white_hover_9s.png", kKeyTexture, kKeyExpand, Look::KeyHover, kWhiteCeramic},
      {"key_dark_9s.png", kKeyTexture, kKeyExpand, Look::Key, kGraphite},
      {"latch_vermilion_9s.png", {12, 10, 12, 11}, {5, 5, 5, 6}, Look::Latch, kVermilion},
      {"tiers/tray_titanium_9s.png", kTrayTexture, kTrayExpand, Look::Tray, kTitanium},
      {"tiers/tray_obsidian_9s.png", kTrayTexture, kTrayExpand, Look::Tray, kObsidian},
      {"tiers/tray_gold_9s.png", kTrayTexture, kTrayExpand, Look::Tray, kGold},
      {"tiers/key_titanium_9s.png", kKeyTexture, kKeyExpand, Look::Key, kTitanium},
      {"tiers/key_obsidian_9s.png", kKeyTexture, kKeyExpand, Look::Key, kObsidian},
      {"tiers/key_gold_9s.png", kKeyTexture, kKeyExpand, Look::Key, kGold},
  };
  // Indexed by tier number, so the order decides which finish goes into which card_tier file.
  const Finish tier_finishes[5] = {kWhiteCeramic, kTitanium, kObsidian, kGold, kUltraRare};
  for (int t = 0; t < 5; ++t) {
    std::string stem = "tiers/card_tier_" + std::to_string(t);
    list.push_back({stem + "_9s.png", kCardTexture, kCardExpand, Look::Card, tier_finishes[t]});
    list.push_back({stem + "_hover_9s.png", kCardTexture, kCardExpand, Look::CardHover, tier_finishes[t]});
  }
  return list;
}

// Works on a copy, so the shared finish constants stay unchanged. Channels stop at 1: white
// ceramic's red of 0.93 times 1.08 would be 1.004.
Finish brighter(Finish f, float factor) {
  f.face = glm::min(f.face * factor, glm::vec3(1.0f));
  return f;
}

// The iridescent rim of the rarest cards: a colour that turns with the angle around the centre.
void draw_prism_rim(Image& image, const Shell& s) {
  glm::vec2 center = (s.min + s.max) * 0.5f;
  image.paint([&](glm::vec2 p) {
    // Box and radius shrink by the same 2.5, so the line runs parallel to the card's outline.
    float d = rounded_rect_distance(p, s.min + glm::vec2(2.5f), s.max - glm::vec2(2.5f), s.radius - 2.5f);
    float a = std::atan2(p.y - center.y, p.x - center.x);
    // The channels are about a third of a turn apart and vary between 0.2 and 1. Cosine repeats
    // after a full turn, so no seam shows where atan2 jumps from pi to -pi.
    glm::vec3 c(0.6f + 0.4f * std::cos(a), 0.6f + 0.4f * std::cos(a + 2.1f), 0.6f + 0.4f * std::cos(a + 4.2f));
    return glm::vec4(c, 0.9f * stroke(d, 1.6f));
  });
}

Image draw_nine_slice(const NineSlice& n) {
  // The borders keep their size and 48 pixels are left between them to stretch. A key is 23 + 23 +
  // 48 = 94 wide and 23 + 28 + 48 = 99 high, with its outline running from (12, 11) to (82, 82).
  const int width = n.texture.left + n.texture.right + 48;
  const int height = n.texture.top + n.texture.bottom + 48;
  Image image(width, height);
  const glm::vec2 min(float(n.expand.left), float(n.expand.top));
  const glm::vec2 max(float(width - n.expand.right), float(height - n.expand.bottom));
  // The largest corner that still fits inside the unstretched border.
  const float room = float(std::min({n.texture.left - n.expand.left, n.texture.top - n.expand.top,
                                     n.texture.right - n.expand.right, n.texture.bottom - n.expand.bottom}));
  switch (n.look) {
    case Look::Deck: {
      // These sizes are fixed rather than limited by room, so they depend on the deck's margins in
      // the table.
      Shell s{.min = min, .max = max, .radius = 18, .bevel = 10, .depth = 1.0f, .skirt = 0, .shadow = 0.35f};
      draw_shell(image, s, n.finish);
      // A moulded seam inside the bevel and a screw in each corner.
      image.cover({0.62f, 0.6f, 0.56f, 0.5f}, [&](glm::vec2 p) {
        return stroke(rounded_rect_distance(p, min + glm::vec2(12), max - glm::vec2(12), 10), 1.0f);
      });
      // A screw reaches 20 + 5.5 = 25.5 pixels in from the outline, within the deck's smallest
      // border of 30, so stretching does not distort it.
      for (glm::vec2 c : {min + glm::vec2(20), glm::vec2(max.x - 20, min.y + 20), glm::vec2(min.x + 20, max.y - 20),
                          max - glm::vec2(20)}) {
        draw_screw(image, c, 5.5f);
      }
      break;
    }
    // Small margins shrink the corner: the latch has 10 - 5 = 5 pixels of room, so its radius is 5
    // and its bevel 3.5. The header has room for the full 10 and 6.
    case Look::Header:
    case Look::Latch:
    case Look::Obsidian:
      draw_shell(image,
                 {.min = min,
                  .max = max,
                  .radius = std::min(10.0f, room),
                  .bevel = std::min(6.0f, room * 0.7f),
                  .depth = 1.0f,
                  .skirt = 0,
                  .shadow = 0.3f},
                 n.finish);
      break;
    // Negative depth makes these hollows, and they leave the shadow at zero. A tray is half as
    // deep as a well or groove.
    case Look::Well:
    case Look::Tray:
    case Look::Groove:
      draw_shell(image,
                 {.min = min,
                  .max = max,
                  .radius = std::min(12.0f, room),
                  .bevel = std::min(8.0f, room * 0.7f),
                  .depth = n.look == Look::Tray ? -0.6f : -1.2f},
                 n.finish);
      break;
    // The sunken graphite shell goes first; the raised plate, inset by 2, covers all but a thin
    // dark ring around it.
    case Look::PlaqueFlush:
      draw_shell(image, {.min = min, .max = max, .radius = 6, .bevel = 3, .depth = -0.8f}, kGraphite);
      draw_shell(image, {.min = min + glm::vec2(2), .max = max - glm::vec2(2), .radius = 5, .bevel = 2, .depth = 0.6f},
                 n.finish);
      break;
    case Look::Oled:
    case Look::OledBadge: {
      // The glass is inset by the bezel and its corner radius shrinks to match: the screen goes
      // from 12 to 4, the badge from 8 to 5. The lower limit of 2 keeps the radius positive if
      // margins get tighter.
      float bezel = n.look == Look::Oled ? 8.0f : 3.0f;
      float radius = std::min(12.0f, room);
      draw_shell(
          image,
          {.min = min, .max = max, .radius = radius, .bevel = bezel * 0.6f, .depth = 1.0f, .skirt = 0, .shadow = 0.25f},
          n.finish);
      draw_shell(image,
                 {.min = min + glm::vec2(bezel),
                  .max = max - glm::vec2(bezel),
                  .radius = std::max(2.0f, radius - bezel),
                  .bevel = 3,
                  .depth = -1.0f},
                 kOledGlass);
      break;
    }
    case Look::Key:
    case Look::KeyHover: {
      // The top face stops 5 pixels short of the box and the 5-pixel skirt fills the rest. Hover
      // changes only brightness and shadow, so swapping the two images does not move the key.
      bool hover = n.look == Look::KeyHover;
      draw_shell(image,
                 {.min = min,
                  .max = max - glm::vec2(0, 5),
                  .radius = 9,
                  .bevel = 6,
                  .depth = 1.0f,
                  .skirt = 5,
                  .shadow = hover ? 0.45f : 0.3f},
                 hover ? brighter(n.finish, 1.06f) : n.finish);
      break;
    }
    case Look::Card:
    case Look::CardHover: {
      bool hover = n.look == Look::CardHover;
      Shell s{
          .min = min, .max = max, .radius = 14, .bevel = 8, .depth = 1.0f, .skirt = 0, .shadow = hover ? 0.5f : 0.32f};
      draw_shell(image, s, hover ? brighter(n.finish, 1.08f) : n.finish);
      // Compares the finish from the table, not the brightened copy, which would no longer match
      // on hover. Exact float equality works because the value is copied from kUltraRare
      // unchanged.
      if (n.finish.face == kUltraRare.face) draw_prism_rim(image, s);
      break;
    }
  }
  return image;
}

}  // namespace

// Draws and writes the nine-slice images first, then the plain ones, and returns false if at least
// one write failed.
bool write_ceramic_textures(const std::filesystem::path& assets) {
  const std::filesystem::path folder = assets / "textures" / "ui_ceramic";
  bool ok = true;
  // The write stands to the left of &&, so an earlier failure does not stop later images from
  // being written.
  for (const NineSlice& n : nine_slices()) ok = draw_nine_slice(n).write_png(folder / n.file) && ok;
  for (const auto& list : {ceramic_images(), workshop_images(), card_images()}) {
    // The drawing happens here, when draw is called, so an entry without a callable would throw.
    for (const CeramicImage& plain : list) ok = plain.draw().write_png(folder / plain.file) && ok;
  }
  return ok;
}

}  // namespace assetgen
