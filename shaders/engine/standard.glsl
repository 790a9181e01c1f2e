// The standard material: albedo, metallic/roughness and emission from uniforms and textures.
uniform vec4 albedo_color;
uniform sampler2D albedo_texture;
uniform int use_vertex_color;
uniform float metallic;
uniform float roughness;
uniform sampler2D metallic_texture;
uniform sampler2D roughness_texture;
uniform vec3 emission;  // colour times energy, linear
uniform float alpha_scissor;  // discard below; 0 keeps everything

void fragment() {
  vec4 sampled = texture(albedo_texture, UV);
  vec4 albedo = albedo_color * vec4(srgb_to_linear(sampled.rgb), sampled.a);
  if (use_vertex_color == 1) albedo *= COLOR;
  if (albedo.a < alpha_scissor) discard;
  ALBEDO = albedo.rgb;
  ALPHA = albedo.a;
  METALLIC = metallic * texture(metallic_texture, UV).b;
  ROUGHNESS = roughness * texture(roughness_texture, UV).g;
  EMISSION = emission;
}
