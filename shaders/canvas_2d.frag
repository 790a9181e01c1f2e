#version 330 core
// 2D canvas: the glyph atlas holds coverage in its red channel (with a white block for shapes);
// images are straight-alpha RGBA multiplied by the tint.
in vec2 v_uv;
in vec4 v_color;

uniform sampler2D u_texture;
uniform bool u_coverage;

out vec4 frag_color;

void main() {
  vec4 texel = texture(u_texture, v_uv);
  frag_color = u_coverage ? vec4(v_color.rgb, v_color.a * texel.r) : v_color * texel;
}
