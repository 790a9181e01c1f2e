// Ice: pale blue glassy chunks with frost veins where the noise crosses its middle and a cold
// glow toward the edges, as if light scattered through the ice.
uniform sampler2D noise_tex;
uniform vec3 ice_color = vec3(0.2, 0.34, 0.46);
uniform vec3 frost_color = vec3(0.56, 0.7, 0.82);
uniform vec3 glow_color = vec3(0.25, 0.62, 1.0);
varying vec3 ice_position;

void vertex() {
  ice_position = VERTEX;
}

void fragment() {
  // Two skewed projections of the chunk's own position, averaged: cracks run through the ice
  // rather than lying on one face.
  float front = texture(noise_tex, ice_position.xy * 0.55 + ice_position.z * 0.3).r;
  float side = texture(noise_tex, ice_position.zy * 0.55 - ice_position.x * 0.3 + 0.37).r;
  float noise = (front + side) * 0.5;
  float veins = 1.0 - smoothstep(0.0, 0.05, abs(noise - 0.5));
  ALBEDO = mix(ice_color, frost_color, veins * 0.7 + noise * 0.2);
  float edge = pow(1.0 - clamp(dot(normalize(NORMAL), normalize(VIEW)), 0.0, 1.0), 2.5);
  EMISSION = glow_color * (edge * 0.4 + veins * 0.1);
  METALLIC = 0.0;
  ROUGHNESS = 0.16 + 0.3 * noise;
}
