#include "engine/canvas/nine_slice.h"

#include <algorithm>

namespace engine {

namespace {

// Border widths along one axis: the margins, scaled down together when they do not fit.
void fit_borders(float length, float& near_border, float& far_border) {
  const float total = near_border + far_border;
  if (total > length && total > 0.0f) {
    const float k = std::max(length, 0.0f) / total;
    near_border *= k;
    far_border *= k;
  }
}

// The image span a middle band samples: all of it when the band is at least as long, else a
// centred piece as long as the band. Squeezing the whole span into a short band would minify it so
// far that the mipmaps blend in the transparent borders and draw a grey stripe.
void middle_span(float image_near, float image_far, float band, float& start, float& length) {
  length = image_far - image_near;
  start = image_near;
  if (band >= length) return;
  start += (length - std::max(band, 0.0f)) * 0.5f;
  length = std::max(band, 0.0f);
}

}  // namespace

std::array<NineSlicePatch, 9> nine_slice_patches(const Margins& texture_margins, const Margins& expand_margins,
                                                 glm::vec2 image_size, const Rect2& target) {
  // Margins never reach past the image's middle.
  const float src_left = std::clamp(texture_margins.left, 0.0f, image_size.x);
  const float src_right = std::clamp(texture_margins.right, 0.0f, image_size.x - src_left);
  const float src_top = std::clamp(texture_margins.top, 0.0f, image_size.y);
  const float src_bottom = std::clamp(texture_margins.bottom, 0.0f, image_size.y - src_top);

  const float x0 = target.x - expand_margins.left;
  const float y0 = target.y - expand_margins.top;
  const float x3 = std::max(target.x + target.w + expand_margins.right, x0);
  const float y3 = std::max(target.y + target.h + expand_margins.bottom, y0);
  float left = src_left, right = src_right, top = src_top, bottom = src_bottom;
  fit_borders(x3 - x0, left, right);
  fit_borders(y3 - y0, top, bottom);

  const float dst_x[] = {x0, x0 + left, x3 - right, x3};
  const float dst_y[] = {y0, y0 + top, y3 - bottom, y3};
  // Source start and length of each column and row: the borders whole, the middles by middle_span.
  float src_x[] = {0.0f, 0.0f, image_size.x - src_right};
  float src_w[] = {src_left, 0.0f, src_right};
  float src_y[] = {0.0f, 0.0f, image_size.y - src_bottom};
  float src_h[] = {src_top, 0.0f, src_bottom};
  middle_span(src_left, image_size.x - src_right, dst_x[2] - dst_x[1], src_x[1], src_w[1]);
  middle_span(src_top, image_size.y - src_bottom, dst_y[2] - dst_y[1], src_y[1], src_h[1]);

  std::array<NineSlicePatch, 9> patches;
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      patches[row * 3 + col] = NineSlicePatch{
          Rect2{dst_x[col], dst_y[row], dst_x[col + 1] - dst_x[col], dst_y[row + 1] - dst_y[row]},
          Rect2{src_x[col], src_y[row], src_w[col], src_h[row]},
      };
    }
  }
  return patches;
}

}  // namespace engine
