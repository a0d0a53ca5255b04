/*
 * Turns JSON descriptions into meshes and materials, handing out an existing object while an equal
 * description is still in use. A request first looks in a function-local table of weak pointers;
 * on a miss the fields are read with defaults, counts are checked against limits, and the built
 * object is recorded. Meshes choose their builder by shape name, while materials fill one Material
 * from named options. Materials given by path pass through a second table keyed by that path, then
 * end in the same description table. A DataError leaves before the recording step, so a failed
 * build adds no entry.
 */
#include "engine/render/mesh/MeshFromData.h"

#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Paths.h"
#include "engine/render/mesh/MeshBuilders.h"

namespace engine {

namespace {

// The by-value fallback doubles as the output of Read, so it comes back unchanged when the key is
// absent. T is deduced from it: 0.5f reads a float, glm::vec3(1) a vector.
template <class T>
T ReadOr(const FieldReader& fields, std::string_view key, T fallback) {
  fields.Read(key, fallback);
  return fallback;
}

// Keeps procedural sizes sane: a typo must not ask for millions of triangles.
int ReadSegments(const FieldReader& fields, std::string_view key, int fallback) {
  int32_t value = fallback;
  fields.Read(key, value);
  // The check covers the fallback too, so a default passed in must itself lie in 3 to 256.
  if (value < 3 || value > 256) throw DataError(fields.KeyPath(key) + ": expected 3 to 256");
  return value;
}

// The minimum is the fewest points that span the shape: 2 for a lathe profile (one line to turn)
// and 3 for an outline (a triangle).
std::vector<glm::vec2> ReadPoints(const FieldReader& fields, std::string_view key, size_t minimum) {
  std::vector<glm::vec2> points;
  fields.Require(key, points);
  if (points.size() < minimum)
    throw DataError(fields.KeyPath(key) + ": expected at least " + std::to_string(minimum) + " points");
  return points;
}

using Builder = std::function<MeshPtr(const FieldReader&)>;

// Filled on the first call and reused afterwards. A new shape needs only an entry here, because
// MeshFromData finds its builder by this name.
const std::map<std::string, Builder, std::less<>>& Builders() {
  static const std::map<std::string, Builder, std::less<>> builders = {
      {"box", [](const FieldReader& f) { return MeshBuilders::Box(ReadOr(f, "size", glm::vec3(1))); }},
      {"roundedBox",
       [](const FieldReader& f) {
         return MeshBuilders::RoundedBox(ReadOr(f, "size", glm::vec3(1)), ReadOr(f, "radius", 0.1f));
       }},
      {"uvSphere",
       [](const FieldReader& f) {
         return MeshBuilders::UvSphere(ReadOr(f, "radius", 0.5f), ReadSegments(f, "segments", 24),
                                       ReadSegments(f, "rings", 16));
       }},
      {"icoSphere",
       [](const FieldReader& f) {
         int32_t subdivisions = ReadOr(f, "subdivisions", 2);
         // Each level splits a triangle into four, so 5 levels give 20 * 4^5 = 20480 triangles and
         // a sixth would give 81920. Zero is valid and leaves the plain icosahedron, so
         // ReadSegments with its minimum of 3 does not fit.
         if (subdivisions < 0 || subdivisions > 5) throw DataError(f.KeyPath("subdivisions") + ": expected 0 to 5");
         return MeshBuilders::IcoSphere(ReadOr(f, "radius", 0.5f), subdivisions);
       }},
      {"capsule",
       [](const FieldReader& f) {
         return MeshBuilders::Capsule(ReadOr(f, "radius", 0.5f), ReadOr(f, "height", 2.0f),
                                      ReadSegments(f, "segments", 24));
       }},
      {"cylinder",
       [](const FieldReader& f) {
         return MeshBuilders::Cylinder(ReadOr(f, "radius", 0.5f), ReadOr(f, "height", 1.0f),
                                       ReadSegments(f, "segments", 24));
       }},
      {"cone",
       [](const FieldReader& f) {
         return MeshBuilders::Cone(ReadOr(f, "radius", 0.5f), ReadOr(f, "height", 1.0f),
                                   ReadSegments(f, "segments", 24));
       }},
      {"torus",
       [](const FieldReader& f) {
         return MeshBuilders::Torus(ReadOr(f, "majorRadius", 0.5f), ReadOr(f, "minorRadius", 0.2f),
                                    ReadSegments(f, "segments", 32), ReadSegments(f, "sides", 16));
       }},
      {"lathe",
       [](const FieldReader& f) {
         std::vector<glm::vec2> profile = ReadPoints(f, "profile", 2);
         return MeshBuilders::Lathe(profile, ReadSegments(f, "segments", 32));
       }},
      {"extrusion",
       [](const FieldReader& f) {
         std::vector<glm::vec2> outline = ReadPoints(f, "outline", 3);
         return MeshBuilders::Extrude(outline, ReadOr(f, "depth", 0.2f));
       }},
      {"star",
       [](const FieldReader& f) {
         int32_t points = ReadOr(f, "points", 5);
         // Checked here because the ceiling is 64, not the 256 of ReadSegments.
         if (points < 3 || points > 64) throw DataError(f.KeyPath("points") + ": expected 3 to 64");
         auto outline = MeshBuilders::StarOutline(points, ReadOr(f, "outerRadius", 0.5f), ReadOr(f, "innerRadius", 0.25f));
         return MeshBuilders::Extrude(outline, ReadOr(f, "depth", 0.2f));
       }},
      {"polygon",
       [](const FieldReader& f) {
         auto outline = MeshBuilders::RegularPolygonOutline(ReadSegments(f, "corners", 6), ReadOr(f, "radius", 0.5f));
         return MeshBuilders::Extrude(outline, ReadOr(f, "depth", 0.2f));
       }},
      {"tetrahedron", [](const FieldReader& f) { return MeshBuilders::Tetrahedron(ReadOr(f, "radius", 0.5f)); }},
      {"hexahedron", [](const FieldReader& f) { return MeshBuilders::Hexahedron(ReadOr(f, "radius", 0.5f)); }},
      {"octahedron", [](const FieldReader& f) { return MeshBuilders::Octahedron(ReadOr(f, "radius", 0.5f)); }},
      {"dodecahedron", [](const FieldReader& f) { return MeshBuilders::Dodecahedron(ReadOr(f, "radius", 0.5f)); }},
      {"icosahedron", [](const FieldReader& f) { return MeshBuilders::Icosahedron(ReadOr(f, "radius", 0.5f)); }},
      {"quad", [](const FieldReader& f) { return MeshBuilders::Quad(ReadOr(f, "size", glm::vec2(1))); }},
  };
  return builders;
}

// The fallback applies only to an absent key. A name that is present but not in the table throws,
// and the match is case-sensitive: "additive" is found, "Additive" is an error.
template <class Enum>
Enum ReadName(const FieldReader& fields, std::string_view key, const std::map<std::string, Enum, std::less<>>& names,
              Enum fallback) {
  std::string name;
  if (!fields.Read(key, name)) return fallback;
  auto found = names.find(name);
  if (found == names.end()) throw DataError(fields.KeyPath(key) + ": unknown value \"" + name + "\"");
  return found->second;
}

// Keyed by the description itself, hashed and compared structurally: turning it back into text
// for every copy of a prefab cost more than the copy. Weak, so a mesh goes with its last renderer
// and never outlives the GL context.
template <class T>
using SharedByDescription = std::unordered_map<nlohmann::json, std::weak_ptr<T>>;

// An expired entry locks to null and so looks like a missing one; the caller then rebuilds and
// overwrites it under the same key.
template <class T>
std::shared_ptr<T> FindShared(const SharedByDescription<T>& shared, const nlohmann::json& description) {
  auto found = shared.find(description);
  return found == shared.end() ? nullptr : found->second.lock();
}

}  // namespace

// The whole description is the key, including fields the builder ignores and defaults written out:
// a box without "size" and a box with "size" [1, 1, 1] are equal in shape but become two meshes.
MeshPtr MeshFromData(const FieldReader& fields) {
  static SharedByDescription<Mesh> shared;
  if (MeshPtr mesh = FindShared(shared, fields.json())) return mesh;

  std::string shape;
  fields.Require("shape", shape);
  auto builder = Builders().find(shape);
  if (builder == Builders().end()) throw DataError(fields.KeyPath("shape") + ": unknown shape \"" + shape + "\"");
  MeshPtr mesh = builder->second(fields);
  // The table holds only a weak pointer, so the local one must keep the mesh alive until the
  // caller takes it.
  shared[fields.json()] = mesh;
  return mesh;
}

// The key is the path as written by the caller, before Paths::Asset resolves it. While the
// material is alive, the file is not read again.
MaterialPtr MaterialFromFile(const std::string& assetPath) {
  static std::unordered_map<std::string, std::weak_ptr<Material>> byPath;
  if (auto found = byPath.find(assetPath); found != byPath.end())
    if (MaterialPtr material = found->second.lock()) return material;
  std::string path = Paths::Asset(assetPath).string();
  nlohmann::json data = ReadJsonFile(path);
  // Stops a file from naming another file, so loading never follows a chain of paths.
  if (data.is_string()) throw DataError(path + ": a material file holds a description, not another path");
  // Going through MaterialFromData means a file with the same contents as a live description
  // yields that same material object.
  MaterialPtr material = MaterialFromData(FieldReader(data, path));
  byPath[assetPath] = material;
  return material;
}

MaterialPtr MaterialField(const FieldReader& fields, std::string_view key) {
  // The [] below does not report a missing key as a DataError, so Has must come first.
  if (!fields.Has(key)) throw DataError(fields.KeyPath(key) + ": missing");
  const nlohmann::json& value = fields.json()[std::string(key)];
  if (value.is_string()) return MaterialFromFile(value.get<std::string>());
  return MaterialFromData(fields.Child(key));
}

// Keeps the order of the array, so result i belongs to element i; an empty array gives an empty
// vector.
std::vector<MaterialPtr> MaterialsField(const FieldReader& fields, std::string_view key) {
  if (!fields.Has(key)) throw DataError(fields.KeyPath(key) + ": missing");
  const nlohmann::json& list = fields.json()[std::string(key)];
  if (!list.is_array()) throw DataError(fields.KeyPath(key) + ": expected an array");
  std::vector<MaterialPtr> materials;
  for (size_t i = 0; i < list.size(); ++i) {
    // Elements have no key of their own, so the index goes into the path: a bad third entry is
    // reported under "materials[2]" if the key path is "materials".
    std::string path = fields.KeyPath(key) + "[" + std::to_string(i) + "]";
    materials.push_back(list[i].is_string() ? MaterialFromFile(list[i].get<std::string>())
                                            : MaterialFromData(FieldReader(list[i], path)));
  }
  return materials;
}

// The name is part of the key as well, so two descriptions that differ only in "name" get separate
// materials.
MaterialPtr MaterialFromData(const FieldReader& fields) {
  static SharedByDescription<Material> shared;
  if (MaterialPtr material = FindShared(shared, fields.json())) return material;

  static const std::map<std::string, MaterialShading, std::less<>> shadings = {
      {"lit", MaterialShading::Lit}, {"unlit", MaterialShading::Unlit}, {"vertexColour", MaterialShading::VertexColour}};
  static const std::map<std::string, MaterialBlend, std::less<>> blends = {
      {"opaque", MaterialBlend::Opaque}, {"transparent", MaterialBlend::Transparent}, {"additive", MaterialBlend::Additive}};
  auto material = std::make_shared<Material>(ReadOr(fields, "name", std::string("Material")),
                                             ReadName(fields, "shading", shadings, MaterialShading::Lit),
                                             ReadOr(fields, "colour", glm::vec4(1)));
  material->blend = ReadName(fields, "blend", blends, MaterialBlend::Opaque);
  // Read writes straight into the members, so without these keys the defaults of Material stand.
  fields.Read("receivesFog", material->receivesFog);
  fields.Read("cullBackFaces", material->cullBackFaces);
  // Stored under the description and not under the material's state: a later change to this object
  // is seen by whoever asks for the same description.
  shared[fields.json()] = material;
  return material;
}

}  // namespace engine
