// Crystal: violet shards lit from inside, the glow pooling in veins of the noise and breathing
// slowly, with a bright rim on the facets that turn away from the camera. Follows
// shaders/hazard_rock_common.glsl.
uniform vec3 crystal_color = vec3(0.3, 0.16, 0.62);
uniform vec3 core_color = vec3(0.62, 0.3, 1.0);
uniform vec3 rim_color = vec3(0.4, 0.85, 1.0);

void fragment() {
  float noise = rock_noise(0.5);
  float veins = smoothstep(0.55, 0.8, noise);
  float breath = 0.75 + 0.25 * sin(TIME * 1.6 + noise * 6.0);
  ALBEDO = crystal_color * (0.7 + 0.5 * noise);
  EMISSION = core_color * veins * breath * 1.4 + rim_color * rock_edge(NORMAL, VIEW, 3.0) * 0.8;
  METALLIC = 0.1;
  ROUGHNESS = 0.2;
}
