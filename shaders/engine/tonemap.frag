// HDR picture plus glow, tone mapped and encoded for the screen.
// With MULTISAMPLE (the sample count) it reads the multisampled picture 1:1 and averages each
// pixel's samples itself, which costs software GL less than resolving the picture in a pass of
// its own first. TONE_MAPPING is the curve: 0 linear, 1 Reinhard, 2 filmic, 3 ACES.
in vec2 v_uv;
#ifdef MULTISAMPLE
uniform sampler2DMS u_scene;
#else
uniform sampler2D u_scene;
#endif
uniform sampler2D u_glow;
uniform float u_glow_intensity;  // 0 when glow is off
uniform float u_exposure;
uniform float u_white;
out vec4 frag_color;

vec3 filmic_curve(vec3 x) {
  const float A = 0.22, B = 0.30, C = 0.10, D = 0.20, E = 0.01, F = 0.30;
  return ((x * (A * x + C * B) + D * E) / (x * (A * x + B) + D * F)) - E / F;
}

vec3 aces(vec3 x) { return clamp((x * (2.51 * x + 0.03)) / (x * (2.43 * x + 0.59) + 0.14), 0.0, 1.0); }

void main() {
#ifdef MULTISAMPLE
  vec3 color = vec3(0.0);
  for (int i = 0; i < MULTISAMPLE; ++i) color += texelFetch(u_scene, ivec2(gl_FragCoord.xy), i).rgb;
  color /= float(MULTISAMPLE);
#else
  vec3 color = texture(u_scene, v_uv).rgb;
#endif
  if (u_glow_intensity > 0.0) color += texture(u_glow, v_uv).rgb * u_glow_intensity;
  color *= u_exposure;
  float white = max(u_white, 1e-3);
#if TONE_MAPPING == 1
  color = color / (1.0 + color) * (1.0 + white) / white;
#elif TONE_MAPPING == 2
  color = filmic_curve(color) / filmic_curve(vec3(white));
#elif TONE_MAPPING == 3
  color = aces(color);
#endif
  color = pow(clamp(color, 0.0, 1.0), vec3(1.0 / 2.2));
  frag_color = vec4(color, 1.0);
}
