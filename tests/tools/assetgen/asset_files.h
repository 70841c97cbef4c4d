#pragma once
// Reading the generated asset folder in tests: glTF models through tinygltf, the folder from
// IRONHIVE_ASSETS, the list of resources from the generator's own list.

#include <filesystem>
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ihtest {

std::filesystem::path assetDir();

// Every resource the game names (resource_paths.txt): kind ("mesh", "image", ...) and path.
std::vector<std::pair<std::string, std::string>> listed();

struct Box {
    glm::vec3 min{1e30f}, max{-1e30f};
    bool empty() const { return min.x > max.x; }
    void add(glm::vec3 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    void add(const Box& b) {
        if (!b.empty()) add(b.min), add(b.max);
    }
    glm::vec3 size() const { return max - min; }
    glm::vec3 center() const { return (min + max) * 0.5f; }
    bool contains(glm::vec3 p, float tol) const {
        return glm::all(glm::greaterThanEqual(p, min - tol)) &&
               glm::all(glm::lessThanEqual(p, max + tol));
    }
};

struct NodeData {
    glm::vec3 t{0}, s{1};
    glm::mat4 r{1};
    std::vector<glm::vec3> positions;  // the node's own mesh, in its frame (three per triangle)
    std::vector<glm::vec3> normals;
    std::vector<bool> doubleSided;  // per triangle: its material is drawn from both sides
    std::vector<std::string> materials, textures;
};

struct GltfFile {
    bool ok = false;
    std::string error;
    std::map<std::string, NodeData> nodes;  // top-level nodes by name
    std::vector<std::string> materialNames, imageNames;
};

// Loads "<resource path>.gltf" (images included).
GltfFile loadGltf(const std::string& res);

}  // namespace ihtest
