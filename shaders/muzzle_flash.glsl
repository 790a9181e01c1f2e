// The muzzle flash: the star texture tinted and pushed bright enough to bloom.
render_mode unshaded, blend_add, cull_disabled, depth_draw_never;
uniform sampler2D flash_tex;
uniform vec3 tint = vec3(0.42, 0.94, 1.0);
uniform float intensity = 4.0;

void fragment() {
  vec4 star = texture(flash_tex, UV);
  float shape = star.a * max(star.r, max(star.g, star.b));
  ALBEDO = tint * intensity * shape;
  ALPHA = shape;
}
