// The EMP shockwave on a flat 120 m plane centred on the detonation: a bright, slightly torn
// wavefront ring at wave_radius with a cyan afterglow trailing inside it, all fading as the wave
// nears the end of its life.
render_mode unshaded, blend_add, cull_disabled, depth_draw_never;
uniform sampler2D noise_tex;
uniform float wave_radius = 2.0;
uniform float wave_progress = 0.0;
uniform float wave_intensity = 1.0;

const float PLANE_HALF_SIZE = 60.0;

void fragment() {
  vec2 offset = (UV - 0.5) * (2.0 * PLANE_HALF_SIZE);
  float distance_out = length(offset);
  float angle = atan(offset.y, offset.x);
  float tear = texture(noise_tex, vec2(angle * 0.318 + wave_progress * 0.6, distance_out * 0.035 - TIME * 0.8)).r;
  // The front thickens as it spreads, and its edge wavers with the noise.
  float front_width = mix(0.9, 3.4, wave_progress);
  float edge = distance_out - wave_radius + (tear - 0.5) * front_width * 0.9;
  float front = exp(-edge * edge / (front_width * front_width));
  float trail = edge < 0.0 ? exp(edge / (wave_radius * 0.35 + 1.0)) * 0.28 : 0.0;
  float fade = (1.0 - smoothstep(0.55, 1.0, wave_progress)) * wave_intensity;
  float outer = 1.0 - smoothstep(PLANE_HALF_SIZE - 6.0, PLANE_HALF_SIZE, distance_out);
  vec3 front_color = mix(vec3(0.42, 0.9, 1.0), vec3(0.92, 0.99, 1.0), front * front);
  vec3 color = front_color * front * 1.8 + vec3(0.25, 0.75, 1.0) * trail * (0.6 + 0.8 * tear);
  float shape = clamp(front + trail, 0.0, 1.0) * fade * outer;
  ALBEDO = color * fade * outer;
  ALPHA = shape;
}
