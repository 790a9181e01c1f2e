// The flight trails: one ribbon mesh whose vertex colour carries each trail's tint and opacity.
// UV.x runs across the ribbon (0 and 1 at its edges), UV.y is the sample's age (0 new, 1 gone),
// so each trail is brightest along its middle and behind what made it, and fades out to its tail.
render_mode unshaded, blend_add, cull_disabled, depth_draw_never;
uniform float hdr_boost = 2.2;

void fragment() {
  float across = abs(UV.x * 2.0 - 1.0);
  float edge = 1.0 - across * across;
  float fade = (1.0 - UV.y) * (1.0 - UV.y);
  ALBEDO = COLOR.rgb * hdr_boost * (0.55 + 0.45 * edge);
  ALPHA = COLOR.a * edge * fade;
}
