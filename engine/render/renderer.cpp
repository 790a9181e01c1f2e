/*
 * Draws a scene through one camera into an HDR target and from there onto the window. draw()
 * flattens the node tree into a list, renders the shadow map, draws opaque, blended and additive
 * batches, then runs glow and tone mapping; prepare() builds programs and uploads ahead of that.
 * To skip repeated GL calls, Impl remembers what each program and the context were last given.
 * Those memories hold only if frame_serial rises whenever the view changes and forget_gl_state()
 * follows GL work done outside draw_batch(). The GL context must be current from construction to
 * destruction.
 */
#include "engine/render/renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/draw_batches.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_targets.h"
#include "engine/render/gpu_meshes.h"
#include "engine/render/surface_programs.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// Directional lights past the fourth in the list neither light the scene nor cast shadows.
constexpr int MAX_DIRECTIONAL = 4;

// What one pass sees. draw_shadows() copies the camera's and puts the light's matrices in the
// copy. The list is borrowed and must outlive the view.
struct FrameView {
  glm::mat4 view, inv_view, projection;
  glm::vec2 viewport;
  glm::mat4 shadow_matrix{1.0f};        // view space to shadow texture space
  glm::mat4 world_to_shadow_map{1.0f};  // world space to shadow texture space
  // Index into list->directional_lights, or -1 when nothing casts; add_to_batches() then never
  // picks the shadowed programs.
  int shadow_light = -1;
  const DrawList* list = nullptr;
  // Parallel to list->omni_lights, since the indices in a LightSet pick from both.
  std::vector<glm::vec3> omni_view_positions;
};

unsigned make_white_texture() {
  static const std::vector<uint8_t> white = {255, 255, 255, 255};
  unsigned id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
  // The default minifying filter expects mipmaps; with this single level the texture would count
  // as incomplete and not read as white.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  return id;
}

// The fixed-function state a surface draws with.
struct GlState {
  // The constructor relies on this order of members: cull_face is worked out from cull, and
  // blend_destination from blend.
  bool cull = false;
  GLenum cull_face = GL_BACK;
  bool depth_test = true;
  bool depth_write = true;
  bool blend = false;
  GLenum blend_destination = GL_ONE_MINUS_SRC_ALPHA;

  // `closed`: the surface encloses a volume. In depth-only passes thin and open meshes cast from
  // either side; a closed one's back faces are never nearest, so they are skipped.
  GlState(const DrawState& state, bool depth_only, bool closed)
      : cull(depth_only ? closed : state.cull != CullMode::Disabled),
        cull_face(cull && !depth_only && state.cull == CullMode::Front ? GL_FRONT : GL_BACK),
        depth_test(state.depth_test),
        depth_write(state.depth_write || depth_only),
        blend(state.blended && !depth_only),
        blend_destination(blend && state.blend == BlendMode::Add ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA) {}
  // States that draw alike compare equal, because the face and the blend factor fall back to one
  // fixed value when culling or blending is off. An additive material in a depth-only pass, for
  // example, gets blend false and GL_ONE_MINUS_SRC_ALPHA, just like an opaque one.
  bool operator==(const GlState&) const = default;

  void apply() const {
    if (cull) {
      glEnable(GL_CULL_FACE);
      glCullFace(cull_face);
    } else {
      glDisable(GL_CULL_FACE);
    }
    if (depth_test)
      glEnable(GL_DEPTH_TEST);
    else
      glDisable(GL_DEPTH_TEST);
    // With the depth test disabled GL writes no depth, whatever this mask says.
    glDepthMask(depth_write ? GL_TRUE : GL_FALSE);
    if (blend) {
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, blend_destination);
    } else {
      glDisable(GL_BLEND);
    }
  }
};

// Plain state for the 2D canvas that draws on top.
void leave_plain_state() {
  glBindVertexArray(0);
  glUseProgram(0);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
}

// A light-space box around the part of the view that shadows cover, snapped to whole texels so
// shadows do not shimmer as the camera moves.
glm::mat4 shadow_view_projection(const CameraNode& camera, float aspect, glm::vec3 light_direction, float distance,
                                 int map_size) {
  // The box covers the view only up to the shadow distance, so the map's texels are not spread
  // over the whole way to the far plane.
  const float far_plane = std::min(camera.far_plane, distance);
  const glm::mat4 slice = glm::perspective(glm::radians(camera.fov_degrees), aspect, camera.near_plane, far_plane);
  const glm::mat4 to_world = glm::inverse(slice * camera.view_matrix());
  glm::vec3 corners[8];
  glm::vec3 center(0.0f);
  // Bits 0, 1 and 2 of i choose the side in x, y and z of the clip cube, so corner 5 is (1, -1,
  // 1). Dividing by w undoes the perspective.
  for (int i = 0; i < 8; ++i) {
    const glm::vec4 p = to_world * glm::vec4(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1, 1);
    corners[i] = glm::vec3(p) / p.w;
    center += corners[i] / 8.0f;
  }
  // A sphere around the corners keeps its size whichever way the camera turns, while a box fitted
  // to them would grow and shrink. Rounding up to a whole unit hides small float differences from
  // frame to frame.
  float radius = 0.0f;
  for (const auto& corner : corners) radius = std::max(radius, glm::length(corner - center));
  radius = std::ceil(radius);
  // lookAt breaks down when up is parallel to the view direction, so a unit light direction within
  // about 18 degrees of vertical uses the x axis instead.
  const glm::vec3 up = std::abs(light_direction.y) > 0.95f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
  const float pull_back = radius + 250.0f;  // casters outside the view still throw shadows into it
  glm::mat4 light_view = glm::lookAt(center - light_direction * pull_back, center, up);
  const float texel = 2.0f * radius / float(map_size);
  glm::vec4 origin = light_view * glm::vec4(center, 1.0f);
  const glm::vec2 snapped = glm::floor(glm::vec2(origin) / texel) * texel;
  light_view = glm::translate(glm::mat4(1.0f), glm::vec3(snapped - glm::vec2(origin), 0.0f)) * light_view;
  // The depth range runs past the far side of the sphere. With radius 40 the eye sits 290 from the
  // centre, the sphere spans depths 250 to 330 and the box ends at 370.
  const glm::mat4 projection = glm::ortho(-radius, radius, -radius, radius, 0.1f, pull_back + radius * 2.0f);
  return projection * light_view;
}

