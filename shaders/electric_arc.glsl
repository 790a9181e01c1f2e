// One segment of an electric arc: a white core that flickers with noise inside a blue sheath.
// Every segment shares the material, so neighbouring segments flicker together.
render_mode unshaded, blend_add, cull_disabled, depth_draw_never;
uniform sampler2D noise_tex;
uniform vec3 outer_color = vec3(0.14, 0.64, 1.0);
uniform vec3 core_color = vec3(0.94, 0.99, 1.0);
uniform float hdr_boost = 3.2;

void fragment() {
  float noise = texture(noise_tex, vec2(UV.y * 0.5 + TIME * 3.1, UV.x * 0.25 - TIME * 1.7)).r;
  float across = abs(UV.x * 2.0 - 1.0) + (noise - 0.5) * 0.3;
  float glow = clamp(1.0 - across, 0.0, 1.0);
  float core = glow * glow * glow * glow;
  ALBEDO = mix(outer_color, core_color, core) * hdr_boost * (0.65 + 0.7 * noise);
  ALPHA = glow;
}
