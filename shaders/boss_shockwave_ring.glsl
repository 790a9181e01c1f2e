// The Saturn boss's gravity shockwave on a flat 40 m plane centred on the ring: while it charges,
// a thin pale guide circle that brightens and fills in as charge_t climbs, with chevrons showing
// whether the wave will run out (or, inward_mode, in); once live, a bright torn band of half_width
// at ring_radius, and a second band at secondary_radius when that is at least 0.
render_mode unshaded, blend_add, cull_disabled, depth_draw_never;
uniform sampler2D noise_tex;
uniform float quad_half_size = 20.0;
uniform float ring_radius = 3.2;
uniform float half_width = 0.55;
uniform float active_state = 0.0;
uniform float charge_t = 0.0;
uniform float inward_mode = 0.0;
uniform float secondary_radius = -1.0;

float band(float distance_out, float radius, float width) {
  float edge = (distance_out - radius) / max(width, 0.05);
  return exp(-edge * edge * 1.6);
}

void fragment() {
  vec2 offset = (UV - 0.5) * (2.0 * quad_half_size);
  float distance_out = length(offset);
  float angle = atan(offset.y, offset.x);
  float tear = texture(noise_tex, vec2(angle * 0.318 + TIME * 0.15, distance_out * 0.05 - TIME * 0.9)).r;
  float fade_out = 1.0 - smoothstep(quad_half_size - 2.5, quad_half_size, distance_out);

  // Telegraph: a dashed guide that solidifies with the charge, and chevrons along the wave's way.
  float dashes = step(0.5 - 0.5 * charge_t, fract(angle * 7.0 / 3.14159 + TIME * 0.6));
  float guide = band(distance_out, ring_radius, 0.16) * (0.35 + 0.65 * dashes) * (0.35 + 0.65 * charge_t);
  float direction = inward_mode > 0.5 ? -1.0 : 1.0;
  float chevron_phase = fract((distance_out - ring_radius) * 0.45 * direction - TIME * 1.4);
  float chevron_zone = inward_mode > 0.5 ? step(distance_out, ring_radius) : step(ring_radius, distance_out);
  float chevrons = smoothstep(0.78, 0.95, chevron_phase) * chevron_zone *
                   exp(-abs(distance_out - ring_radius) * 0.35) * 0.28 * charge_t;
  vec3 warn_colour = mix(vec3(0.95, 0.82, 0.55), vec3(1.0, 0.93, 0.78), charge_t);
  vec3 telegraph = warn_colour * (guide * 1.6 + chevrons);

  // Live: a bright band with a soft wake on the side it has passed.
  float live_band = band(distance_out, ring_radius, half_width) * (0.75 + 0.5 * tear);
  float wake_side = (distance_out - ring_radius) * -direction;
  float wake = wake_side > 0.0 ? exp(-wake_side / 2.2) * 0.22 : 0.0;
  float second = secondary_radius >= 0.0 ? band(distance_out, secondary_radius, half_width) * (0.7 + 0.5 * tear) : 0.0;
  vec3 live_colour = mix(vec3(1.0, 0.42, 0.28), vec3(1.0, 0.86, 0.7), live_band * live_band);
  vec3 live = live_colour * (live_band + second) * 2.4 + vec3(1.0, 0.5, 0.3) * wake;

  vec3 colour = mix(telegraph, live, active_state) * fade_out;
  ALBEDO = colour;
  ALPHA = clamp(max(max(colour.r, colour.g), colour.b), 0.0, 1.0);
}