// Whether any point of an item's bounds can land inside the shadow map, as the surface shader
// tests it: x and y inside (0, 1), depth short of 1. The map's projection is orthographic, so a
// sphere maps to a box of the sphere's radius times each row's length. Particles and billboards
// turn and grow past their bounds, so they always look the map up.
bool reaches_shadow_map(const DrawItem& item, const glm::mat4& world_to_shadow_map) {
  if (!item.bounded || item.source == DrawSource::Particles || item.state.billboard != BillboardMode::Disabled)
    return true;
  constexpr float NORMAL_OFFSET = 0.05f;  // the shader looks up slightly off the surface
  const glm::vec3 center = glm::vec3(world_to_shadow_map * glm::vec4(item.center, 1.0f));
  // Transposed so that linear[0] is the matrix's first row, whose length is how far a unit sphere
  // reaches along the map's x. With a row length of 1/80, an item of radius 3.95 gets 4 with the
  // offset and an extent of 0.05.
  const glm::mat3 linear = glm::transpose(glm::mat3(world_to_shadow_map));
  const float radius = item.radius + NORMAL_OFFSET;
  const glm::vec3 extent(radius * glm::length(linear[0]), radius * glm::length(linear[1]),
                         radius * glm::length(linear[2]));
  // The sphere's box may touch the map where the sphere does not. That only picks the shadowed
  // program needlessly, whereas a wrong false would lose a shadow.
  return center.x + extent.x > 0.0f && center.x - extent.x < 1.0f && center.y + extent.y > 0.0f &&
         center.y - extent.y < 1.0f && center.z - extent.z < 1.0f;
}

// Calls `use(sampler name, texture)` for each texture a material samples.
template <class Use>
void each_texture(const Material& material, Use use) {
  // Empty texture slots are skipped, so the callback can take a reference. For a ShaderMaterial,
  // get_if returns null for parameters that hold something other than a texture.
  if (const auto* standard = dynamic_cast<const StandardMaterial*>(&material)) {
    if (standard->albedo_texture) use("albedo_texture", *standard->albedo_texture);
    if (standard->metallic_texture) use("metallic_texture", *standard->metallic_texture);
    if (standard->roughness_texture) use("roughness_texture", *standard->roughness_texture);
  } else if (const auto* custom = dynamic_cast<const ShaderMaterial*>(&material)) {
    for (const auto& [name, value] : custom->params())
      if (const auto* texture = std::get_if<std::shared_ptr<Texture>>(&value); texture && *texture)
        use(name, **texture);
  }
}

// The texture a material gives one sampler of its program, or none (the sampler reads white).
const Texture* texture_for(const Material& material, const std::string& sampler) {
  // Anything that is not Standard is cast to ShaderMaterial unchecked, here and in
  // set_material_uniforms(), so a further kind of material needs a branch in both.
  if (material.kind() == MaterialKind::Standard) {
    const auto& standard = static_cast<const StandardMaterial&>(material);
    if (sampler == "albedo_texture") return standard.albedo_texture.get();
    if (sampler == "metallic_texture") return standard.metallic_texture.get();
    if (sampler == "roughness_texture") return standard.roughness_texture.get();
    return nullptr;
  }
  const auto& params = static_cast<const ShaderMaterial&>(material).params();
  const auto found = params.find(sampler);
  if (found == params.end()) return nullptr;
  // A parameter of another type under the sampler's name ends as null, the same as a missing
  // parameter or an empty texture pointer.
  const auto* texture = std::get_if<std::shared_ptr<Texture>>(&found->second);
  return texture ? texture->get() : nullptr;
}

// Where a surface program takes what the renderer sets on every draw, looked up once.
struct SurfaceUniforms {
  // A uniform the program lacks is -1, which set_at ignores, so one struct serves depth-only and
  // colour programs alike. The locations are valid only for the program they were read from.
  int view, inv_view, projection, time, viewport_size, ambient, directional_count, directional_direction,
      directional_color, shadow_light, shadow_matrix, fog, node, view_node, billboard, additive, glaze, omni_count,
      omni_position_range, omni_color_attenuation, albedo_color, use_vertex_color, metallic, roughness, emission,
      alpha_scissor;

  explicit SurfaceUniforms(const GlProgram& p)
      : view(p.location("u_view")),
        inv_view(p.location("u_inv_view")),
        projection(p.location("u_projection")),
        time(p.location("u_time")),
        viewport_size(p.location("u_viewport_size")),
        ambient(p.location("u_ambient")),
        directional_count(p.location("u_directional_count")),
        directional_direction(p.location("u_directional_direction")),
        directional_color(p.location("u_directional_color")),
        shadow_light(p.location("u_shadow_light")),
        shadow_matrix(p.location("u_shadow_matrix")),
        fog(p.location("u_fog")),
        node(p.location("u_node")),
        view_node(p.location("u_view_node")),
        billboard(p.location("u_billboard")),
        additive(p.location("u_additive")),
        glaze(p.location("u_glaze")),
        omni_count(p.location("u_omni_count")),
        omni_position_range(p.location("u_omni_position_range")),
        omni_color_attenuation(p.location("u_omni_color_attenuation")),
        albedo_color(p.location("albedo_color")),
        use_vertex_color(p.location("use_vertex_color")),
        metallic(p.location("metallic")),
        roughness(p.location("roughness")),
        emission(p.location("emission")),
        alpha_scissor(p.location("alpha_scissor")) {}
};

