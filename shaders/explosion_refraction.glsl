// An explosion's shock shell: it bends the picture behind it near its rim, with a faint tinted
// edge, and fades as it swells ("progress" 0 to 1). The centre stays clear so the fireball shows.
render_mode unshaded, blend_mix, depth_draw_never;
uniform float strength = 0.016;
uniform float progress = 0.0;
uniform vec3 rim_tint = vec3(1.0, 0.93, 0.82);

void fragment() {
  float facing = clamp(dot(normalize(NORMAL), VIEW), 0.0, 1.0);
  float rim = pow(1.0 - facing, 2.0);
  float fade = 1.0 - progress;
  vec2 bend = normalize(NORMAL).xy * strength * (0.5 + 2.0 * rim) * fade;
  ALBEDO = texture(SCREEN_TEXTURE, SCREEN_UV - bend).rgb + rim_tint * rim * fade * 0.35;
  // Only a thin rim shows: elsewhere the copy of the picture would veil what is drawn behind.
  ALPHA = rim * rim * fade * 0.7;
}
