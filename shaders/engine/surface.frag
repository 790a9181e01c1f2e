// Fragment stage of every 3D surface: the material's fragment() fills ALBEDO, ALPHA, EMISSION,
// METALLIC and ROUGHNESS; lighting, shadows and fog are applied here.
in vec3 v_view_position;
in vec3 v_world_position;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in vec4 v_custom;

uniform mat4 u_view;
uniform mat4 u_inv_view;
uniform mat4 u_projection;
uniform float u_time;
uniform vec2 u_viewport_size;

const int MAX_DIRECTIONAL = 4;
const int MAX_OMNI = 16;
uniform vec3 u_ambient;
uniform int u_directional_count;
uniform vec3 u_directional_direction[MAX_DIRECTIONAL];  // view space, towards the light
uniform vec3 u_directional_color[MAX_DIRECTIONAL];
uniform int u_shadow_light;  // index of the shadowed directional light, or -1
uniform sampler2DShadow u_shadow_map;
uniform mat4 u_shadow_matrix;  // view space to shadow-map texture space
uniform int u_omni_count;
uniform vec4 u_omni_position_range[MAX_OMNI];  // view space
uniform vec4 u_omni_color_attenuation[MAX_OMNI];
uniform vec4 u_fog;  // rgb colour, a density; density 0 is no fog
uniform int u_additive;
uniform vec3 u_glaze;  // a flat additive overlay's light, drawn in this surface's own call

out vec4 frag_color;

#include "common.glsl"

USER_CODE

#ifdef RECEIVES_SHADOW
float shadow_factor(vec3 view_position, vec3 normal) {
  vec4 coord = u_shadow_matrix * vec4(view_position + normal * 0.05, 1.0);
  if (coord.x <= 0.0 || coord.x >= 1.0 || coord.y <= 0.0 || coord.y >= 1.0 || coord.z >= 1.0) return 1.0;
  // Four filtered taps half a texel apart: soft edges for little more than one lookup's cost.
  vec2 texel = 0.5 / vec2(textureSize(u_shadow_map, 0));
  float lit = texture(u_shadow_map, vec3(coord.xy + vec2(-texel.x, -texel.y), coord.z));
  lit += texture(u_shadow_map, vec3(coord.xy + vec2(texel.x, -texel.y), coord.z));
  lit += texture(u_shadow_map, vec3(coord.xy + vec2(-texel.x, texel.y), coord.z));
  lit += texture(u_shadow_map, vec3(coord.xy + vec2(texel.x, texel.y), coord.z));
  return lit * 0.25;
}
#endif

// What the lighting needs of the surface alone, worked out once per pixel rather than per light.
struct SurfaceLighting {
  vec3 n, v, f0;
  vec3 diffuse;  // albedo share that scatters, over pi
  float a2, k, view_term;
};

SurfaceLighting surface_lighting(vec3 n, vec3 v, vec3 albedo, float metallic, float roughness) {
  SurfaceLighting s;
  s.n = n;
  s.v = v;
  s.f0 = mix(vec3(0.04), albedo, metallic);
  s.diffuse = (1.0 - metallic) * albedo / 3.14159;
  float a = max(roughness * roughness, 0.02);
  s.a2 = a * a;
  s.k = (roughness + 1.0) * (roughness + 1.0) / 8.0;
  s.view_term = (max(dot(n, v), 0.001) * (1.0 - s.k) + s.k) * 4.0;
  return s;
}