// What a surface program was last given, so a draw sets only what changed. Frame values hold for
// one frame serial; the rest is compared.
struct ProgramState {
  explicit ProgramState(const GlProgram& program) : at(program) {}
  SurfaceUniforms at;
  // Serials start at 0 and draw() raises frame_serial before the first batch, so a new state never
  // passes for one already set.
  uint64_t frame_serial = 0;     // frame uniforms set for it
  uint64_t material_serial = 0;  // `material`'s values set in that serial
  // Only its address is compared. The serial next to it is needed as well, because between frames
  // a material can be edited or another one can land at the same address.
  const Material* material = nullptr;
  uint64_t lights_serial = 0;  // `lights` set in that serial
  LightSet lights;
  // Draws use 0 or 1, so -1 forces the first draw to set both.
  int billboard = -1, additive = -1;
  glm::vec3 glaze{-1.0f};
  uint64_t node_serial = 0;  // `node` and its view set in that serial
  glm::mat4 node{1.0f};
};

// The HDR picture the post-process reads: the drawn target itself, multisampled or not, or its
// resolved copy when it is multisampled and not read 1:1.
struct Picture {
  // Borrowed from the targets and not freed here. The framebuffer is read only by the blit in
  // tone_map(), so draw_glow() leaves it 0 for its levels.
  unsigned framebuffer = 0, texture = 0;
  int width = 0, height = 0;
  int samples = 0;  // > 0: a GL_TEXTURE_2D_MULTISAMPLE, read sample by sample
};

// Leaves the sampler's unit active, so callers go back to unit 0 when they are done. The target
// must match the texture's kind, as GL rejects binding a multisampled texture to GL_TEXTURE_2D.
void bind_picture(const GlProgram& program, const char* sampler, const Picture& picture) {
  glActiveTexture(GLenum(GL_TEXTURE0 + program.sampler_unit(sampler)));
  glBindTexture(picture.samples > 0 ? GL_TEXTURE_2D_MULTISAMPLE : GL_TEXTURE_2D, picture.texture);
}

}  // namespace

struct Renderer::Impl {
  RenderSettings settings;
  SurfacePrograms programs;
  GpuMeshes meshes;
  FrameTargets targets;
  RenderStats stats;
  bool ok = false;
  double time = 0.0;
  unsigned white_texture = 0;
  // Bound for the fullscreen triangles, which read no vertex buffers; a core profile still refuses
  // to draw without a vertex array.
  unsigned empty_vao = 0;
  // Stands for one set of frame uniforms rather than one frame: draw() raises it once, and a
  // shadow pass twice more.
  uint64_t frame_serial = 0;
  // Keyed by address, so an entry is right only as long as the program lives and stays where it
  // is.
  std::unordered_map<const GlProgram*, ProgramState> program_states;
  std::function<void(RenderPass)> pass_observer;

  DrawBatches batches;  // this frame's, kept to reuse the storage
  // Read only by batches of more than one mesh. It keeps its old value when a pass has no such
  // instances to upload.
  unsigned batch_buffer = 0;
  // GL state as the last draw left it; unknown after anything else drew.
  const GlProgram* current_program = nullptr;
  // An empty optional differs from every GlState, so the next draw applies its state in full.
  std::optional<GlState> current_state;
  unsigned current_vao = 0;

  void begin_pass(RenderPass pass) const {
    if (pass_observer) pass_observer(pass);
  }

  // Call after anything but draw_batch() has bound a program or vertex array or changed fixed
  // state, mesh uploads included. Otherwise draw_batch() would skip a call that GL in fact needs.
  void forget_gl_state() {
    current_program = nullptr;
    current_state.reset();
    current_vao = 0;
  }
  ProgramState& use(const GlProgram& program);
  void set_frame_uniforms(const GlProgram& program, ProgramState& state, const FrameView& frame, bool depth_only);
  void set_material_uniforms(const GlProgram& program, ProgramState& state, const Material& material);
  void set_lights(const GlProgram& program, ProgramState& state, const LightSet& lights, const FrameView& frame);
  void add_to_batches(const std::vector<const DrawItem*>& items, const FrameView& frame, SurfacePass pass);
  void upload_batches();
  void draw_batch(const Batch& batch, const FrameView& frame);
  void draw_batches(size_t from, size_t to, const FrameView& frame);
  void scene_size(int width, int height, int& scene_width, int& scene_height) const;
  void draw_shadows(const DrawList& list, const CameraNode& camera, float aspect, FrameView& frame);
  Picture resolve_picture(int width, int height);
  void draw_glow(const Environment& environment, const Picture& picture);
  void tone_map(const Environment& environment, const Picture& picture, int width, int height);
};

// When the programs fail to load, ok stays false but the texture and vertex array are made all the
// same, so the destructor needs no cases.
Renderer::Renderer(RenderSettings settings) : impl_(std::make_unique<Impl>()) {
  impl_->settings = settings;
  impl_->ok = impl_->programs.load();
  impl_->white_texture = make_white_texture();
  glGenVertexArrays(1, &impl_->empty_vao);
}

// The context must outlast this body, because the members of Impl free their own GL objects after
// it.
Renderer::~Renderer() {
  glDeleteTextures(1, &impl_->white_texture);
  glDeleteVertexArrays(1, &impl_->empty_vao);
}

bool Renderer::ok() const { return impl_->ok; }
const RenderSettings& Renderer::settings() const { return impl_->settings; }
// Takes effect at the next draw() or prepare(), both of which size the targets from the settings
// each time.
void Renderer::set_settings(const RenderSettings& settings) { impl_->settings = settings; }
// Summed as a double and narrowed to float only when sent as u_time, so small steps are not lost
// in a long run.
void Renderer::advance(double frame_delta) { impl_->time += frame_delta; }

// Asks for every program draw() could choose for this material. With shadows on that means both
// colour variants, since reaches_shadow_map() decides between them item by item, plus a depth
// program.
bool Renderer::prepare(const Material& material) {
  if (!impl_->ok) return false;
  const bool shadows = impl_->settings.shadows;
  const bool color = impl_->programs.program_for(material, SurfacePass::Color) != nullptr &&
                     (!shadows || impl_->programs.program_for(material, SurfacePass::ShadowedColor) != nullptr);
  // Blended items cast no shadow, so a missing depth program is no failure for them.
  const bool depth = !shadows || material.draw_state().blended ||
                     impl_->programs.program_for(material, SurfacePass::DepthOnly) != nullptr;
  // Called for the side effect: the first gl_id() uploads the texture, which would otherwise
  // happen in the middle of a draw.
  each_texture(material, [](const std::string&, const Texture& texture) { texture.gl_id(); });
  return color && depth;
}

