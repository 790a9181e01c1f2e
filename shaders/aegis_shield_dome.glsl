// The bounty flagship's barrier: a faint cyan shell whose rim glows, banded by slow scan lines.
// integrity dims it as pods fall, dead_side darkens the half whose pod is gone, and a deflected
// hit (hit_local, hit_age) sends a bright ripple out from where it struck.
render_mode unshaded, blend_add, cull_disabled, depth_draw_never;
uniform float integrity = 1.0;
uniform float dead_side = 0.0;
uniform float hit_age = 10.0;
uniform vec3 hit_local = vec3(0.0, 0.0, 1.0);
uniform vec3 shell_color = vec3(0.46, 0.95, 1.0);
uniform float hdr_boost = 1.6;
varying vec3 local_dir;

void vertex() {
  local_dir = VERTEX;
}

void fragment() {
  vec3 dir = normalize(local_dir);
  float facing = abs(dot(normalize(NORMAL), normalize(VIEW)));
  float rim = pow(1.0 - facing, 2.6);
  float bands = 0.5 + 0.5 * sin(dir.y * 38.0 - TIME * 2.4);
  float side_fade = dead_side == 0.0 ? 1.0 : mix(1.0, 0.25, smoothstep(-0.1, 0.45, dir.x * dead_side));
  float ripple_age = clamp(hit_age / 0.6, 0.0, 1.0);
  float ripple_angle = acos(clamp(dot(dir, normalize(hit_local)), -1.0, 1.0));
  float front = ripple_age * 1.6;
  float ripple = (1.0 - ripple_age) * exp(-pow((ripple_angle - front) * 6.0, 2.0));
  float flash = (1.0 - ripple_age) * exp(-ripple_angle * 3.0);
  float glow = (rim * 0.85 + 0.05 + 0.06 * bands) * (0.35 + 0.65 * integrity) * side_fade;
  vec3 color = shell_color * glow + vec3(0.85, 0.98, 1.0) * (ripple * 1.4 + flash * 0.9);
  ALBEDO = color * hdr_boost;
  ALPHA = clamp(glow + ripple + flash, 0.0, 1.0);
}