// No early return for light from behind: software GL runs masked-off code anyway, and n_dot_l
// of 0 already makes the sum 0.
vec3 light_contribution(SurfaceLighting s, vec3 l, vec3 radiance) {
  float n_dot_l = max(dot(s.n, l), 0.0);
  vec3 h = normalize(l + s.v);
  float n_dot_h = max(dot(s.n, h), 0.0);
  float denominator = n_dot_h * n_dot_h * (s.a2 - 1.0) + 1.0;
  float grazing = 1.0 - max(dot(h, s.v), 0.0);
  float grazing2 = grazing * grazing;
  vec3 fresnel = s.f0 + (1.0 - s.f0) * (grazing2 * grazing2 * grazing);
  // The distribution times the visibility term, in one division.
  float visibility_denominator = (n_dot_l * (1.0 - s.k) + s.k) * s.view_term;
  vec3 specular = fresnel * (s.a2 / (3.14159 * denominator * denominator * visibility_denominator));
  vec3 diffuse = (1.0 - fresnel) * s.diffuse;
  return (diffuse + specular) * radiance * n_dot_l;
}

void main() {
  VERTEX = v_view_position;
  WORLD_POSITION = v_world_position;
  NORMAL = normalize(v_normal) * (gl_FrontFacing ? 1.0 : -1.0);
  VIEW = normalize(-v_view_position);
  UV = v_uv;
  COLOR = v_color;
  INSTANCE_CUSTOM = v_custom;
  VIEW_MATRIX = u_view;
  INV_VIEW_MATRIX = u_inv_view;
  PROJECTION_MATRIX = u_projection;
  MODEL_MATRIX = mat4(1.0);  // per instance only in the vertex stage
  CAMERA_POSITION_WORLD = u_inv_view[3].xyz;
  TIME = u_time;
  VIEWPORT_SIZE = u_viewport_size;
  FRAGCOORD = gl_FragCoord;
  SCREEN_UV = gl_FragCoord.xy / u_viewport_size;
  ALBEDO = vec3(1.0);
  ALPHA = 1.0;
  EMISSION = vec3(0.0);
  METALLIC = 0.0;
  ROUGHNESS = 1.0;
#ifdef USER_FRAGMENT
  fragment();
#endif
#ifdef DEPTH_ONLY
  frag_color = vec4(0.0);
#else
#ifdef UNSHADED
  vec3 color = ALBEDO + EMISSION;
#else
  vec3 n = normalize(NORMAL);
  float metallic = clamp(METALLIC, 0.0, 1.0);
  float roughness = clamp(ROUGHNESS, 0.04, 1.0);
  vec3 color = u_ambient * ALBEDO * (1.0 - 0.5 * metallic) + EMISSION;
  SurfaceLighting surface = surface_lighting(n, VIEW, ALBEDO, metallic, roughness);
  // Looked up once, outside the loop: software GL runs both sides of a branch, so a lookup
  // inside it would be paid for every directional light.
  float shadow = 1.0;
#ifdef RECEIVES_SHADOW
  shadow = shadow_factor(v_view_position, n);
#endif
  for (int i = 0; i < u_directional_count; ++i) {
    vec3 radiance = u_directional_color[i];
    if (i == u_shadow_light) radiance *= shadow;
    color += light_contribution(surface, u_directional_direction[i], radiance);
  }
  for (int i = 0; i < u_omni_count; ++i) {
    vec3 to_light = u_omni_position_range[i].xyz - v_view_position;
    float distance_sq = dot(to_light, to_light);
    float inverse_distance = inversesqrt(max(distance_sq, 1e-8));
    float distance = distance_sq * inverse_distance;
    float range = u_omni_position_range[i].w;
    if (distance >= range) continue;
    float falloff = pow(1.0 - distance / range, u_omni_color_attenuation[i].w);
    vec3 radiance = u_omni_color_attenuation[i].rgb * falloff;
    color += light_contribution(surface, to_light * inverse_distance, radiance);
  }
#endif
  vec3 glaze = u_glaze;
  if (u_fog.a > 0.0) {
    float visibility = exp(-u_fog.a * length(v_view_position));
    // Additive light fades out with distance instead of turning the colour of the fog.
    color = u_additive == 1 ? color * visibility : mix(u_fog.rgb, color, visibility);
    glaze *= visibility;
  }
  color += glaze;
  frag_color = vec4(color, clamp(ALPHA, 0.0, 1.0));
#endif
}