// The scale is held between 0.1 and 1, so the scene is never drawn larger than the window. A
// 1280x720 window at 0.5 gives 640x360, and a 0x0 window still gives 1x1.
void Renderer::Impl::scene_size(int width, int height, int& scene_width, int& scene_height) const {
  const float scale = std::clamp(settings.resolution_scale, 0.1f, 1.0f);
  scene_width = std::max(1, int(std::lround(float(std::max(1, width)) * scale)));
  scene_height = std::max(1, int(std::lround(float(std::max(1, height)) * scale)));
}

// Walks the tree the way a draw would need it, uploading meshes and instances and building
// programs, then runs the post-process once. It carries on after a failure, so one broken material
// does not leave the rest unprepared.
bool Renderer::prepare(const Node& root, int width, int height) {
  if (!impl_->ok) return false;
  Impl& r = *impl_;
  int scene_width = 0, scene_height = 0;
  r.scene_size(width, height, scene_width, scene_height);
  r.targets.ensure(scene_width, scene_height, r.settings.msaa_samples);
  r.targets.ensure_shadow_map(r.settings.shadows ? r.settings.shadow_map_size : 16);
  // The post-process functions report no result, so their shader failures are noticed by the error
  // list growing.
  const size_t errors_before = r.programs.errors().size();
  bool built = true;
  // Material ids already handled; a material shared by many surfaces is prepared once.
  std::unordered_set<uint64_t> prepared;
  const auto material = [&](const std::shared_ptr<Material>& used) {
    // prepare() stands before `built` so that it still runs after an earlier failure.
    if (used && prepared.insert(used->id()).second) built = prepare(*used) && built;
  };
  // Surfaces without a material draw with the standard one, lit; effects spawned later often
  // use it unshaded.
  StandardMaterial lit, unshaded;
  unshaded.shading = Shading::Unshaded;
  built = prepare(lit) && prepare(unshaded) && built;
  // A lambda cannot name itself, so it is handed itself as an argument in order to recurse.
  const auto visit = [&](const auto& self, const Node& node) -> void {
    if (const auto* instance = node.as<MeshInstanceNode>(); instance && instance->mesh) {
      r.meshes.surfaces(instance->mesh);
      for (size_t surface = 0; surface < instance->surface_count(); ++surface)
        material(instance->active_material(surface));
      material(instance->overlay);
    } else if (const auto* multimesh = node.as<MultiMeshNode>(); multimesh && multimesh->mesh) {
      r.meshes.surfaces(multimesh->mesh);
      r.meshes.instances(*multimesh);
      for (size_t surface = 0; surface < multimesh->mesh->surface_count(); ++surface)
        material(multimesh->material_override ? multimesh->material_override
                                              : multimesh->mesh->surface_material(surface));
    } else if (const auto* emitter = node.as<ParticleEmitterNode>()) {
      const auto& mesh = emitter->settings.mesh;
      if (mesh) r.meshes.surfaces(mesh);
      // The emitter's own material wins, then the mesh's first surface; with neither, the null
      // pointer is skipped by material().
      material(emitter->settings.material          ? emitter->settings.material
               : mesh && mesh->surface_count() > 0 ? mesh->surface_material(0)
                                                   : nullptr);
    }
    for (const auto& child : node.children()) self(self, *child);
  };
  visit(visit, root);

  // The copies and the post-process, into a single pixel.
  glEnable(GL_SCISSOR_TEST);
  // The scissor limits clears, blits and triangles alike, so the real calls run with almost no
  // pixel work. It must be switched off again below, or the next frame would be cut to one pixel.
  glScissor(0, 0, 1, 1);
  r.targets.resolve_into(r.targets.screen_copy());
  const Picture picture = r.resolve_picture(width, height);
  Environment environment;
  // Forced on so that the bloom programs are built even if the scene has glow switched off for
  // now.
  environment.glow_enabled = true;
  r.draw_glow(environment, picture);
  r.tone_map(environment, picture, width, height);
  glDisable(GL_SCISSOR_TEST);
  leave_plain_state();
  return built && r.programs.errors().size() == errors_before;
}

void Renderer::set_pass_observer(std::function<void(RenderPass)> observer) {
  impl_->pass_observer = std::move(observer);
}
const RenderStats& Renderer::stats() const { return impl_->stats; }
const std::vector<std::string>& Renderer::shader_errors() const { return impl_->programs.errors(); }

// Binds the program if needed and finds its remembered values, looking up the uniform locations on
// first use. The reference survives later insertions, because unordered_map does not move its
// elements.
ProgramState& Renderer::Impl::use(const GlProgram& program) {
  if (current_program != &program) {
    program.use();
    current_program = &program;
  }
  auto found = program_states.find(&program);
  if (found == program_states.end()) found = program_states.emplace(&program, ProgramState(program)).first;
  return found->second;
}

