// engine/canvas (internal): FreeType faces, the fontconfig look-ups, and the chain a Font is made of.
// Faces are opened once per file and face index and shared by every Font that uses them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

typedef struct FT_FaceRec_* FT_Face;

namespace engine::font_detail {

struct Library;

class Face {
 public:
  Face(std::shared_ptr<Library> library, FT_Face face, uint32_t id);
  ~Face();
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;

  // Unique per opened face; part of every glyph atlas key.
  uint32_t id() const { return id_; }
  // "Family Style", e.g. "Noto Sans CJK SC Regular".
  const std::string& name() const { return name_; }
  // 0 when the face has no glyph for the character.
  uint32_t glyph_index(char32_t character) const;
  // Unhinted advance of a glyph as a fraction of the em, so layout scales linearly.
  float advance_em(uint32_t glyph) const;
  float ascent_em() const { return ascent_em_; }
  float descent_em() const { return descent_em_; }
  // Selects a pixel size for rasterising (cheap when unchanged) and returns the FreeType face.
  FT_Face sized(float pixel_size) const;

 private:
  std::shared_ptr<Library> library_;  // kept alive for as long as any face exists
  FT_Face face_;
  uint32_t id_;
  std::string name_;
  float ascent_em_ = 0.8f;
  float descent_em_ = 0.2f;
  mutable std::unordered_map<uint32_t, float> advances_;
  mutable float pixel_size_ = 0.0f;
};

struct FaceUse {
  std::shared_ptr<Face> face;
  float embolden = 0.0f;
};

struct ResolvedGlyph {
  const Face* face = nullptr;  // null only for an empty chain
  uint32_t glyph = 0;          // 0: the primary face's missing-glyph box
  float embolden = 0.0f;
  float advance_em = 0.0f;  // including the emboldening
};

// A Font: its faces in order of preference. The first face gives the metrics.
struct FontChain {
  std::vector<FaceUse> faces;
  std::string name;
  // Characters already resolved: screens measure the same strings every frame.
  mutable std::unordered_map<char32_t, ResolvedGlyph> resolved;
};

struct FontFile {
  std::filesystem::path path;
  int index = 0;
};

// A face from a file, shared with earlier opens of the same file and index; null on failure.
std::shared_ptr<Face> open_face(const FontFile& file);
// The installed file of a family at a CSS weight, when fontconfig's match really is that family.
std::optional<FontFile> find_family(const std::string& family, int weight);
// Any installed face that has the character (the last resort for symbols); null when none has.
std::shared_ptr<Face> face_with_character(char32_t character);
// The face and glyph that draw a character: the chain in order, then any installed font.
// chain must not be empty.
ResolvedGlyph resolve_glyph(const FontChain& chain, char32_t character);

}  // namespace engine::font_detail
