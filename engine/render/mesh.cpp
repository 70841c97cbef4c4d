/*
 * Builds triangle geometry and keeps its indices, submesh ranges and bounds consistent with each
 * other. New geometry enters through set, which filters it, so the other methods can index the
 * vertices without checking. Both set and makeFlat raise the version after changing the data,
 * while the serial stays fixed for the mesh's life. The cube and quad are built once through set
 * and then shared.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/render/gpu_release.h"

namespace eng {

namespace {

// Serials start at 1, and the atomic counter keeps them distinct when meshes are created on
// several threads.
uint32_t nextSerial() {
    static std::atomic<uint32_t> counter{0};
    return ++counter;
}

}  // namespace

Mesh::Mesh(std::string name) : name_(std::move(name)), serial_(nextSerial()) {}

Mesh::~Mesh() {
    gpu::releaseVertexArray(gpuVao, gpuEpoch);
    gpu::releaseBuffer(gpuVbo, gpuEpoch);
    gpu::releaseBuffer(gpuIbo, gpuEpoch);
}

void Mesh::set(std::vector<Vertex> vertices, std::vector<uint32_t> indices,
               std::vector<SubMesh> subMeshes) {
    // Cuts off an incomplete last triangle: 8 indices become 6.
    indices.resize(indices.size() / 3 * 3);
    // Comes after the trim, so the default range covers just the indices that remain.
    if (subMeshes.empty()) subMeshes.push_back({0, static_cast<uint32_t>(indices.size())});
    // Keep only whole triangles whose indices are valid; submesh ranges follow the kept ones.
    std::vector<uint32_t> kept;
    kept.reserve(indices.size());
    std::vector<SubMesh> ranges;
    for (const SubMesh& sm : subMeshes) {
        // Starts where the kept list ends now: if a first submesh of 6 indices loses one triangle,
        // the second starts at 3.
        SubMesh out{static_cast<uint32_t>(kept.size()), 0};
        // The sum is made in size_t so that it cannot wrap at 32 bits where size_t is wider; a
        // range running past the list is cut at its end.
        const size_t end = std::min<size_t>(indices.size(), size_t(sm.firstIndex) + sm.indexCount);
        for (size_t i = sm.firstIndex; i + 3 <= end; i += 3) {
            const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
            if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
            kept.insert(kept.end(), {a, b, c});
            out.indexCount += 3;
        }
        // An emptied submesh is stored as well, so later submeshes keep their position and with it
        // their material.
        ranges.push_back(out);
    }
    vertices_ = std::move(vertices);
    indices_ = std::move(kept);
    subMeshes_ = std::move(ranges);
    recomputeBounds();
    ++version_;
}

// The number and order of indices stay the same, so the submesh ranges still hold, and unchanged
// positions leave the bounds valid.
void Mesh::makeFlat() {
    std::vector<Vertex> verts;
    verts.reserve(indices_.size());
    std::vector<uint32_t> idx;
    idx.reserve(indices_.size());
    for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
        Vertex a = vertices_[indices_[i]], b = vertices_[indices_[i + 1]],
               c = vertices_[indices_[i + 2]];
        glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
        // The length is twice the triangle's area. A triangle with practically none has no usable
        // direction, so it keeps its vertex normals and the division by zero is avoided.
        const float len = glm::length(n);
        // Keep the authored side: flip the face normal towards the vertices' own normals.
        if (len > 1e-12f) {
            n /= len;
            // For the built-in quad the winding gives +z, but its vertex normals sum to (0, 0,
            // -3); the dot product is -3, so the stored normal becomes -z.
            if (glm::dot(n, a.normal + b.normal + c.normal) < 0.0f) n = -n;
            a.normal = b.normal = c.normal = n;
        }
        for (const Vertex& v : {a, b, c}) {
            idx.push_back(static_cast<uint32_t>(verts.size()));
            verts.push_back(v);
        }
    }
    vertices_ = std::move(verts);
    indices_ = std::move(idx);
    ++version_;
}

void Mesh::recomputeBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Starting from a real vertex, not from zero, keeps the box from stretching to the origin when
    // the mesh lies away from it.
    bounds_.min = bounds_.max = vertices_[0].position;
    for (const Vertex& v : vertices_) {
        bounds_.min = glm::min(bounds_.min, v.position);
        bounds_.max = glm::max(bounds_.max, v.position);
    }
}

// Callers all receive the same object, so changing it through one pointer changes it for everyone.
std::shared_ptr<Mesh> Mesh::cube() {
    static const std::shared_ptr<Mesh> mesh = [] {
        auto m = std::make_shared<Mesh>("Cube");
        std::vector<Vertex> v;
        std::vector<uint32_t> idx;
        // Each face: normal n, and two in-plane axes u, w with u x w pointing along -n in the
        // right-handed sense, so every face winds the same way seen from outside.
        const glm::vec3 normals[6] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                      {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
        for (const glm::vec3& n : normals) {
            // The helper must not be parallel to n, or the cross product would be zero; the faces
            // along y therefore use z.
            const glm::vec3 helper = std::abs(n.y) > 0.5f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
            const glm::vec3 u = glm::cross(helper, n);
            const glm::vec3 w = glm::cross(n, u);
            const uint32_t base = static_cast<uint32_t>(v.size());
            const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            const float su[4] = {-1, 1, 1, -1}, sw[4] = {-1, -1, 1, 1};
            for (int k = 0; k < 4; ++k)
                v.push_back({n * 0.5f + u * (0.5f * su[k]) + w * (0.5f * sw[k]), n, uvs[k]});
            idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
        m->set(std::move(v), std::move(idx));
        return m;
    }();
    return mesh;
}

std::shared_ptr<Mesh> Mesh::quad() {
    static const std::shared_ptr<Mesh> mesh = [] {
        auto m = std::make_shared<Mesh>("Quad");
        const glm::vec3 n(0, 0, -1);
        std::vector<Vertex> v = {{{-0.5f, -0.5f, 0}, n, {0, 0}},
                                 {{0.5f, -0.5f, 0}, n, {1, 0}},
                                 {{0.5f, 0.5f, 0}, n, {1, 1}},
                                 {{-0.5f, 0.5f, 0}, n, {0, 1}}};
        m->set(std::move(v), {0, 1, 2, 0, 2, 3});
        return m;
    }();
    return mesh;
}

}  // namespace eng