void Renderer::Impl::set_frame_uniforms(const GlProgram& program, ProgramState& state, const FrameView& frame,
                                        bool depth_only) {
  // One set per program and serial. As the serial rises again after the shadow pass, a program
  // used there would still get the camera's values afterwards.
  if (state.frame_serial == frame_serial) return;
  state.frame_serial = frame_serial;
  const SurfaceUniforms& at = state.at;
  program.set_at(at.view, frame.view);
  program.set_at(at.inv_view, frame.inv_view);
  program.set_at(at.projection, frame.projection);
  program.set_at(at.time, float(time));
  program.set_at(at.viewport_size, frame.viewport);
  if (depth_only) return;
  const DrawList& list = *frame.list;
  const Environment& environment = list.environment;
  program.set_at(at.ambient, srgb_to_linear(environment.ambient_color) * environment.ambient_energy);
  glm::vec3 directions[MAX_DIRECTIONAL], colors[MAX_DIRECTIONAL];
  const int count = std::min<int>(MAX_DIRECTIONAL, int(list.directional_lights.size()));
  for (int i = 0; i < count; ++i) {
    // Negated to point from the surface to the light, and turned into view space. The mat3 drops
    // the camera's translation, which must not affect a direction.
    directions[i] = glm::normalize(glm::mat3(frame.view) * -list.directional_lights[size_t(i)].direction);
    colors[i] = list.directional_lights[size_t(i)].color;
  }
  program.set_at(at.directional_count, count);
  // Only the first `count` entries of the arrays were filled, so count is also the length passed.
  program.set_array_at(at.directional_direction, directions, count);
  program.set_array_at(at.directional_color, colors, count);
  program.set_at(at.shadow_light, frame.shadow_light);
  program.set_at(at.shadow_matrix, frame.shadow_matrix);
  program.set_at(at.fog, environment.fog_enabled
                             ? glm::vec4(srgb_to_linear(environment.fog_color), environment.fog_density)
                             : glm::vec4(0.0f));
}

void Renderer::Impl::set_material_uniforms(const GlProgram& program, ProgramState& state, const Material& material) {
  // Textures are bound to units the whole context shares, so they are bound on every draw; the
  // driver skips a binding that does not change.
  for (const auto& sampler : program.samplers()) {
    // The unit first: a texture's first upload binds it to the active unit.
    glActiveTexture(GLenum(GL_TEXTURE0 + sampler.unit));
    unsigned id = white_texture;
    if (sampler.name == "SCREEN_TEXTURE")
      id = targets.screen_copy().texture;
    else if (sampler.name == "u_shadow_map")
      id = targets.shadow_texture();
    else if (const Texture* texture = texture_for(material, sampler.name))
      id = texture->gl_id();
    glBindTexture(GL_TEXTURE_2D, id);
  }
  glActiveTexture(GL_TEXTURE0);
  // Materials do not change while a frame draws: the values one set stand until another is set.
  if (state.material == &material && state.material_serial == frame_serial) return;
  state.material = &material;
  state.material_serial = frame_serial;
  const SurfaceUniforms& at = state.at;
  if (material.kind() == MaterialKind::Standard) {
    const auto& standard = static_cast<const StandardMaterial&>(material);
    const glm::vec4 albedo = standard.albedo_color;
    // Only the colour goes from sRGB to linear; alpha is coverage and is already linear.
    program.set_at(at.albedo_color, glm::vec4(srgb_to_linear(glm::vec3(albedo)), albedo.a));
    program.set_at(at.use_vertex_color, standard.vertex_color_as_albedo ? 1 : 0);
    program.set_at(at.metallic, standard.metallic);
    program.set_at(at.roughness, standard.roughness);
    // Sent as black even when emission is off, since the program still holds the value of the
    // material drawn before. The same goes for the alpha threshold of 0 below.
    program.set_at(at.emission, standard.emission_enabled ? srgb_to_linear(standard.emission) * standard.emission_energy
                                                          : glm::vec3(0.0f));
    program.set_at(at.alpha_scissor,
                   standard.transparency == Transparency::AlphaScissor ? standard.alpha_scissor_threshold : 0.0f);
    return;
  }
  for (const auto& [name, value] : static_cast<const ShaderMaterial&>(material).params()) {
    if (std::holds_alternative<std::shared_ptr<Texture>>(value)) continue;
    // Parameter names are the material's own, so they are looked up by name here instead of in
    // SurfaceUniforms. Names the shader does not use are passed over.
    const int location = program.location(name);
    if (location < 0) continue;
    std::visit(
        [&](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          // std::visit compiles this lambda for every type the variant can hold. The test keeps
          // the texture case from needing a set_at overload, though textures were skipped above.
          if constexpr (!std::is_same_v<V, std::shared_ptr<Texture>>) program.set_at(location, v);
        },
        value);
  }
}

void Renderer::Impl::set_lights(const GlProgram& program, ProgramState& state, const LightSet& lights,
                                const FrameView& frame) {
  // Items in a row with the same lights send nothing. The serial is compared too, because the
  // positions are in view space and go stale when the camera moves.
  if (state.lights_serial == frame_serial && state.lights == lights) return;
  state.lights_serial = frame_serial;
  state.lights = lights;
  const auto& all = frame.list->omni_lights;
  // lights.count must not exceed MAX_OMNI_PER_ITEM, the size of both arrays.
  glm::vec4 position_range[MAX_OMNI_PER_ITEM], color_attenuation[MAX_OMNI_PER_ITEM];
  for (int i = 0; i < lights.count; ++i) {
    const size_t index = lights.index[size_t(i)];
    position_range[i] = glm::vec4(frame.omni_view_positions[index], all[index].range);
    color_attenuation[i] = glm::vec4(all[index].color, all[index].attenuation);
  }
  program.set_at(state.at.omni_count, lights.count);
  program.set_array_at(state.at.omni_position_range, position_range, lights.count);
  program.set_array_at(state.at.omni_color_attenuation, color_attenuation, lights.count);
}

// Adds one pass's items, in draw order, to the frame's batches, with what each draws with.
void Renderer::Impl::add_to_batches(const std::vector<const DrawItem*>& items, const FrameView& frame,
                                    SurfacePass pass) {
  batches.begin_pass(items.size());
  for (const DrawItem* item : items) {
    Batch batch;
    batch.first = item;
    batch.pass = pass;
    // Decided per item, so items that cannot land in the map skip its lookup. The depth pass never
    // gets here, as its pass is not Color.
    if (pass == SurfacePass::Color && frame.shadow_light >= 0 && reaches_shadow_map(*item, frame.world_to_shadow_map))
      batch.pass = SurfacePass::ShadowedColor;
    batch.program = programs.program_for(*item->material, batch.pass);
    // An item whose program did not build is left out, as is one whose surface is missing or has
    // no vertices.
    if (!batch.program) continue;
    const auto& surfaces = meshes.surfaces(item->mesh);
    if (item->surface >= surfaces.size() || surfaces[item->surface].count == 0) continue;
    // Points into the mesh cache, so the mesh must not be refreshed or collected before the batch
    // is drawn.
    batch.surface = &surfaces[item->surface];
    // Depth-only and unshaded items keep the default light set; draw_batch() sends none for them.
    if (pass != SurfacePass::DepthOnly && !item->state.unshaded)
      batch.lights = lights_reaching(frame.list->omni_lights, item->center, item->radius);
    batches.add(batch);
  }
}

