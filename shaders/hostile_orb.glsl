// A hostile orb: a near-white core where the ball faces the camera, burning to the rim colour at
// its silhouette. The ball is drawn as a disc facing the camera: its facing at a point of the
// disc is the ball's, sqrt(1 - r^2) at radius r, for a few triangles where a ball needs hundreds.
render_mode unshaded, billboard;
uniform vec3 core_color = vec3(1.0, 0.99, 0.9);
uniform vec3 rim_color = vec3(1.0, 0.22, 0.14);
uniform float hdr_boost = 3.1;

void fragment() {
  vec2 from_centre = UV * 2.0 - 1.0;
  float facing = sqrt(clamp(1.0 - dot(from_centre, from_centre), 0.0, 1.0));
  float core = facing * facing * facing;
  ALBEDO = mix(rim_color, core_color, core) * hdr_boost * (0.6 + 0.4 * core);
}
