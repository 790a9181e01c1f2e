// A streak of light on crossed quads: a white-hot core along the axis fading to the outer colour
// at the edges, a rounded head at the front (v = 0) and a tail that narrows and fades out.
render_mode unshaded, blend_add, cull_disabled, depth_draw_never;
uniform vec3 core_color = vec3(1.0, 0.99, 0.97);
uniform vec3 outer_color = vec3(0.42, 0.8, 1.0);
uniform float hdr_boost = 2.85;

void fragment() {
  // Interpolation can step past the ends; keep the profile inside [0, 1].
  float along = clamp(UV.y, 0.0, 1.0);
  float across = abs(UV.x * 2.0 - 1.0) / mix(1.0, 0.5, along);
  float glow = clamp(1.0 - across, 0.0, 1.0);
  float ends = smoothstep(0.0, 0.14, along) * (1.0 - smoothstep(0.35, 1.0, along));
  float core = glow * glow * glow;
  ALBEDO = mix(outer_color, core_color, core) * hdr_boost;
  ALPHA = glow * ends;
}
