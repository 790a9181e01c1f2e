// A cook-off breach's plasma jet on two crossed quads: a hot core line inside a coloured sheath,
// torn by noise that streams from base to tip, burning out as "progress" reaches 1.
render_mode unshaded, blend_add, cull_disabled, depth_draw_never;
uniform sampler2D noise_tex;
uniform vec3 core_color = vec3(1.0, 0.94, 0.76);
uniform vec3 mid_color = vec3(1.0, 0.46, 0.1);
uniform float progress = 0.0;
uniform float hdr_boost = 9.0;

void fragment() {
  float along = clamp(UV.y, 0.0, 1.0);
  float across = abs(UV.x * 2.0 - 1.0);
  float noise = texture(noise_tex, vec2(UV.x * 0.45, along * 0.7 - progress * 1.8)).r;
  float core = exp(-across * across * 22.0);
  float sheath = 1.0 - smoothstep(0.2, 1.0, across + (noise - 0.5) * 0.5);
  float length_fade = pow(1.0 - along, 1.3) * smoothstep(0.0, 0.08, along);
  float fade = (1.0 - progress) * (1.0 - progress);
  float shape = max(sheath * (0.5 + 0.7 * noise), core) * length_fade * fade;
  ALBEDO = mix(mid_color, core_color, core) * hdr_boost * shape * 0.3;
  ALPHA = 1.0;
}
