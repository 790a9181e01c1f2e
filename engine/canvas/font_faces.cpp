/*
 * Finds, opens and caches font faces, and picks the face that draws a character. Fontconfig turns
 * a family or character into a file, open_face turns the file into a shared Face, and
 * resolve_glyph searches a chain before asking fontconfig for any installed font. The caches are
 * unlocked statics and members, so calls must come from one thread. open_face keeps each opened
 * Face until the program exits, which keeps the plain Face pointers in resolved glyphs valid.
 */
#include "engine/canvas/font_faces.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>

#include <algorithm>
#include <cctype>
#include <map>
#include FT_FREETYPE_H

#include "engine/canvas/font.h"

namespace engine::font_detail {

// Each Face shares ownership of this, so FreeType shuts down only after the last face is gone. ft
// stays null if initialisation fails, and open_face checks for that.
struct Library {
  FT_Library ft = nullptr;
  Library() {
    if (FT_Init_FreeType(&ft) != 0) ft = nullptr;
  }
  ~Library() {
    if (ft) FT_Done_FreeType(ft);
  }
};

namespace {

std::shared_ptr<Library> library() {
  static const auto shared = std::make_shared<Library>();
  return shared;
}

bool fontconfig_ready() {
  static const bool ready = FcInit() == FcTrue;
  return ready;
}

bool same_family(const std::string& a, const char* b) {
  // The four-iterator form also compares lengths, so "Noto Sans" does not match "Noto Sans CJK
  // SC".
  return std::equal(a.begin(), a.end(), b, b + std::char_traits<char>::length(b), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

// A matched pattern's file and face index.
std::optional<FontFile> file_of(FcPattern* match) {
  FcChar8* file = nullptr;
  if (FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
  int index = 0;
  FcPatternGetInteger(match, FC_INDEX, 0, &index);
  // The string belongs to the pattern, so it is copied into the FontFile before the caller's
  // pattern is destroyed.
  return FontFile{reinterpret_cast<const char*>(file), index};
}

struct FcPatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, FcPatternDeleter>;

PatternPtr best_match(FcPattern* query) {
  // FcFontMatch expects both substitutions to have been applied; they modify the caller's query.
  FcConfigSubstitute(nullptr, query, FcMatchPattern);
  FcDefaultSubstitute(query);
  FcResult result = FcResultNoMatch;
  return PatternPtr(FcFontMatch(nullptr, query, &result));
}

}  // namespace

// Takes ownership of face. Metrics are stored per em: with 1000 units, an ascender of 880 and a
// descender of -120 become 0.88 and 0.12, the sign flipped because FreeType counts down as
// negative.
Face::Face(std::shared_ptr<Library> library, FT_Face face, uint32_t id)
    : library_(std::move(library)), face_(face), id_(id) {
  name_ = face_->family_name ? face_->family_name : "font";
  if (face_->style_name) name_ += std::string(" ") + face_->style_name;
  if (face_->units_per_EM > 0) {
    const float em = static_cast<float>(face_->units_per_EM);
    ascent_em_ = static_cast<float>(face_->ascender) / em;
    descent_em_ = -static_cast<float>(face_->descender) / em;
  }
}

Face::~Face() { FT_Done_Face(face_); }

uint32_t Face::glyph_index(char32_t character) const { return FT_Get_Char_Index(face_, character); }

// Works in font units, so one cached value serves every size: 600 units of 1000 is 0.6 em. A glyph
// that fails to load is cached as 0.
float Face::advance_em(uint32_t glyph) const {
  if (auto found = advances_.find(glyph); found != advances_.end()) return found->second;
  float advance = 0.0f;
  if (FT_Load_Glyph(face_, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0 && face_->units_per_EM > 0) {
    advance = static_cast<float>(face_->glyph->advance.x) / static_cast<float>(face_->units_per_EM);
  }
  // Loading unscaled forgets the selected size.
  pixel_size_ = 0.0f;
  advances_.emplace(glyph, advance);
  return advance;
}

FT_Face Face::sized(float pixel_size) const {
  if (pixel_size != pixel_size_) {
    // FreeType takes sizes in 1/64 point, and at 72 dpi a point is a pixel: 13.5 becomes 864. The
    // size holds only until the next sized() or uncached advance_em() call, so load glyphs
    // straight after.
    FT_Set_Char_Size(face_, 0, static_cast<FT_F26Dot6>(pixel_size * 64.0f), 72, 72);
    pixel_size_ = pixel_size;
  }
  return face_;
}

std::shared_ptr<Face> open_face(const FontFile& file) {
  static std::map<std::pair<std::string, int>, std::shared_ptr<Face>> opened;
  static uint32_t next_id = 1;
  // Collections hold several faces in one file, so the index is part of the key. Failures are not
  // stored and are tried again on the next call.
  const auto key = std::make_pair(file.path.string(), file.index);
  if (auto found = opened.find(key); found != opened.end()) return found->second;
  auto lib = library();
  FT_Face face = nullptr;
  if (!lib->ft || FT_New_Face(lib->ft, key.first.c_str(), file.index, &face) != 0) return nullptr;
  // Bitmap-only fonts are refused because glyphs are needed at arbitrary sizes. No Face owns the
  // handle yet, so it is released by hand.
  if (!FT_IS_SCALABLE(face)) {
    FT_Done_Face(face);
    return nullptr;
  }
  auto shared = std::make_shared<Face>(std::move(lib), face, next_id++);
  opened.emplace(key, shared);
  return shared;
}

std::optional<FontFile> find_family(const std::string& family, int weight) {
  if (!fontconfig_ready()) return std::nullopt;
  PatternPtr query(FcPatternCreate());
  FcPatternAddString(query.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  // Fontconfig has its own weight scale, on which CSS 400 is 80 and 700 is 200. The nearest
  // installed weight is accepted; only the family is checked below.
  FcPatternAddDouble(query.get(), FC_WEIGHT, FcWeightFromOpenTypeDouble(weight));
  FcPatternAddBool(query.get(), FC_SCALABLE, FcTrue);
  PatternPtr match = best_match(query.get());
  if (!match) return std::nullopt;
  // fontconfig always answers with some font; only a match of the family itself counts.
  FcChar8* matched_family = nullptr;
  // A font can list several family names, such as localised ones, and a match on any of them
  // counts.
  for (int i = 0; FcPatternGetString(match.get(), FC_FAMILY, i, &matched_family) == FcResultMatch; ++i) {
    if (same_family(family, reinterpret_cast<const char*>(matched_family))) return file_of(match.get());
  }
  return std::nullopt;
}

std::shared_ptr<Face> face_with_character(char32_t character) {
  static std::map<char32_t, std::shared_ptr<Face>> by_character;
  if (auto found = by_character.find(character); found != by_character.end()) return found->second;
  std::shared_ptr<Face> face;
  if (fontconfig_ready()) {
    PatternPtr query(FcPatternCreate());
    FcCharSet* wanted = FcCharSetCreate();
    FcCharSetAddChar(wanted, character);
    FcPatternAddCharSet(query.get(), FC_CHARSET, wanted);
    // The pattern holds its own reference to the set, so ours can go now.
    FcCharSetDestroy(wanted);
    FcPatternAddBool(query.get(), FC_SCALABLE, FcTrue);
    PatternPtr match = best_match(query.get());
    FcCharSet* has = nullptr;
    // The best match may still lack the character when no installed font has it.
    if (match && FcPatternGetCharSet(match.get(), FC_CHARSET, 0, &has) == FcResultMatch &&
        FcCharSetHasChar(has, character)) {
      if (auto file = file_of(match.get())) face = open_face(*file);
    }
  }
  // A null result is stored too, so a character no font has costs one fontconfig search, not one
  // per lookup.
  by_character.emplace(character, face);
  return face;
}

namespace {

ResolvedGlyph find_glyph(const FontChain& chain, char32_t character) {
  for (const FaceUse& use : chain.faces) {
    if (uint32_t glyph = use.face->glyph_index(character)) return {use.face.get(), glyph, use.embolden};
  }
  // An installed font from outside the chain takes the strength of the chain's last face. The
  // chain must not be empty.
  const float embolden = chain.faces.back().embolden;
  if (auto face = face_with_character(character)) {
    if (uint32_t glyph = face->glyph_index(character)) return {face.get(), glyph, embolden};
  }
  // Glyph 0 is the font's missing-glyph shape, and has_glyph relies on it to report failure.
  return {chain.faces.front().face.get(), 0, chain.faces.front().embolden};
}

}  // namespace

ResolvedGlyph resolve_glyph(const FontChain& chain, char32_t character) {
  if (auto found = chain.resolved.find(character); found != chain.resolved.end()) return found->second;
  ResolvedGlyph glyph = find_glyph(chain, character);
  // Emboldening widens the advance as well: 0.6 em at strength 0.34 becomes 0.6 + 0.34 / 12, about
  // 0.628. Storing the sum lets Font::width and glyph_run agree.
  glyph.advance_em = glyph.face->advance_em(glyph.glyph) + glyph.embolden * EMBOLDEN_EM_FRACTION;
  chain.resolved.emplace(character, glyph);
  return glyph;
}

}  // namespace engine::font_detail
