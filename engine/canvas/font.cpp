/*
 * Builds fonts as ordered chains of faces and measures text with them. A Font is a handle to a
 * shared chain: the factories and emboldened() gather a list of faces and pass it to make_chain,
 * and nothing here changes that list afterwards. Measuring resolves each character through the
 * chain, in em units, and scales by the font size at the end. An empty Font has no chain, so each
 * method checks for that first.
 */
#include "engine/canvas/font.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/canvas/font_faces.h"
#include "engine/canvas/utf8.h"

namespace engine {

using font_detail::FaceUse;
using font_detail::FontChain;

namespace {

// Installed families that take the place of a font file that is absent.
const char* const STAND_IN_FAMILIES[] = {"Noto Sans CJK SC", "Droid Sans Fallback"};

std::string chain_name(const std::vector<FaceUse>& faces) {
  std::string name;
  for (const FaceUse& use : faces) {
    if (!name.empty()) name += " / ";
    name += use.face->name();
    if (use.embolden != 0.0f) {
      char strength[16];
      std::snprintf(strength, sizeof strength, " %+.2f", use.embolden);
      name += strength;
    }
  }
  return name;
}

// The name is built before faces is moved from. Each call makes a new chain, so two fonts built
// alike still compare unequal; only copies of one handle are equal.
std::shared_ptr<const FontChain> make_chain(std::vector<FaceUse> faces) {
  auto chain = std::make_shared<FontChain>();
  chain->name = chain_name(faces);
  chain->faces = std::move(faces);
  return chain;
}

// Negative strengths would thin glyphs, which the atlas does not key; 2.55 is far past any bold.
float usable_strength(float strength) { return std::isfinite(strength) ? std::clamp(strength, 0.0f, 2.55f) : 0.0f; }

std::shared_ptr<font_detail::Face> stand_in_face() {
  for (const char* family : STAND_IN_FAMILIES) {
    if (auto file = font_detail::find_family(family, 400)) {
      if (auto face = font_detail::open_face(*file)) return face;
    }
  }
  return nullptr;
}

}  // namespace

Font Font::from_file(const std::filesystem::path& path, float embolden) {
  std::error_code error;
  std::shared_ptr<font_detail::Face> face;
  // The error_code overload makes a failed lookup count as no file instead of throwing.
  if (std::filesystem::is_regular_file(path, error)) face = font_detail::open_face({path, 0});
  if (!face) face = stand_in_face();
  if (!face) return Font();
  return Font(make_chain({FaceUse{face, usable_strength(embolden)}}));
}

Font Font::from_system(std::span<const std::string> families, int weight, const Font& fallback) {
  for (const std::string& family : families) {
    auto file = font_detail::find_family(family, weight);
    if (!file) continue;
    auto face = font_detail::open_face(*file);
    if (!face) continue;
    std::vector<FaceUse> faces{FaceUse{face, 0.0f}};
    // The fallback's faces follow with their own emboldening, so a lookup tries the chosen family
    // first, then the fallback in its order.
    if (fallback.chain_) faces.insert(faces.end(), fallback.chain_->faces.begin(), fallback.chain_->faces.end());
    return Font(make_chain(std::move(faces)));
  }
  return fallback;
}

Font Font::emboldened(float strength) const {
  if (!chain_) return Font();
  std::vector<FaceUse> faces = chain_->faces;
  // The strength replaces the old one and does not add to it, so emboldened(0) gives the plain
  // faces back. The new chain starts with no resolved glyphs, which matters because those hold the
  // strength and advance.
  for (FaceUse& use : faces) use.embolden = usable_strength(strength);
  return Font(make_chain(std::move(faces)));
}

const std::string& Font::name() const {
  static const std::string none;
  return chain_ ? chain_->name : none;
}

float Font::width(std::string_view text, float size) const {
  if (!chain_) return 0.0f;
  float em = 0.0f;
  for (size_t i = 0; i < text.size();) {
    // next_codepoint moves i forward. Advances of 0.5 and 0.6 em at size 20 give 22; no kerning is
    // applied.
    em += font_detail::resolve_glyph(*chain_, next_codepoint(text, i)).advance_em;
  }
  return em * size;
}

// Only the first face counts, so line metrics stay the same when a fallback face draws some
// characters.
float Font::ascent(float size) const { return chain_ ? chain_->faces.front().face->ascent_em() * size : 0.0f; }

float Font::descent(float size) const { return chain_ ? chain_->faces.front().face->descent_em() * size : 0.0f; }

bool Font::has_glyph(char32_t character) const {
  return chain_ && font_detail::resolve_glyph(*chain_, character).glyph != 0;
}

std::string Font::face_name_for(char32_t character) const {
  if (!chain_) return {};
  // When no font has the character, this is the chain's first face, which supplies the
  // missing-glyph box.
  return font_detail::resolve_glyph(*chain_, character).face->name();
}

}  // namespace engine
