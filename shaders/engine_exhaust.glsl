// An engine plume: hot core at the nozzle fading to the outer colour along the cone, with
// shock diamonds and scrolling noise; brighter and longer-looking with more thrust.
render_mode unshaded, blend_add, cull_disabled, depth_draw_never;
uniform sampler2D noise_tex;
uniform vec3 core_color = vec3(0.92, 0.96, 1.0);
uniform vec3 outer_color = vec3(0.28, 0.56, 0.88);
uniform vec3 shock_color = vec3(0.75, 0.88, 1.0);
uniform float intensity = 1.6;
uniform float thrust = 0.55;

void fragment() {
  // Interpolation can step past the tip; pow() of a negative base would give NaN.
  float along = clamp(UV.y, 0.0, 1.0);
  float noise = texture(noise_tex, vec2(UV.x, along * 0.6 - TIME * 2.4)).r;
  float shock = pow(max(0.0, sin(along * 18.0 - TIME * 9.0)), 6.0) * (1.0 - along);
  vec3 color = mix(core_color, outer_color, smoothstep(0.0, 0.7, along)) + shock_color * shock * 0.6;
  float fade = pow(1.0 - along, 1.4) * (0.6 + 0.4 * noise);
  ALBEDO = color * intensity * thrust * fade * 0.5;
  ALPHA = fade;
}
