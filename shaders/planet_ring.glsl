// A planet ring read across its width from the ring texture; the inner band fades where the
// planet's shadow would fall.
render_mode unshaded, blend_mix, cull_disabled, depth_draw_never;
uniform sampler2D ring_map;
uniform float planet_radius = 62.0;

varying float radius_local;

void vertex() {
  radius_local = length(VERTEX.xz);
}

void fragment() {
  vec4 ring = texture(ring_map, UV);
  float shadow = smoothstep(planet_radius * 1.05, planet_radius * 1.45, radius_local);
  ALBEDO = srgb_to_linear(ring.rgb) * (0.55 + 0.45 * shadow);
  ALPHA = ring.a * 0.85;
}
