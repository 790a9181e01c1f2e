// Regolith: dusty grey-brown stone broken up by noise, darker in the pits, with a faint rim of
// dust catching the light. Follows shaders/hazard_rock_common.glsl.
uniform vec3 dust_color = vec3(0.22, 0.19, 0.165);
uniform vec3 pit_color = vec3(0.075, 0.067, 0.06);
uniform vec3 rim_color = vec3(0.3, 0.26, 0.22);

void fragment() {
  float coarse = rock_noise(0.45);
  float grain = texture(noise_tex, rock_position.xz * 2.3 + rock_position.y * 0.9).r;
  ALBEDO = mix(pit_color, dust_color, smoothstep(0.35, 0.7, coarse)) * (0.8 + 0.4 * grain);
  EMISSION = rim_color * rock_edge(NORMAL, VIEW, 4.0) * 0.25;
  METALLIC = 0.04;
  ROUGHNESS = 0.9 - 0.15 * grain;
}
