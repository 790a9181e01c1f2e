// Upsample for the glow chain, added onto the next larger level.
in vec2 v_uv;
uniform sampler2D u_source;
uniform vec2 u_texel;  // of the source
out vec4 frag_color;
void main() {
  vec3 sum = texture(u_source, v_uv + vec2(-u_texel.x * 2.0, 0.0)).rgb;
  sum += texture(u_source, v_uv + vec2(u_texel.x * 2.0, 0.0)).rgb;
  sum += texture(u_source, v_uv + vec2(0.0, -u_texel.y * 2.0)).rgb;
  sum += texture(u_source, v_uv + vec2(0.0, u_texel.y * 2.0)).rgb;
  sum += texture(u_source, v_uv + vec2(-u_texel.x, -u_texel.y)).rgb * 2.0;
  sum += texture(u_source, v_uv + vec2(u_texel.x, -u_texel.y)).rgb * 2.0;
  sum += texture(u_source, v_uv + vec2(-u_texel.x, u_texel.y)).rgb * 2.0;
  sum += texture(u_source, v_uv + vec2(u_texel.x, u_texel.y)).rgb * 2.0;
  frag_color = vec4(sum / 12.0, 1.0);
}
