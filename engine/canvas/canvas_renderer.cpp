/*
 * Turns a finished canvas into GL draw calls. create() builds the program, vertex layout and
 * samplers once; each draw() then brings the atlas textures up to date, uploads the canvas's
 * vertices and indices whole, and replays its commands in order. A command samples either an image
 * or a glyph atlas page, and the coverage uniform tells the shader which. The GL names belong to
 * the renderer, so its context must be current in create(), draw() and the destructor.
 */
#include "engine/canvas/canvas_renderer.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/app/paths.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_texture.h"
#include "engine/canvas/glyph_atlas.h"

namespace engine {

namespace {

std::optional<std::string> read_shader(const char* name) {
  std::ifstream file(resource_path(std::filesystem::path("shaders") / name), std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Returns 0 on failure with the shader object already deleted, so link_program needs to clean up
// only non-zero names.
GLuint compile(GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

GLuint link_program(const std::string& vertex_source, const std::string& fragment_source) {
  const GLuint vertex = compile(GL_VERTEX_SHADER, vertex_source);
  const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragment_source);
  GLuint program = 0;
  if (vertex && fragment) {
    program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
      glDeleteProgram(program);
      program = 0;
    }
  }
  // A shader attached to a live program is only marked for deletion and goes when the program
  // does, so this is right after success and failure alike.
  if (vertex) glDeleteShader(vertex);
  if (fragment) glDeleteShader(fragment);
  return program;
}

}  // namespace

std::unique_ptr<CanvasRenderer> CanvasRenderer::create() {
  const auto vertex_source = read_shader("canvas_2d.vert");
  const auto fragment_source = read_shader("canvas_2d.frag");
  if (!vertex_source || !fragment_source) return nullptr;
  const GLuint program = link_program(*vertex_source, *fragment_source);
  if (!program) return nullptr;

  // The renderer is made only once the program has linked; the earlier returns leave no GL object
  // behind.
  std::unique_ptr<CanvasRenderer> renderer(new CanvasRenderer());
  renderer->program_ = program;
  renderer->viewport_uniform_ = glGetUniformLocation(program, "u_viewport");
  renderer->coverage_uniform_ = glGetUniformLocation(program, "u_coverage");
  glUseProgram(program);
  // glUniform1i writes to the program in use, hence glUseProgram first. Unit 0 is the one draw()
  // binds images and atlas pages to.
  glUniform1i(glGetUniformLocation(program, "u_texture"), 0);

  glGenVertexArrays(1, &renderer->vertex_array_);
  glGenBuffers(1, &renderer->vertex_buffer_);
  glGenBuffers(1, &renderer->index_buffer_);
  glBindVertexArray(renderer->vertex_array_);
  glBindBuffer(GL_ARRAY_BUFFER, renderer->vertex_buffer_);
  // The vertex array remembers this element buffer binding, so it must be bound already. The array
  // buffer is instead captured by each glVertexAttribPointer call below.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, renderer->index_buffer_);
  const GLsizei stride = sizeof(CanvasVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(CanvasVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(CanvasVertex, uv)));
  glEnableVertexAttribArray(2);
  // The colour is four bytes normalised to 0..1, so 255 reaches the shader as 1.0 and 51 as 0.2.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(CanvasVertex, color)));
  glBindVertexArray(0);
  renderer->samplers_ = create_canvas_samplers();
  return renderer;
}

CanvasRenderer::~CanvasRenderer() {
  glDeleteSamplers(static_cast<GLsizei>(samplers_.size()), samplers_.data());
  for (const AtlasTexture& page : atlas_textures_) glDeleteTextures(1, &page.name);
  glDeleteBuffers(1, &index_buffer_);
  glDeleteBuffers(1, &vertex_buffer_);
  glDeleteVertexArrays(1, &vertex_array_);
  glDeleteProgram(program_);
}

// Keeps one GL texture per atlas page, matched by index. Textures are added as pages appear and
// are not removed here if the atlas shrinks. A page is uploaded whole, and only when its version
// differs from the one last uploaded.
void CanvasRenderer::sync_atlas() {
  const auto& pages = GlyphAtlas::shared().pages();
  while (atlas_textures_.size() < pages.size()) {
    AtlasTexture texture;
    glGenTextures(1, &texture.name);
    glBindTexture(GL_TEXTURE_2D, texture.name);
    // GL's default minifying filter expects mipmaps. Only level 0 is filled here, so without this
    // the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    atlas_textures_.push_back(texture);
  }
  // Coverage is one byte per pixel with tightly packed rows. Under the default alignment of 4, a
  // page 510 wide would be read as if its rows were 512 bytes long.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (size_t i = 0; i < pages.size(); ++i) {
    if (atlas_textures_[i].version == pages[i].version) continue;
    glBindTexture(GL_TEXTURE_2D, atlas_textures_[i].name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, pages[i].width, pages[i].height, 0, GL_RED, GL_UNSIGNED_BYTE,
                 pages[i].coverage.data());
    atlas_textures_[i].version = pages[i].version;
  }
}

void CanvasRenderer::draw(const Canvas& canvas, int width, int height) {
  // Reset before the early returns, so a skipped canvas reports 0 calls.
  last_draw_calls_ = 0;
  if (canvas.indices().empty() || width <= 0 || height <= 0) return;
  // Canvas::glyph_run keeps this generation up to date. A mismatch means the atlas was emptied
  // after glyphs were placed, and their uvs would now show other glyphs.
  if (canvas.atlas_generation() != GlyphAtlas::shared().generation()) return;
  sync_atlas();

  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that an opaque target stays opaque: source alpha 0.5 over 1.0
  // gives 0.5 + 0.5 = 1.0, where GL_SRC_ALPHA would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(program_);
  glUniform2f(viewport_uniform_, static_cast<float>(width), static_cast<float>(height));
  glBindVertexArray(vertex_array_);
  glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(canvas.vertices().size() * sizeof(CanvasVertex)),
               canvas.vertices().data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(canvas.indices().size() * sizeof(uint32_t)),
               canvas.indices().data(), GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);

  for (const CanvasCommand& command : canvas.commands()) {
    if (command.index_count == 0) continue;
    if (command.texture) {
      if (!bind_canvas_texture(*command.texture, samplers_)) continue;
      glUniform1i(coverage_uniform_, 0);
    } else {
      if (command.atlas_page >= static_cast<int>(atlas_textures_.size())) continue;
      // A bound sampler object overrides the texture's own parameters. Clearing the one an earlier
      // image command left lets the filters set in sync_atlas apply.
      glBindSampler(0, 0);
      glBindTexture(GL_TEXTURE_2D, atlas_textures_[command.atlas_page].name);
      glUniform1i(coverage_uniform_, 1);
    }
    // first_index counts indices while GL wants a byte offset: index 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.index_count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<size_t>(command.first_index) * sizeof(uint32_t)));
    ++last_draw_calls_;
  }
  // Otherwise the last image's sampler would override the filtering of whatever is next drawn from
  // unit 0. Blending, the disabled tests and the program stay as set above.
  glBindSampler(0, 0);
  glBindVertexArray(0);
}

}  // namespace engine
