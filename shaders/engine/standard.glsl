// The standard material: albedo, metallic/roughness and emission from uniforms and textures.
// ALBEDO_MAP, METALLIC_MAP, ROUGHNESS_MAP and ALPHA_SCISSOR are defined only for a material that
// has that texture or cuts by alpha: software GL pays in full for every texture lookup, and a
// shader that may discard loses the depth test before shading.
uniform vec4 albedo_color;
uniform sampler2D albedo_texture;
uniform int use_vertex_color;
uniform float metallic;
uniform float roughness;
uniform sampler2D metallic_texture;
uniform sampler2D roughness_texture;
uniform vec3 emission;  // colour times energy, linear
uniform float alpha_scissor;  // discard below

void fragment() {
  vec4 albedo = albedo_color;
#ifdef ALBEDO_MAP
  vec4 sampled = texture(albedo_texture, UV);
  albedo *= vec4(srgb_to_linear(sampled.rgb), sampled.a);
#endif
  if (use_vertex_color == 1) albedo *= COLOR;
#ifdef ALPHA_SCISSOR
  if (albedo.a < alpha_scissor) discard;
#endif
  ALBEDO = albedo.rgb;
  ALPHA = albedo.a;
  METALLIC = metallic;
  ROUGHNESS = roughness;
#ifdef METALLIC_MAP
  METALLIC *= texture(metallic_texture, UV).b;
#endif
#ifdef ROUGHNESS_MAP
  ROUGHNESS *= texture(roughness_texture, UV).g;
#endif
  EMISSION = emission;
}
