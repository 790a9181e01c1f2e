// Downsample for the glow chain; the first pass also keeps only what should glow.
in vec2 v_uv;
uniform sampler2D u_source;
uniform vec2 u_texel;  // of the source
uniform int u_first;
uniform float u_threshold;
uniform float u_bloom;  // share of everything that glows, bright or not
out vec4 frag_color;
void main() {
  vec3 sum = texture(u_source, v_uv).rgb * 4.0;
  sum += texture(u_source, v_uv + vec2(-u_texel.x, -u_texel.y)).rgb;
  sum += texture(u_source, v_uv + vec2(u_texel.x, -u_texel.y)).rgb;
  sum += texture(u_source, v_uv + vec2(-u_texel.x, u_texel.y)).rgb;
  sum += texture(u_source, v_uv + vec2(u_texel.x, u_texel.y)).rgb;
  vec3 color = sum / 8.0;
  if (u_first == 1) color = max(color - vec3(u_threshold), vec3(0.0)) + color * u_bloom;
  frag_color = vec4(min(color, vec3(64.0)), 1.0);
}
