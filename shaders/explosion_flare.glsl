// An explosion's flash flare, turned to the camera: a round white-hot core and, for heavy blasts,
// the anamorphic streak of the flare texture across the stretched quad.
render_mode unshaded, blend_add, cull_disabled, depth_draw_never, billboard;
uniform sampler2D flare_tex;
uniform vec3 core_tint = vec3(1.0, 0.95, 0.86);
uniform vec3 streak_tint = vec3(0.68, 0.86, 1.0);
uniform float core_intensity = 6.2;
uniform float streak_intensity = 0.0;
uniform float aspect_x = 1.0;

void fragment() {
  vec2 q = UV * 2.0 - 1.0;
  // The core stays round on a quad stretched aspect_x times wider than tall.
  vec2 round_q = vec2(q.x * aspect_x, q.y);
  float r2 = dot(round_q, round_q);
  float edge = clamp(1.0 - dot(q, q), 0.0, 1.0);
  float angle = atan(round_q.y, round_q.x);
  float rays = pow(abs(cos(angle * 2.0)), 24.0) * clamp(1.0 - sqrt(r2), 0.0, 1.0) * 0.5;
  float core = (exp(-r2 * 9.0) + 0.3 * exp(-r2 * 2.5) + rays) * edge;
  vec4 streak = texture(flare_tex, UV);
  float line = streak.a * edge;
  ALBEDO = core_tint * core_intensity * core + streak_tint * streak_intensity * line * 2.0;
  ALPHA = 1.0;
}
