// Downsample for the glow chain; the first pass also keeps only what should glow.
// With MULTISAMPLE it makes the first step straight from the multisampled picture: the same five
// taps (they fall on a texel's centre or between four), taking one sample of each texel, which
// a blur this wide does not tell from their mean.
in vec2 v_uv;
#ifdef MULTISAMPLE
uniform sampler2DMS u_source;
#else
uniform sampler2D u_source;
#endif
uniform vec2 u_texel;  // of the source
uniform int u_first;
uniform float u_threshold;
uniform float u_bloom;  // share of everything that glows, bright or not
out vec4 frag_color;
#ifdef MULTISAMPLE
vec3 resolved(vec2 at) {
  return texelFetch(u_source, clamp(ivec2(floor(at)), ivec2(0), textureSize(u_source) - 1), 0).rgb;
}
#endif

void main() {
#ifdef MULTISAMPLE
  vec2 at = v_uv * vec2(textureSize(u_source));  // in texels
  vec2 offset = u_texel * vec2(textureSize(u_source));
  vec3 sum = resolved(at + vec2(-0.5, -0.5)) + resolved(at + vec2(0.5, -0.5)) + resolved(at + vec2(-0.5, 0.5)) +
             resolved(at + vec2(0.5, 0.5));
  sum += resolved(at + vec2(-offset.x, -offset.y));
  sum += resolved(at + vec2(offset.x, -offset.y));
  sum += resolved(at + vec2(-offset.x, offset.y));
  sum += resolved(at + vec2(offset.x, offset.y));
#else
  vec3 sum = texture(u_source, v_uv).rgb * 4.0;
  sum += texture(u_source, v_uv + vec2(-u_texel.x, -u_texel.y)).rgb;
  sum += texture(u_source, v_uv + vec2(u_texel.x, -u_texel.y)).rgb;
  sum += texture(u_source, v_uv + vec2(-u_texel.x, u_texel.y)).rgb;
  sum += texture(u_source, v_uv + vec2(u_texel.x, u_texel.y)).rgb;
#endif
  vec3 color = sum / 8.0;
  if (u_first == 1) color = max(color - vec3(u_threshold), vec3(0.0)) + color * u_bloom;
  frag_color = vec4(min(color, vec3(64.0)), 1.0);
}
