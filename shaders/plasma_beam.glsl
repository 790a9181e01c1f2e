// A plasma beam on crossed ribbons: a white-hot core along the axis inside a sheath of the tint
// that fades toward the edges, with noise streaming along the beam and soft ends.
render_mode unshaded, blend_add, cull_disabled, depth_draw_never;
uniform sampler2D noise_tex;
uniform vec4 tint = vec4(0.24, 0.88, 1.0, 0.9);
uniform vec3 core_color = vec3(0.96, 1.0, 1.0);
uniform float hdr_boost = 3.6;
uniform float scroll_speed = 7.5;
uniform float noise_scale = 5.0;

void fragment() {
  float along = clamp(UV.y, 0.0, 1.0);
  float noise = texture(noise_tex, vec2(UV.x * 0.35, along * noise_scale - TIME * scroll_speed * 0.2)).r;
  float glow = clamp(1.0 - abs(UV.x * 2.0 - 1.0), 0.0, 1.0);
  float sheath = glow * glow;
  float core = sheath * sheath * sheath;
  float ends = smoothstep(0.0, 0.02, along) * (1.0 - smoothstep(0.88, 1.0, along));
  vec3 color = tint.rgb * sheath * (0.55 + 0.6 * noise) + core_color * core * 1.4;
  ALBEDO = color * hdr_boost * 0.45;
  ALPHA = tint.a * ends;
}
