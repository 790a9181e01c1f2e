// engine/canvas: fonts and text measurement.
//   Font::from_file     a font file (a system CJK family stands in when the file is absent)
//   Font::from_system   the first installed family of a list at a weight, with a fallback font
//   emboldened          a synthetic-bold variation of the same faces
//   width/ascent/descent measurement in the caller's units; works with no window
// Glyphs a font lacks come from its fallback chain, then from any installed font that has them.
// Fonts are cheap handles that share their faces; use them from the main thread only.
#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {

namespace font_detail {
struct FontChain;
}

// The one place where an emboldening strength becomes ink: each stroke gains
// strength × font size × EMBOLDEN_EM_FRACTION in width, and each glyph's advance the same.
inline constexpr float EMBOLDEN_EM_FRACTION = 1.0f / 12.0f;

class Font {
 public:
  // An empty font measures 0 and draws nothing.
  Font() = default;

  // Reads a font file. When it is missing or unreadable, the installed stand-in CJK family
  // ("Noto Sans CJK SC", then "Droid Sans Fallback") takes its place; valid() is false only when
  // neither exists.
  static Font from_file(const std::filesystem::path& path, float embolden = 0.0f);
  // The first family of the list that fontconfig has installed, at a CSS weight (400 regular,
  // 700 bold). Families that are not installed are passed over; glyphs the chosen face lacks come
  // from fallback. With no family installed the result is the fallback itself.
  static Font from_system(std::span<const std::string> families, int weight, const Font& fallback);
  // The same faces with synthetic emboldening of this strength, 0 to 2.55 (see
  // EMBOLDEN_EM_FRACTION).
  Font emboldened(float strength) const;

  bool valid() const { return chain_ != nullptr; }
  // Names the faces and emboldening, e.g. "Noto Sans CJK SC Bold" or "Noto Sans CJK SC
  // Regular +0.34"; fonts that draw differently have different names.
  const std::string& name() const;

  // Advance width of a UTF-8 string at a font size, in the same units as size.
  float width(std::string_view text, float size) const;
  // Distances above and below the baseline, both positive.
  float ascent(float size) const;
  float descent(float size) const;
  // True when some face of the chain, or any installed font, has a glyph for the character.
  bool has_glyph(char32_t character) const;
  // The name of the face that draws this character (for tests of the fallback).
  std::string face_name_for(char32_t character) const;

  const font_detail::FontChain* chain() const { return chain_.get(); }
  bool operator==(const Font& other) const { return chain_ == other.chain_; }

 private:
  explicit Font(std::shared_ptr<const font_detail::FontChain> chain) : chain_(std::move(chain)) {}
  std::shared_ptr<const font_detail::FontChain> chain_;
};

}  // namespace engine
