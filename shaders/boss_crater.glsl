// The heat decal under a fallen boss turret: the scorched mask darkens the hull, and its hot
// centre and cracks glow from white-orange down to a dull ember as heat_level falls.
render_mode blend_mix, depth_draw_never, cull_disabled;
uniform sampler2D crater_tex;
uniform float heat_level = 1.0;

void fragment() {
  vec4 mask = texture(crater_tex, UV);
  float heat = clamp(heat_level, 0.0, 1.0);
  float glow = mask.r * mask.r * heat;
  vec3 ember = mix(vec3(0.9, 0.22, 0.05), vec3(1.0, 0.78, 0.42), heat);
  ALBEDO = mix(vec3(0.03, 0.028, 0.026), ember, clamp(glow * 1.4, 0.0, 1.0));
  EMISSION = ember * glow * (0.4 + 3.2 * heat);
  ROUGHNESS = 0.9;
  ALPHA = mask.a * 0.92;
}
