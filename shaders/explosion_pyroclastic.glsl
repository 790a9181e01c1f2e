// An explosion's fireball: a sphere pushed out by noise into billowing lobes, white-hot and orange
// at first, cooling through deep red into thin dark smoke as "progress" runs from 0 to 1.
render_mode unshaded, blend_mix, depth_draw_never;
uniform sampler2D noise_tex;
uniform float progress = 0.0;
uniform float hdr_boost = 6.2;
uniform float displacement = 0.4;
uniform vec3 seed_offset = vec3(0.0);
varying float lump;

void vertex() {
  vec3 n = normalize(VERTEX);
  vec2 at = n.xz * 0.38 + vec2(n.y * 0.27, n.y * 0.19) + seed_offset.xy * 0.13;
  float coarse = textureLod(noise_tex, at + vec2(progress * 0.18), 0.0).r;
  float fine = textureLod(noise_tex, at * 2.7 + seed_offset.yz * 0.07 - vec2(progress * 0.3), 0.0).r;
  lump = coarse * 0.68 + fine * 0.32;
  VERTEX += NORMAL * (lump - 0.32) * displacement * (0.7 + 0.6 * progress);
}

void fragment() {
  float facing = clamp(dot(normalize(NORMAL), VIEW), 0.0, 1.0);
  float heat = clamp(lump * 1.1 + facing * 0.55 - progress * 1.15, 0.0, 1.0);
  vec3 fire = mix(vec3(0.75, 0.12, 0.02), vec3(1.0, 0.55, 0.16), smoothstep(0.15, 0.5, heat));
  fire = mix(fire, vec3(1.0, 0.93, 0.78), smoothstep(0.6, 0.95, heat));
  vec3 smoke = vec3(0.07, 0.055, 0.05);
  float glow = smoothstep(0.04, 0.3, heat);
  ALBEDO = mix(smoke, fire * hdr_boost * (0.25 + 0.75 * heat), glow);
  // Soft limb, then the whole ball thins away in its last half.
  ALPHA = smoothstep(0.0, 0.35, facing) * (1.0 - smoothstep(0.45, 1.0, progress)) * mix(0.75, 1.0, glow);
}
