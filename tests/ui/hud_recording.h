// Readback helpers for the HUD tests: what the overlay's canvas recorded, without pixels.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/canvas.h"

namespace hud_recording {

inline std::vector<engine::CanvasRecord> of_kind(const engine::Canvas& canvas, engine::CanvasRecordKind kind) {
  std::vector<engine::CanvasRecord> found;
  for (const auto& record : canvas.records()) {
    if (record.kind == kind) found.push_back(record);
  }
  return found;
}

inline std::vector<std::string> texts(const engine::Canvas& canvas) {
  std::vector<std::string> found;
  for (const auto& record : of_kind(canvas, engine::CanvasRecordKind::Text)) found.push_back(record.text);
  return found;
}

inline bool drew_text(const engine::Canvas& canvas, std::string_view value) {
  const std::vector<std::string> all = texts(canvas);
  return std::find(all.begin(), all.end(), value) != all.end();
}

// The text record with exactly this value; a test asserts drew_text first.
inline engine::CanvasRecord text_record(const engine::Canvas& canvas, std::string_view value) {
  for (const auto& record : of_kind(canvas, engine::CanvasRecordKind::Text)) {
    if (record.text == value) return record;
  }
  return {};
}

// Whether the vermilion focus frame's outline was drawn 3.5 units outside `control`.
inline bool framed(const engine::Canvas& canvas, const engine::Rect2& control) {
  const engine::Rect2 frame{control.x - 3.5f, control.y - 3.5f, control.w + 7.0f, control.h + 7.0f};
  const std::vector<engine::CanvasRecord> outlines = of_kind(canvas, engine::CanvasRecordKind::RectOutline);
  return std::any_of(outlines.begin(), outlines.end(), [&](const auto& record) { return record.rect == frame; });
}

// Two draw lists that drew the same shapes and texts in the same places and colours.
inline bool same_drawing(const engine::Canvas& a, const engine::Canvas& b) {
  const auto& left = a.records();
  const auto& right = b.records();
  if (left.size() != right.size()) return false;
  for (size_t i = 0; i < left.size(); ++i) {
    const auto& l = left[i];
    const auto& r = right[i];
    if (l.kind != r.kind || !(l.rect == r.rect) || l.points != r.points || l.color != r.color || l.width != r.width ||
        l.text != r.text || l.size != r.size) {
      return false;
    }
  }
  return true;
}

}  // namespace hud_recording
