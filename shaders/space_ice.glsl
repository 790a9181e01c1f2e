// Ice: pale blue glassy chunks with frost veins where the noise crosses its middle and a cold
// glow toward the edges, as if light scattered through the ice. Follows
// shaders/hazard_rock_common.glsl.
uniform vec3 ice_color = vec3(0.2, 0.34, 0.46);
uniform vec3 frost_color = vec3(0.56, 0.7, 0.82);
uniform vec3 glow_color = vec3(0.25, 0.62, 1.0);

void fragment() {
  float noise = rock_noise(0.6);
  float veins = 1.0 - smoothstep(0.0, 0.06, abs(noise - 0.5));
  ALBEDO = mix(ice_color, frost_color, veins * 0.7 + noise * 0.2);
  EMISSION = glow_color * (rock_edge(NORMAL, VIEW, 2.5) * 0.4 + veins * 0.1);
  METALLIC = 0.0;
  ROUGHNESS = 0.16 + 0.3 * noise;
}
