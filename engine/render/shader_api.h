// engine/render: what a custom shader (a Shader, see engine/mesh/material.h) can use.
//
// A shader is GLSL 3.30 with up to two functions, `void vertex()` and `void fragment()`, its own
// `uniform` parameters (with initialisers as defaults; unset samplers read white) and `varying`
// variables passed from vertex() to fragment(). An optional `render_mode` line picks the draw
// state (unshaded, blend_mix, blend_add, cull_disabled, cull_front, depth_draw_never,
// depth_test_disabled, billboard: face the camera keeping the node's scale, billboard_particles:
// particles face the camera keeping their roll).
//
// vertex() may change, in the mesh's local frame:
//   VERTEX, NORMAL, UV, COLOR (vertex colour times instance colour), MODELVIEW_MATRIX
// and read INSTANCE_CUSTOM, MODEL_MATRIX, VIEW_MATRIX, INV_VIEW_MATRIX, PROJECTION_MATRIX,
// CAMERA_POSITION_WORLD, TIME, VIEWPORT_SIZE.
//
// fragment() writes ALBEDO, ALPHA, EMISSION, METALLIC, ROUGHNESS (linear, HDR: values above 1
// glow) and reads UV, COLOR, NORMAL and VERTEX (view space), VIEW (towards the camera),
// WORLD_POSITION, INSTANCE_CUSTOM, FRAGCOORD, SCREEN_UV, TIME, the matrices above except
// MODEL_MATRIX, and SCREEN_TEXTURE: a copy of the picture drawn so far (opaque geometry), for
// refraction; a shader that names it is drawn after that copy is taken.
//
// Particles pass INSTANCE_CUSTOM = (roll in radians, life fraction, seed in [0, 1), slot
// fraction); PARTICLE_LIFE and PARTICLE_SEED name the middle two. Multi-instance meshes pass their
// four custom floats.
//
// Helper: srgb_to_linear(vec3).
#pragma once
