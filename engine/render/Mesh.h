#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class PrimitiveType { Cube, Sphere, Capsule, Cylinder, Plane, Quad };

// Triangles over shared vertices, with a normal and a texture coordinate each. Triangles
// wind clockwise seen from their front, as every mesh of the game does. Each change bumps
// the version, which tells the renderer to upload the mesh again.
class Mesh {
  public:
    Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    // The shared mesh of a primitive, sized as a designer expects: cube 1 x 1 x 1; sphere 1
    // across; capsule and cylinder 2 tall and 1 across, along y; plane 10 x 10 facing up;
    // quad 1 x 1 facing -z (towards a camera that looks along +z).
    static std::shared_ptr<Mesh> Primitive(PrimitiveType type);

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<int>& triangles() const { return triangles_; }

    // Setting the vertices drops normals and coordinates that no longer match their count.
    void SetVertices(std::vector<Vector3> vertices);
    void SetNormals(std::vector<Vector3> normals);
    void SetUVs(std::vector<Vector2> uv);
    // Three indices a triangle. Refused (false, an error line, the mesh unchanged) when the
    // count is not a multiple of three or an index is outside the vertices.
    bool SetTriangles(std::vector<int> triangles);
    // Normals from the triangles, each vertex the area-weighted mean of its faces.
    void RecalculateNormals();

    // Kept from the last SetVertices: every drawn frame asks for them.
    Vector3 boundsMin() const { return boundsMin_; }
    Vector3 boundsMax() const { return boundsMax_; }
    uint64_t version() const { return version_; }

  private:
    void MeasureBounds();

    std::vector<Vector3> vertices_, normals_;
    Vector3 boundsMin_, boundsMax_;
    std::vector<Vector2> uv_;
    std::vector<int> triangles_;
    uint64_t version_;
};

}  // namespace engine
