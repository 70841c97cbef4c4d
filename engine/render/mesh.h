#pragma once
// Triangle geometry: vertices with position, normal and texture coordinate, an index list split
// into submeshes (one material each), and local bounds. Built-in unit cube and 1 x 1 quad.

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};
};

struct SubMesh {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 extents() const { return (max - min) * 0.5f; }
};

class Mesh {
  public:
    explicit Mesh(std::string name = "Mesh");
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;
    ~Mesh();

    // A unit cube centred on the origin, each face with its own vertices and normal.
    static std::shared_ptr<Mesh> cube();
    // A 1 x 1 square in the x-y plane centred on the origin, facing -z (towards a camera in
    // front of it looking along +z), uv (0,0) at the lower left.
    static std::shared_ptr<Mesh> quad();

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    const std::vector<SubMesh>& subMeshes() const { return subMeshes_; }
    size_t subMeshCount() const { return subMeshes_.size(); }
    const Bounds& bounds() const { return bounds_; }

    // Replaces the geometry. Without submeshes the whole index list is one. Indices outside
    // the vertex list are dropped with their triangle.
    void set(std::vector<Vertex> vertices, std::vector<uint32_t> indices,
             std::vector<SubMesh> subMeshes = {});
    // Gives every triangle its own three vertices with the face normal: the flat low-poly look.
    void makeFlat();

    uint32_t serial() const { return serial_; }
    uint32_t version() const { return version_; }

    // Renderer bookkeeping.
    uint32_t gpuVao = 0;
    uint32_t gpuVbo = 0;
    uint32_t gpuIbo = 0;
    uint32_t gpuVersion = 0;
    uint32_t gpuEpoch = 0;

  private:
    void recomputeBounds();

    std::string name_;
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<SubMesh> subMeshes_;
    Bounds bounds_;
    uint32_t serial_;
    uint32_t version_ = 1;
};

}  // namespace eng
