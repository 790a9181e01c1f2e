// Names shared by both stages, so a material's vertex() and fragment() compile in either.
vec3 VERTEX;
vec3 NORMAL;
vec2 UV;
vec4 COLOR;
vec4 INSTANCE_CUSTOM;
mat4 MODEL_MATRIX;
mat4 MODELVIEW_MATRIX;
mat4 VIEW_MATRIX;
mat4 INV_VIEW_MATRIX;
mat4 PROJECTION_MATRIX;
vec3 CAMERA_POSITION_WORLD;
float TIME;
vec2 VIEWPORT_SIZE;
vec3 WORLD_POSITION;
vec3 VIEW;
vec4 FRAGCOORD;
vec2 SCREEN_UV;
vec3 ALBEDO;
float ALPHA;
vec3 EMISSION;
float METALLIC;
float ROUGHNESS;
uniform sampler2D SCREEN_TEXTURE;  // the picture behind blended materials (refraction)

// Particles carry (roll, life fraction, seed, slot fraction) as their instance custom data.
#define PARTICLE_LIFE INSTANCE_CUSTOM.y
#define PARTICLE_SEED INSTANCE_CUSTOM.z

vec3 srgb_to_linear(vec3 c) { return pow(max(c, vec3(0.0)), vec3(2.2)); }
