// The boss's exposed reactor core: a plasma sphere of streaming cyan noise with a white-hot
// heart and a bright rim; as urgency climbs toward the end of an exposure it churns faster and
// flushes toward a hot white-orange.
render_mode unshaded, blend_add, depth_draw_never;
uniform sampler2D noise_tex;
uniform float hdr_boost = 2.6;
uniform float urgency = 0.0;

void fragment() {
  float u = clamp(urgency, 0.0, 1.0);
  float speed = 0.35 + 0.9 * u;
  float swirl = texture(noise_tex, UV * vec2(2.0, 1.0) + vec2(TIME * speed, -TIME * 0.6 * speed)).r;
  float churn = texture(noise_tex, UV * vec2(3.0, 2.0) - vec2(TIME * 0.4 * speed, TIME * speed)).r;
  float facing = clamp(dot(normalize(NORMAL), normalize(VIEW)), 0.0, 1.0);
  float heart = pow(facing, 3.0);
  float rim = pow(1.0 - facing, 2.0);
  float plasma = 0.45 + 0.55 * swirl * churn * 2.0;
  vec3 cool = mix(vec3(0.2, 0.75, 1.0), vec3(0.85, 1.0, 1.0), heart);
  vec3 hot = mix(vec3(1.0, 0.45, 0.2), vec3(1.0, 0.95, 0.85), heart);
  vec3 colour = mix(cool, hot, u * (0.5 + 0.5 * sin(TIME * 18.0) * 0.5 + 0.25));
  ALBEDO = colour * (plasma * (0.6 + 0.8 * heart) + rim * 1.2) * hdr_boost;
  ALPHA = clamp(0.55 + 0.45 * heart + rim, 0.0, 1.0);
}
