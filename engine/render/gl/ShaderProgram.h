#pragma once
// A linked vertex + fragment shader program with cached uniform locations.

#include <GLES3/gl3.h>

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/gl/GlHandle.h"

namespace engine::gl {

class ShaderProgram {
 public:
  // Compiles and links GLSL ES 3.00 sources (each starting with "#version 300 es"); on failure
  // returns nothing and sets `error` to the compiler's or linker's log.
  static std::optional<ShaderProgram> Build(std::string_view vertexSource, std::string_view fragmentSource,
                                            std::string& error);

  void Use() const { glUseProgram(handle_.id()); }
  GLuint id() const { return handle_.id(); }

  // -1 when the program has no such active uniform (setting it is then a no-op, as in GL).
  GLint Location(const std::string& name) const;
  void Set(const std::string& name, int value) const { glUniform1i(Location(name), value); }
  void Set(const std::string& name, float value) const { glUniform1f(Location(name), value); }
  void Set(const std::string& name, const glm::vec2& value) const;
  void Set(const std::string& name, const glm::vec3& value) const;
  void Set(const std::string& name, const glm::vec4& value) const;
  void Set(const std::string& name, const glm::mat4& value) const;

 private:
  explicit ShaderProgram(GLuint id) : handle_(id) {}
  GlHandle<detail::DeleteProgram> handle_;
  mutable std::unordered_map<std::string, GLint> locations_;
};

}  // namespace engine::gl
