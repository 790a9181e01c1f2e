/*
 * Compiles and links a shader pair, then sets its uniforms by name or by location. build() hands
 * back a finished program or null with the reasons added to `error`, and gives the samplers their
 * texture units once. Setters by name look up the location through a cache and pass it to the
 * set_at family, which writes to whichever program is in use. So use() must come before any
 * setter.
 */
#include "engine/render/gl_program.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

// Returns 0 on failure, after deleting the shader and appending the log to `error` with its stage
// named. GL never gives 0 to a real shader, so the caller can test for it.
GLuint compile(GLenum stage, const std::string& source, std::string& error) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    // Zero-filled and passed one byte short, so the text is terminated even when the log is cut.
    char log[4096] = {};
    glGetShaderInfoLog(shader, sizeof(log) - 1, nullptr, log);
    error += (stage == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") + std::string(log);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

std::unique_ptr<GlProgram> GlProgram::build(const std::string& vertex_source, const std::string& fragment_source,
                                            std::string& error) {
  const GLuint vertex = compile(GL_VERTEX_SHADER, vertex_source, error);
  // The fragment stage is compiled even if the vertex stage failed, so one attempt reports the
  // errors of both.
  const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragment_source, error);
  if (!vertex || !fragment) {
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
    return nullptr;
  }
  std::unique_ptr<GlProgram> program(new GlProgram());
  program->id_ = glCreateProgram();
  glAttachShader(program->id_, vertex);
  glAttachShader(program->id_, fragment);
  // The output binding takes effect at the next link, so it has to come before glLinkProgram.
  glBindFragDataLocation(program->id_, 0, "frag_color");
  glLinkProgram(program->id_);
  // Deleting an attached shader only marks it; GL frees it along with the program, so nothing has
  // to remember the two names.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(program->id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[4096] = {};
    glGetProgramInfoLog(program->id_, sizeof(log) - 1, nullptr, log);
    error += "link: " + std::string(log);
    // Leaving here destroys the unique_ptr, whose destructor deletes the failed GL program.
    return nullptr;
  }
  // Give every sampler its own unit once; draws then only bind textures.
  GLint count = 0;
  glGetProgramiv(program->id_, GL_ACTIVE_UNIFORMS, &count);
  // glUniform1i writes to the program in use, so this one is made current first, and it stays
  // current after build() returns.
  glUseProgram(program->id_);
  int unit = 0;
  for (GLint i = 0; i < count; ++i) {
    char name[256] = {};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program->id_, GLuint(i), sizeof(name) - 1, nullptr, &size, &type, name);
    // Units are counted over samplers alone: if uniforms 1 and 4 are the samplers, they get units
    // 0 and 1.
    if (type != GL_SAMPLER_2D && type != GL_SAMPLER_2D_SHADOW && type != GL_SAMPLER_2D_MULTISAMPLE) continue;
    glUniform1i(glGetUniformLocation(program->id_, name), unit);
    program->samplers_.push_back({name, unit});
    ++unit;
  }
  return program;
}

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

void GlProgram::use() const { glUseProgram(id_); }

// Locations do not change after linking, so each name is asked of GL once. A missing name is
// cached as -1 too; GL ignores writes to that location, so setting a uniform the shader does not
// use has no effect.
int GlProgram::location(const std::string& name) const {
  const auto found = locations_.find(name);
  if (found != locations_.end()) return found->second;
  const int location = glGetUniformLocation(id_, name.c_str());
  locations_.emplace(name, location);
  return location;
}

// Gives the unit to bind a texture to, or -1 when the linked program has no such sampler. Callers
// must check for -1 before using it as a unit.
int GlProgram::sampler_unit(const std::string& name) const {
  for (const auto& sampler : samplers_)
    if (sampler.name == name) return sampler.unit;
  return -1;
}

void GlProgram::set(const std::string& name, float value) const { set_at(location(name), value); }
void GlProgram::set(const std::string& name, int value) const { set_at(location(name), value); }
void GlProgram::set(const std::string& name, glm::vec2 value) const { set_at(location(name), value); }
void GlProgram::set(const std::string& name, glm::vec3 value) const { set_at(location(name), value); }
void GlProgram::set(const std::string& name, glm::vec4 value) const { set_at(location(name), value); }
void GlProgram::set(const std::string& name, const glm::mat4& value) const { set_at(location(name), value); }
void GlProgram::set_array(const std::string& name, const glm::vec3* values, int count) const {
  set_array_at(location(name), values, count);
}
void GlProgram::set_array(const std::string& name, const glm::vec4* values, int count) const {
  set_array_at(location(name), values, count);
}

// Setters by location skip the string lookup, for callers that fetched it with location(). A
// location belongs to one program and means nothing in another.
void GlProgram::set_at(int location, float value) const { glUniform1f(location, value); }
void GlProgram::set_at(int location, int value) const { glUniform1i(location, value); }
void GlProgram::set_at(int location, glm::vec2 value) const { glUniform2fv(location, 1, glm::value_ptr(value)); }
void GlProgram::set_at(int location, glm::vec3 value) const { glUniform3fv(location, 1, glm::value_ptr(value)); }
void GlProgram::set_at(int location, glm::vec4 value) const { glUniform4fv(location, 1, glm::value_ptr(value)); }
// GL_FALSE means no transposing: glm stores matrices by column, as GL expects.
void GlProgram::set_at(int location, const glm::mat4& value) const {
  glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value));
}
void GlProgram::set_array_at(int location, const glm::vec3* values, int count) const {
  // An empty array is skipped before values[0] is touched, so `values` may be null when `count` is
  // 0. The uniform then keeps its previous contents, and the shader needs its own count to ignore
  // them.
  if (count > 0) glUniform3fv(location, count, glm::value_ptr(values[0]));
}
void GlProgram::set_array_at(int location, const glm::vec4* values, int count) const {
  if (count > 0) glUniform4fv(location, count, glm::value_ptr(values[0]));
}

}  // namespace engine
