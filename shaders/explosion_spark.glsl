// A needle spark or ember, lying along the particle's velocity and facing the camera, coloured by
// the emitter's colour ramp. The needle texture runs along x, the quads along y.
render_mode unshaded, blend_add, cull_disabled, depth_draw_never, billboard_particles;
uniform sampler2D spark_tex;
uniform float hdr_boost = 5.2;

void fragment() {
  vec4 texel = texture(spark_tex, UV.yx);
  ALBEDO = texel.rgb * COLOR.rgb * hdr_boost;
  ALPHA = texel.a * COLOR.a;
}
