// The backdrop planet: its texture with latitude bands, lit by the key light, with a warm
// terminator and a thin atmospheric rim toward the limb.
uniform sampler2D surface_map;
uniform vec3 atmosphere_color = vec3(0.95, 0.72, 0.48);
uniform vec3 terminator_color = vec3(1.0, 0.55, 0.32);
uniform float band_contrast = 0.1;
uniform float albedo_scale = 0.75;

void fragment() {
  vec3 surface = srgb_to_linear(texture(surface_map, UV).rgb);
  float bands = 1.0 + band_contrast * sin(UV.y * 62.0 + sin(UV.x * 9.0) * 0.8);
  ALBEDO = surface * bands * albedo_scale;
  float facing = clamp(dot(normalize(NORMAL), normalize(VIEW)), 0.0, 1.0);
  float limb = pow(1.0 - facing, 3.0);
  EMISSION = atmosphere_color * limb * 0.35 + terminator_color * limb * limb * 0.2;
  METALLIC = 0.0;
  ROUGHNESS = 0.92;
}
