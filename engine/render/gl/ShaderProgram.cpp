/*
 * Compiles two shader stages, links them into a program and sets its uniforms by name. A failure
 * at any stage puts the GL log into the caller's error string and ends the build, while the
 * handles release whatever was created so far. The setters find their location through a cache and
 * write to the program currently in use, so Use() must come before Set().
 */
#include "engine/render/gl/ShaderProgram.h"

#include <glm/gtc/type_ptr.hpp>
#include <vector>

namespace engine::gl {

namespace {
using Shader = GlHandle<detail::DeleteShader>;

std::string ShaderLog(GLuint shader) {
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // At least one zero byte, so the text is a valid empty string even when the driver has no log.
  std::vector<char> text(static_cast<size_t>(length > 0 ? length : 1), '\0');
  glGetShaderInfoLog(shader, static_cast<GLsizei>(text.size()), nullptr, text.data());
  return text.data();
}

std::string ProgramLog(GLuint program) {
  GLint length = 0;
  glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
  std::vector<char> text(static_cast<size_t>(length > 0 ? length : 1), '\0');
  glGetProgramInfoLog(program, static_cast<GLsizei>(text.size()), nullptr, text.data());
  return text.data();
}

Shader Compile(GLenum stage, std::string_view source, std::string& error) {
  Shader shader(glCreateShader(stage));
  const char* text = source.data();
  // A string_view need not end in a zero byte, so the length is passed explicitly.
  GLint length = static_cast<GLint>(source.size());
  glShaderSource(shader.id(), 1, &text, &length);
  glCompileShader(shader.id());
  GLint ok = GL_FALSE;
  glGetShaderiv(shader.id(), GL_COMPILE_STATUS, &ok);
  if (!ok) {
    error = (stage == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + ShaderLog(shader.id());
    // The empty handle tells Build to stop; the failed shader is deleted when `shader` goes out of
    // scope.
    return Shader();
  }
  return shader;
}
}  // namespace

std::optional<ShaderProgram> ShaderProgram::Build(std::string_view vertexSource, std::string_view fragmentSource,
                                                  std::string& error) {
  Shader vertex = Compile(GL_VERTEX_SHADER, vertexSource, error);
  if (!vertex) return std::nullopt;
  Shader fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
  if (!fragment) return std::nullopt;
  // Owned from here on, so the early return after a failed link deletes the program too.
  ShaderProgram program(glCreateProgram());
  // GL keeps an attached shader alive until the program is deleted, so both stage handles may end
  // with this function.
  glAttachShader(program.id(), vertex.id());
  glAttachShader(program.id(), fragment.id());
  glLinkProgram(program.id());
  GLint ok = GL_FALSE;
  glGetProgramiv(program.id(), GL_LINK_STATUS, &ok);
  if (!ok) {
    error = "link: " + ProgramLog(program.id());
    return std::nullopt;
  }
  return program;
}

GLint ShaderProgram::Location(const std::string& name) const {
  auto it = locations_.find(name);
  if (it != locations_.end()) return it->second;
  GLint location = glGetUniformLocation(handle_.id(), name.c_str());
  // A location of -1 is cached as well, so a name the program lacks costs one GL query, not one
  // per call. Entries stay valid because the program is not linked again after Build.
  locations_.emplace(name, location);
  return location;
}

void ShaderProgram::Set(const std::string& name, const glm::vec2& value) const {
  glUniform2fv(Location(name), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(const std::string& name, const glm::vec3& value) const {
  glUniform3fv(Location(name), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(const std::string& name, const glm::vec4& value) const {
  glUniform4fv(Location(name), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(const std::string& name, const glm::mat4& value) const {
  // No transpose is needed: glm stores matrices column by column, as GL reads them.
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace engine::gl
