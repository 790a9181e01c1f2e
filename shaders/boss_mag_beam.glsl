// One arm of the Uranus boss's magnetic cross on a plane beam_length long (x) and twice
// beam_half_width wide: while it charges, a dashed centre line with faint edge lines that firm up
// with charge_t; once live, a bright cyan arc-lit beam whose hot core is the part that hurts; the
// reverse flash turns it toward a warning orange.
render_mode unshaded, blend_add, cull_disabled, depth_draw_never;
uniform sampler2D noise_tex;
uniform float beam_length = 68.0;
uniform float beam_half_width = 1.55;
uniform float active_state = 0.0;
uniform float charge_t = 0.0;
uniform float reverse_flash = 0.0;

void fragment() {
  float along = (UV.x - 0.5) * beam_length;
  float across = abs(UV.y - 0.5) * 2.0 * beam_half_width;
  float ends = 1.0 - smoothstep(beam_length * 0.42, beam_length * 0.5, abs(along));
  float noise = texture(noise_tex, vec2(along * 0.04 - TIME * 1.6, UV.y * 0.6 + TIME * 0.3)).r;

  float dash = step(0.45, fract(along * 0.35 - TIME * 2.0));
  float centre_line = exp(-across * across * 60.0) * mix(dash, 1.0, charge_t);
  float edge_lines = exp(-pow((across - 0.75) * 14.0, 2.0)) * 0.6 * charge_t;
  vec3 warn_colour = mix(vec3(0.45, 0.85, 1.0), vec3(0.85, 0.97, 1.0), charge_t);
  vec3 telegraph = warn_colour * (centre_line + edge_lines) * (0.45 + 0.9 * charge_t);

  float core = 1.0 - smoothstep(0.55, 0.8, across);
  float sheath = exp(-across * 1.6);
  vec3 beam_colour = mix(vec3(0.28, 0.86, 1.0), vec3(1.0, 0.42, 0.14), reverse_flash);
  vec3 live = beam_colour * (core * (1.2 + 0.8 * noise) + sheath * 0.5) * 1.8 + vec3(1.0) * core * core * 0.6;

  vec3 colour = mix(telegraph, live, active_state) * ends;
  ALBEDO = colour;
  ALPHA = clamp(max(max(colour.r, colour.g), colour.b), 0.0, 1.0);
}
