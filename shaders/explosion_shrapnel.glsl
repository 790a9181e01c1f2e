// A torn armour shard: dark scorched metal, lit by the scene and the blast's flash, with edges
// that glow hot and cool over the shard's flight.
void fragment() {
  vec2 from_centre = abs(UV - 0.5) * 2.0;
  float edge = smoothstep(0.55, 1.0, max(from_centre.x, from_centre.y));
  float heat = 1.0 - PARTICLE_LIFE;
  ALBEDO = vec3(0.17, 0.16, 0.155);
  METALLIC = 0.75;
  ROUGHNESS = 0.42;
  EMISSION = vec3(1.0, 0.4, 0.08) * (0.25 + 2.4 * edge) * heat * heat * 1.6;
}
