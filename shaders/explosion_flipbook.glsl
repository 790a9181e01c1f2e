// A fire-and-smoke plume particle: the 8 x 8 flipbook stepped by the particle's life, its fire
// pushed bright enough to bloom while the smoke stays dull.
render_mode unshaded, blend_mix, cull_disabled, depth_draw_never, billboard_particles;
uniform sampler2D flipbook_tex;
uniform float hdr_boost = 4.0;
uniform float opacity_scale = 0.9;

void fragment() {
  float frame = floor(clamp(PARTICLE_LIFE, 0.0, 0.999) * 64.0);
  vec2 cell = vec2(mod(frame, 8.0), floor(frame / 8.0));
  // Keep inside the cell so neighbours do not bleed in.
  vec4 texel = texture(flipbook_tex, (cell + clamp(UV, 0.02, 0.98)) / 8.0);
  float fire = smoothstep(0.3, 0.85, texel.r - texel.b * 0.5);
  ALBEDO = texel.rgb * COLOR.rgb * mix(1.0, hdr_boost, fire);
  ALPHA = texel.a * COLOR.a * opacity_scale;
}
