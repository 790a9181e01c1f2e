// A planet's atmosphere shell: a soft additive halo strongest at the limb.
render_mode unshaded, blend_add, depth_draw_never;
uniform vec3 halo_color = vec3(0.96, 0.72, 0.49);
uniform float intensity = 1.0;

void fragment() {
  float facing = clamp(dot(normalize(NORMAL), normalize(VIEW)), 0.0, 1.0);
  float rim = pow(1.0 - facing, 2.6);
  ALBEDO = halo_color * intensity * rim;
  ALPHA = rim;
}
