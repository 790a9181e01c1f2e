// The phase-dash glows: a translucent, rim-lit copy of the fighter, a speed streak or the rail
// lance. The rim (fresnel_pow) carries most of the light and core_fill fills the body; the
// animated alpha fades each effect out.
render_mode unshaded, blend_add, cull_disabled, depth_draw_never;
uniform vec3 tint = vec3(0.81, 0.9, 1.0);
uniform float alpha = 0.4;
uniform float hdr_boost = 1.55;
uniform float fresnel_pow = 3.4;
uniform float core_fill = 0.015;
uniform float scan_amp = 0.0;

void fragment() {
  float facing = abs(dot(normalize(NORMAL), normalize(VIEW)));
  float rim = pow(1.0 - facing, fresnel_pow);
  float scan = 1.0 - scan_amp * (0.5 + 0.5 * sin(WORLD_POSITION.z * 24.0 - TIME * 18.0));
  float glow = clamp(rim + core_fill, 0.0, 1.0) * scan;
  // The hottest part of the glow whitens.
  vec3 color = mix(tint, vec3(1.0), glow * glow * 0.35) * hdr_boost;
  ALBEDO = color * glow;
  ALPHA = glow * alpha;
}
