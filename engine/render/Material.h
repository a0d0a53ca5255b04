#pragma once
// How a surface is shaded and blended. Materials are shared: renderers that hold the same material
// draw together in one batch, and changing its colour changes them all; a renderer that needs its
// own colour takes a copy (`MeshRenderer::material()`).

#include <glm/glm.hpp>
#include <memory>
#include <string>

namespace engine {

namespace gl {
class Texture;
}

enum class MaterialShading { Lit, Unlit, VertexColour };  // VertexColour: unlit, tinted by vertex colours
enum class MaterialBlend { Opaque, Transparent, Additive };

class Material {
 public:
  explicit Material(std::string name = "Material", MaterialShading shading = MaterialShading::Lit,
                    glm::vec4 colour = glm::vec4(1));

  std::string name;
  MaterialShading shading;
  MaterialBlend blend = MaterialBlend::Opaque;
  glm::vec4 colour;
  std::shared_ptr<const gl::Texture> texture;  // multiplies the colour when set
  bool receivesFog = true;
  bool depthTest = true;
  bool cullBackFaces = true;  // off for flat things seen from both sides (lines, particles)

  // A new material with the same settings (the name gets " (Instance)", as per-renderer copies do).
  std::shared_ptr<Material> Clone() const;
  bool IsTransparent() const { return blend != MaterialBlend::Opaque; }
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
