// engine/render (internal): a linked GL program with cached uniform locations.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class GlProgram {
 public:
  // Compiles and links; on failure returns none and fills `error` with the driver's messages.
  static std::unique_ptr<GlProgram> build(const std::string& vertex_source, const std::string& fragment_source,
                                          std::string& error);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  unsigned id() const { return id_; }
  void use() const;
  // -1 when the program has no such active uniform.
  int location(const std::string& name) const;
  // Active sampler uniforms with the texture unit each one is bound to.
  struct Sampler {
    std::string name;
    int unit;
  };
  const std::vector<Sampler>& samplers() const { return samplers_; }
  int sampler_unit(const std::string& name) const;

  void set(const std::string& name, float value) const;
  void set(const std::string& name, int value) const;
  void set(const std::string& name, glm::vec2 value) const;
  void set(const std::string& name, glm::vec3 value) const;
  void set(const std::string& name, glm::vec4 value) const;
  void set(const std::string& name, const glm::mat4& value) const;
  void set_array(const std::string& name, const glm::vec3* values, int count) const;
  void set_array(const std::string& name, const glm::vec4* values, int count) const;
  // The same at a location looked up before (-1 sets nothing), for uniforms set on every draw.
  void set_at(int location, float value) const;
  void set_at(int location, int value) const;
  void set_at(int location, glm::vec2 value) const;
  void set_at(int location, glm::vec3 value) const;
  void set_at(int location, glm::vec4 value) const;
  void set_at(int location, const glm::mat4& value) const;
  void set_array_at(int location, const glm::vec3* values, int count) const;
  void set_array_at(int location, const glm::vec4* values, int count) const;

 private:
  GlProgram() = default;
  unsigned id_ = 0;
  mutable std::unordered_map<std::string, int> locations_;
  std::vector<Sampler> samplers_;
};

}  // namespace engine