// Uploads the instances of all passes at once, and each batch then reads from its own
// first_instance. It has to run after the last add_to_batches() and before the first draw, because
// stream() replaces the buffer's contents.
void Renderer::Impl::upload_batches() {
  const std::vector<float>& instances = batches.collect_instances();
  if (!instances.empty()) batch_buffer = meshes.stream(instances, GpuMeshes::Stream::Batches);
}

// Brings the program, fixed state, uniforms, textures and vertex array to what the batch needs,
// comparing most of them with the remembered values first. The batch's first item stands for all
// of it, so merged items must agree in everything set here.
void Renderer::Impl::draw_batch(const Batch& batch, const FrameView& frame) {
  const DrawItem& item = *batch.first;
  const GlProgram& program = *batch.program;
  const GpuSurface& surface = *batch.surface;
  const bool depth_only = batch.pass == SurfacePass::DepthOnly;
  ProgramState& state = use(program);
  set_frame_uniforms(program, state, frame, depth_only);
  // closed() is asked only in depth-only passes, the only place where GlState uses the answer,
  // because the first question for a surface has to examine its geometry.
  const GlState gl_state(item.state, depth_only, depth_only && meshes.closed(item.mesh, item.surface));
  if (current_state != gl_state) {
    gl_state.apply();
    current_state = gl_state;
  }
  set_material_uniforms(program, state, *item.material);
  // Particles are placed facing the camera on the CPU already.
  const int billboard = item.source != DrawSource::Particles && item.state.billboard != BillboardMode::Disabled;
  // The assignment inside the call stores the value and passes it on, so the memory and the
  // uniform cannot drift apart.
  if (state.billboard != billboard) program.set_at(state.at.billboard, state.billboard = billboard);
  if (!depth_only) {
    const int additive = item.state.blended && item.state.blend == BlendMode::Add;
    if (state.additive != additive) program.set_at(state.at.additive, state.additive = additive);
    if (state.glaze != item.glaze) program.set_at(state.at.glaze, state.glaze = item.glaze);
    if (!item.state.unshaded) set_lights(program, state, batch.lights, frame);
  }
  // Instances of a multi-instance node are placed in the node's frame.
  const glm::mat4 node = item.source == DrawSource::MultiMesh ? item.model : glm::mat4(1.0f);
  // The serial is compared as well, since view_node also depends on the view. Single meshes pass
  // the identity here and carry their matrix in the instance attributes, so a run of them leaves
  // both uniforms alone.
  if (state.node_serial != frame_serial || state.node != node) {
    program.set_at(state.at.node, node);
    program.set_at(state.at.view_node, frame.view * node);
    state.node = node;
    state.node_serial = frame_serial;
  }
  if (current_vao != surface.vao) {
    glBindVertexArray(surface.vao);
    current_vao = surface.vao;
  }
  bool streamed = true;
  switch (item.source) {
    case DrawSource::Mesh:
      // A run of meshes reads its part of the shared buffer: with first_instance 10 and count 3,
      // instances 10 to 12. A lone mesh needs no buffer, only constant attribute values.
      if (batch.count > 1) {
        GpuMeshes::bind_instances(batch_buffer, batch.first_instance);
      } else {
        GpuMeshes::set_constant_instance(item.model, glm::vec4(1.0f), glm::vec4(0.0f));
        streamed = false;
      }
      break;
    case DrawSource::MultiMesh: GpuMeshes::bind_instances(meshes.instances(*item.multimesh)); break;
    // All emitters share one stream buffer, so it is refilled here, right before the draw that
    // reads it.
    case DrawSource::Particles: GpuMeshes::bind_instances(meshes.stream(*item.particle_instances)); break;
  }
  // For meshes the batch counts its merged items; the other two sources bring their own number of
  // instances.
  const GLsizei instances = GLsizei(item.source == DrawSource::Mesh ? size_t(batch.count) : item.instance_count);
  if (surface.indexed)
    glDrawElementsInstanced(surface.mode, surface.count, GL_UNSIGNED_INT, nullptr, instances);
  else
    glDrawArraysInstanced(surface.mode, 0, surface.count, instances);
  ++stats.draw_calls;
  // Must happen while this vertex array is still bound, since the arrays being switched off belong
  // to it.
  if (streamed) GpuMeshes::unbind_instances();
}

void Renderer::Impl::draw_batches(size_t from, size_t to, const FrameView& frame) {
  for (size_t i = from; i < to; ++i) draw_batch(batches[i], frame);
}

