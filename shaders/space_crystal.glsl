// Crystal: violet shards lit from inside, the glow pooling in growth bands that breathe slowly,
// with a bright rim on the facets that turn away from the camera.
uniform sampler2D noise_tex;
uniform vec3 crystal_color = vec3(0.3, 0.16, 0.62);
uniform vec3 core_color = vec3(0.62, 0.3, 1.0);
uniform vec3 rim_color = vec3(0.4, 0.85, 1.0);
varying vec3 shard_position;

void vertex() {
  shard_position = VERTEX;
}

void fragment() {
  // Noise read across the height and the distance from the cluster's axis lays its veins in
  // bands, the way crystals grow.
  float bands = texture(noise_tex, vec2(shard_position.y * 0.35, length(shard_position.xz) * 0.6)).r;
  float veins = smoothstep(0.55, 0.8, bands);
  float breath = 0.75 + 0.25 * sin(TIME * 1.6 + bands * 6.0);
  ALBEDO = crystal_color * (0.7 + 0.5 * bands);
  float edge = pow(1.0 - clamp(dot(normalize(NORMAL), normalize(VIEW)), 0.0, 1.0), 3.0);
  EMISSION = core_color * veins * breath * 1.4 + rim_color * edge * 0.8;
  METALLIC = 0.1;
  ROUGHNESS = 0.2;
}
