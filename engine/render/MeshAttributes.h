#pragma once
// Vertex attribute slots shared by meshes and the renderer's shaders.

#include <GLES3/gl3.h>

namespace engine {
constexpr GLuint ATTRIBUTE_POSITION = 0;
constexpr GLuint ATTRIBUTE_NORMAL = 1;
constexpr GLuint ATTRIBUTE_UV = 2;
constexpr GLuint ATTRIBUTE_COLOUR = 3;
constexpr GLuint ATTRIBUTE_MODEL = 4;  // four slots, one per matrix column, one per instance
}  // namespace engine