void Renderer::Impl::draw_shadows(const DrawList& list, const CameraNode& camera, float aspect, FrameView& frame) {
  // With shadows off a 16-texel map is kept, so that the u_shadow_map sampler still has a texture
  // to bind.
  targets.ensure_shadow_map(settings.shadows ? settings.shadow_map_size : 16);
  if (!settings.shadows) return;
  // The index found here is also the light's place in the uniform arrays, hence the same limit as
  // in set_frame_uniforms().
  for (size_t i = 0; i < list.directional_lights.size() && int(i) < MAX_DIRECTIONAL; ++i) {
    if (!list.directional_lights[i].shadow) continue;
    const glm::mat4 light = shadow_view_projection(camera, aspect, list.directional_lights[i].direction,
                                                   settings.shadow_distance, settings.shadow_map_size);
    glBindFramebuffer(GL_FRAMEBUFFER, targets.shadow_framebuffer());
    glViewport(0, 0, targets.shadow_size(), targets.shadow_size());
    // glClear obeys the depth mask, so with writes left off by an earlier draw the old depths
    // would stay.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the light, more on steep faces, so that a lit surface
    // does not shadow itself.
    glPolygonOffset(2.0f, 4.0f);
    FrameView light_frame = frame;
    // The light's matrix already contains both its view and its projection, so the view stays the
    // identity.
    light_frame.view = glm::mat4(1.0f);
    light_frame.inv_view = glm::mat4(1.0f);
    light_frame.projection = light;
    ++frame_serial;  // the light's matrices differ from the camera's
    std::vector<const DrawItem*> casters;
    for (const DrawItem& item : list.items)
      if (item.cast_shadow && !item.state.blended) casters.push_back(&item);
    batches.clear();
    add_to_batches(casters, light_frame, SurfacePass::DepthOnly);
    upload_batches();
    // Adding to the batches may have uploaded meshes, which binds and unbinds vertex arrays, and
    // the framebuffer setup above is not tracked either.
    forget_gl_state();
    draw_batches(0, batches.size(), light_frame);
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Moves clip coordinates from -1..1 to the 0..1 of a texture by halving and then shifting: -1
    // becomes 0, 0 becomes 0.5 and 1 stays 1.
    const glm::mat4 bias =
        glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
    frame.world_to_shadow_map = bias * light;
    // Goes back from view space to the world first, so that view-space positions can be looked up
    // directly.
    frame.shadow_matrix = frame.world_to_shadow_map * frame.inv_view;
    frame.shadow_light = int(i);
    // Raised again so that programs take the camera's matrices and the new shadow values instead
    // of keeping the light's.
    ++frame_serial;
    return;  // one shadowed light: the key light
  }
}

// Passes the drawn target on when it has no samples or matches the window's size. A 640x360
// multisampled scene for a 1280x720 window is resolved first, since multisampled textures cannot
// be filtered. This overwrites the screen copy, so it must come after the last draw that reads
// SCREEN_TEXTURE.
Picture Renderer::Impl::resolve_picture(int width, int height) {
  const Picture drawn{targets.scene_framebuffer(), targets.scene_texture(), targets.width(), targets.height(),
                      targets.samples()};
  if (drawn.samples == 0 || (drawn.width == width && drawn.height == height)) return drawn;
  // Scaled up to the window, the picture is filtered: resolve it into a texture that can be.
  const ColorTarget& copy = targets.screen_copy();
  targets.resolve_into(copy);
  return {copy.framebuffer, copy.texture, copy.width, copy.height, 0};
}

// Shrinks the picture level by level, then adds each level onto the next larger one. Level 0 ends
// up holding the sum of all the blurs, and that is the one tone_map() reads.
void Renderer::Impl::draw_glow(const Environment& environment, const Picture& picture) {
  // Only the first step can meet a multisampled picture, so it has a variant for the sample count;
  // later steps read plain levels.
  const GlProgram* first = programs.fullscreen("bloom_down.frag", picture.samples);
  const GlProgram* down = programs.fullscreen("bloom_down.frag");
  const GlProgram* up = programs.fullscreen("bloom_up.frag");
  const auto& levels = targets.glow_levels();
  if (!first || !down || !up || levels.empty()) return;
  glBindVertexArray(empty_vao);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  for (size_t i = 0; i < levels.size(); ++i) {
    const GlProgram& step = i == 0 ? *first : *down;
    step.use();
    step.set("u_threshold", environment.glow_threshold);
    step.set("u_bloom", environment.glow_bloom);
    glBindFramebuffer(GL_FRAMEBUFFER, levels[i].framebuffer);
    glViewport(0, 0, levels[i].width, levels[i].height);
    step.set("u_first", i == 0 ? 1 : 0);
    const Picture source =
        i == 0 ? picture : Picture{0, levels[i - 1].texture, levels[i - 1].width, levels[i - 1].height};
    // The first step reads the full picture 4x larger: sample between its texels.
    step.set("u_texel", glm::vec2(1.0f / float(source.width), 1.0f / float(source.height)) * (i == 0 ? 1.5f : 1.0f));
    bind_picture(step, "u_source", source);
    glDrawArrays(GL_TRIANGLES, 0, 3);
  }
  // The loop below binds its textures without choosing a unit, so unit 0 has to be the active one.
  glActiveTexture(GL_TEXTURE0);
  up->use();
  glEnable(GL_BLEND);
  // One times source plus one times destination: the wider blur is added to what the level already
  // holds.
  glBlendFunc(GL_ONE, GL_ONE);
  // With five levels this adds 4 to 3, then 3 to 2, down to 1 onto 0. A single level skips the
  // loop, and stopping at 1 keeps the unsigned i - 1 from wrapping.
  for (size_t i = levels.size() - 1; i > 0; --i) {
    glBindFramebuffer(GL_FRAMEBUFFER, levels[i - 1].framebuffer);
    glViewport(0, 0, levels[i - 1].width, levels[i - 1].height);
    // The texel size of the level being read, not of the larger one being drawn to.
    up->set("u_texel", glm::vec2(1.0f / float(levels[i].width), 1.0f / float(levels[i].height)));
    glBindTexture(GL_TEXTURE_2D, levels[i].texture);
    glDrawArrays(GL_TRIANGLES, 0, 3);
  }
  glDisable(GL_BLEND);
}

