// A hostile orb: a near-white core where the sphere faces the camera, burning to the rim colour
// at its silhouette.
render_mode unshaded;
uniform vec3 core_color = vec3(1.0, 0.99, 0.9);
uniform vec3 rim_color = vec3(1.0, 0.22, 0.14);
uniform float hdr_boost = 3.1;

void fragment() {
  float facing = clamp(dot(normalize(NORMAL), normalize(VIEW)), 0.0, 1.0);
  float core = facing * facing * facing;
  ALBEDO = mix(rim_color, core_color, core) * hdr_boost * (0.6 + 0.4 * core);
}
