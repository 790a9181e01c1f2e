// Regolith: dusty grey-brown stone broken up by noise laid over the rock in its own frame (so the
// pattern tumbles with it), darker in the pits, with a faint rim of dust catching the light.
uniform sampler2D noise_tex;
uniform vec3 dust_color = vec3(0.22, 0.19, 0.165);
uniform vec3 pit_color = vec3(0.075, 0.067, 0.06);
uniform vec3 rim_color = vec3(0.3, 0.26, 0.22);
varying vec3 rock_position;
varying vec3 rock_normal;

void vertex() {
  rock_position = VERTEX;
  rock_normal = NORMAL;
}

// Three projections blended by how squarely the surface faces each axis: no stretched texels on
// the steep sides of a lumpy rock.
float triplanar_noise(vec3 p, vec3 n) {
  vec3 weight = pow(abs(n), vec3(4.0));
  weight /= weight.x + weight.y + weight.z + 1e-4;
  return texture(noise_tex, p.yz).r * weight.x + texture(noise_tex, p.xz).r * weight.y +
         texture(noise_tex, p.xy).r * weight.z;
}

void fragment() {
  float coarse = triplanar_noise(rock_position * 0.45, normalize(rock_normal));
  float grain = texture(noise_tex, rock_position.xz * 2.3 + rock_position.y * 0.9).r;
  ALBEDO = mix(pit_color, dust_color, smoothstep(0.35, 0.7, coarse)) * (0.8 + 0.4 * grain);
  float facing = clamp(dot(normalize(NORMAL), normalize(VIEW)), 0.0, 1.0);
  EMISSION = rim_color * pow(1.0 - facing, 4.0) * 0.25;
  METALLIC = 0.04;
  ROUGHNESS = 0.9 - 0.15 * grain;
}