void Renderer::Impl::tone_map(const Environment& environment, const Picture& picture, int width, int height) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  // The curve is built into the program: software GL would run every curve's branch per pixel.
  const GlProgram* program = programs.fullscreen(
      "tonemap.frag", picture.samples, "#define TONE_MAPPING " + std::to_string(int(environment.tone_mapping)) + "\n");
  if (!program) {
    // Without its shader the picture is shown untoned rather than lost.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.framebuffer);
    // GL blits from a multisampled framebuffer only between equal sizes. That holds here, because
    // resolve_picture() hands over a multisampled picture only when it matches the window.
    glBlitFramebuffer(0, 0, picture.width, picture.height, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                      picture.samples > 0 ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return;
  }
  glBindVertexArray(empty_vao);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  program->use();
  // With glow off draw_glow() did not run and level 0 may hold an older frame, so its weight is
  // sent as 0.
  program->set("u_glow_intensity", environment.glow_enabled ? environment.glow_intensity : 0.0f);
  program->set("u_exposure", environment.exposure);
  program->set("u_white", environment.white);
  bind_picture(*program, "u_scene", picture);
  const auto& levels = targets.glow_levels();
  glActiveTexture(GLenum(GL_TEXTURE0 + program->sampler_unit("u_glow")));
  glBindTexture(GL_TEXTURE_2D, levels.empty() ? white_texture : levels[0].texture);
  glActiveTexture(GL_TEXTURE0);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

void Renderer::draw(const Node& root, const CameraNode& camera, int width, int height) {
  Impl& r = *impl_;
  r.stats = {};
  width = std::max(1, width);
  height = std::max(1, height);
  // Without programs the window is cleared to opaque black, the stats stay zero and the pass
  // observer is not called.
  if (!r.ok) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return;
  }
  ++r.frame_serial;
  int scene_width = 0, scene_height = 0;
  r.scene_size(width, height, scene_width, scene_height);
  r.targets.ensure(scene_width, scene_height, r.settings.msaa_samples);
  // Taken from the window and not from the scaled scene, whose rounded sides can have a slightly
  // different ratio.
  const float aspect = float(width) / float(height);

  r.begin_pass(RenderPass::Collect);
  DrawList list = collect_draw_list(root, camera, aspect);
  r.stats.items = int(list.items.size());
  r.stats.omni_lights = int(list.omni_lights.size());
  r.stats.particles = int(list.particle_count);

  FrameView frame;
  frame.view = camera.view_matrix();
  frame.inv_view = glm::inverse(frame.view);
  frame.projection = camera.projection_matrix(aspect);
  frame.viewport = glm::vec2(scene_width, scene_height);
  frame.list = &list;
  for (const auto& light : list.omni_lights)
    frame.omni_view_positions.push_back(glm::vec3(frame.view * glm::vec4(light.position, 1.0f)));
  r.begin_pass(RenderPass::Shadow);
  // Fills the shadow fields of `frame`, so it must run before the colour batches choose their
  // programs. It also changes the framebuffer and viewport, which are set again below.
  r.draw_shadows(list, camera, aspect, frame);

  r.begin_pass(RenderPass::Opaque);
  glBindFramebuffer(GL_FRAMEBUFFER, r.targets.scene_framebuffer());
  glViewport(0, 0, scene_width, scene_height);
  const glm::vec3 background = srgb_to_linear(list.environment.background_color);
  glClearColor(background.r, background.g, background.b, 1.0f);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Lets a surface drawn again at exactly the same depth pass the test, where GL's default GL_LESS
  // would reject it.
  glDepthFunc(GL_LEQUAL);

  std::vector<const DrawItem*> opaque, blended, additive;
  bool reads_screen = false;
  for (const DrawItem& item : list.items) {
    if (!item.state.blended)
      opaque.push_back(&item);
    else if (item.state.blend == BlendMode::Mix)
      blended.push_back(&item);
    else
      additive.push_back(&item);
    reads_screen = reads_screen || item.state.reads_screen;
  }
  // Opaque near to far, so the depth test spares hidden pixels (fill rate is what software GL
  // runs out of first); blended far to near (priority first); additive after everything, since
  // their order does not change the sum.
  std::sort(opaque.begin(), opaque.end(),
            [](const DrawItem* a, const DrawItem* b) { return a->view_depth < b->view_depth; });
  // Lower priorities draw first and so end up underneath, whatever their distance: priority 0 at
  // depth 5 comes before priority 1 at depth 50. Depth decides only between equals.
  const auto far_to_near = [](const DrawItem* a, const DrawItem* b) {
    if (a->material->render_priority != b->material->render_priority)
      return a->material->render_priority < b->material->render_priority;
    return a->view_depth > b->view_depth;
  };
  // A stable sort keeps items of equal priority and depth in list order, so overlapping ones do
  // not swap from frame to frame.
  std::stable_sort(blended.begin(), blended.end(), far_to_near);
  std::stable_sort(additive.begin(), additive.end(), far_to_near);

  // The three groups share one list, split by the two start indices. All are added before anything
  // is drawn, so one upload serves the whole frame.
  r.batches.clear();
  r.add_to_batches(opaque, frame, SurfacePass::Color);
  const size_t blended_start = r.batches.size();
  r.add_to_batches(blended, frame, SurfacePass::Color);
  const size_t additive_start = r.batches.size();
  r.add_to_batches(additive, frame, SurfacePass::Color);
  r.upload_batches();
  r.forget_gl_state();
  r.draw_batches(0, blended_start, frame);
  r.begin_pass(RenderPass::RefractionCopy);
  // Taken after the opaque batches and before the blended ones, so materials reading
  // SCREEN_TEXTURE see the opaque scene but not one another. The copy is skipped when no item
  // reads it.
  if (reads_screen) r.targets.resolve_into(r.targets.screen_copy());
  r.begin_pass(RenderPass::Blended);
  r.draw_batches(blended_start, additive_start, frame);
  r.begin_pass(RenderPass::Additive);
  r.draw_batches(additive_start, r.batches.size(), frame);

  r.begin_pass(RenderPass::Resolve);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  const Picture picture = r.resolve_picture(width, height);
  r.begin_pass(RenderPass::Glow);
  if (list.environment.glow_enabled) r.draw_glow(list.environment, picture);
  r.begin_pass(RenderPass::ToneMap);
  r.tone_map(list.environment, picture, width, height);

  leave_plain_state();
  // Other code draws before the next frame, so nothing remembered about the context may be relied
  // on then.
  r.forget_gl_state();
  // Runs last because the batches drawn above point into the GL surfaces this may free.
  r.meshes.collect_garbage();
  r.begin_pass(RenderPass::Done);
}

}  // namespace engine
