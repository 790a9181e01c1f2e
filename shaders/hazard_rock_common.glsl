// Shared by the hazard rock shaders, which the game puts after this text: the surface position
// and normal in the mesh's own frame, so patterns tumble with the rock, and noise read from
// them by three projections blended by how squarely the surface faces each axis.
uniform sampler2D noise_tex;
varying vec3 rock_position;
varying vec3 rock_normal;

void vertex() {
  rock_position = VERTEX;
  rock_normal = NORMAL;
}

float rock_noise(float scale) {
  vec3 p = rock_position * scale;
  vec3 weight = pow(abs(normalize(rock_normal)), vec3(4.0));
  weight /= weight.x + weight.y + weight.z + 1e-4;
  return texture(noise_tex, p.yz).r * weight.x + texture(noise_tex, p.xz).r * weight.y +
         texture(noise_tex, p.xy).r * weight.z;
}

// Toward 1 at the silhouette, 0 facing the camera; called with NORMAL and VIEW, which only the
// fragment stage has.
float rock_edge(vec3 normal, vec3 view, float power) {
  float facing = clamp(dot(normalize(normal), normalize(view)), 0.0, 1.0);
  return pow(1.0 - facing, power);
}
