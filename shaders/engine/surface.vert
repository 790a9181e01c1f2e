// Vertex stage of every 3D surface. The material's own code (standard.glsl or a custom shader)
// is inserted below, where the template names it; see engine/render/shader_api.h for the names it may use.
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in mat4 a_model;  // locations 4 to 7; constant for single meshes
layout(location = 8) in vec4 a_instance_color;
layout(location = 9) in vec4 a_instance_custom;

uniform mat4 u_node;  // the multi-instance node's transform; identity otherwise
uniform mat4 u_view;
uniform mat4 u_view_node;  // u_view * u_node, made once per draw rather than per vertex
uniform mat4 u_inv_view;
uniform mat4 u_projection;
uniform float u_time;
uniform vec2 u_viewport_size;
uniform int u_billboard;  // 1: face the camera keeping the node's scale

out vec3 v_view_position;
out vec3 v_world_position;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_custom;

#include "common.glsl"

USER_CODE

void main() {
  VERTEX = a_position;
  NORMAL = a_normal;
  UV = a_uv;
  COLOR = a_color * a_instance_color;
  INSTANCE_CUSTOM = a_instance_custom;
  MODEL_MATRIX = u_node * a_model;
  VIEW_MATRIX = u_view;
  INV_VIEW_MATRIX = u_inv_view;
  PROJECTION_MATRIX = u_projection;
  CAMERA_POSITION_WORLD = u_inv_view[3].xyz;
  TIME = u_time;
  VIEWPORT_SIZE = u_viewport_size;
  MODELVIEW_MATRIX = u_view_node * a_model;
  if (u_billboard == 1) {
    // The view turns and moves without scaling, so the node's scale is the model-view's.
    vec3 size =
        vec3(length(MODELVIEW_MATRIX[0].xyz), length(MODELVIEW_MATRIX[1].xyz), length(MODELVIEW_MATRIX[2].xyz));
    MODELVIEW_MATRIX = mat4(vec4(size.x, 0.0, 0.0, 0.0), vec4(0.0, size.y, 0.0, 0.0), vec4(0.0, 0.0, size.z, 0.0),
                            MODELVIEW_MATRIX[3]);
  }
#ifdef USER_VERTEX
  vertex();
#endif
  vec4 view_position = MODELVIEW_MATRIX * vec4(VERTEX, 1.0);
  v_view_position = view_position.xyz;
  v_world_position = (u_inv_view * view_position).xyz;
  v_normal = mat3(MODELVIEW_MATRIX) * NORMAL;
  v_uv = UV;
  v_color = COLOR;
  v_custom = INSTANCE_CUSTOM;
  gl_Position = u_projection * view_position;
}
