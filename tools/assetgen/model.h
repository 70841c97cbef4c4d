#pragma once
// A model resource: named nodes with meshes and named materials, written as glTF 2.0
// (.gltf with one embedded base64 buffer).

#include <filesystem>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "mesh.h"

namespace ag {

struct MaterialDef {
    std::string name;
    glm::vec4 color{1.0f};
    std::string textureFile;  // file name next to the .gltf, "" for none
    std::string textureName;  // the texture's own name (what material lookups by texture see)
    bool unlit = false;       // drawn without light (KHR_materials_unlit)
    bool blend = false;       // alpha blended
    // Both sides are seen (an open surface looked at from behind too). Closed meshes wind
    // their faces outward and are drawn from the front only; blended ones are double-sided
    // anyway, their back showing through their front.
    bool doubleSided = false;
};

struct NodeDef {
    std::string name;
    glm::vec3 t{0.0f};
    glm::quat r{1, 0, 0, 0};
    glm::vec3 s{1.0f};
    int mesh = -1;
    std::vector<int> children;
};

class Model {
  public:
    int material(const MaterialDef& m);  // adds or finds by name
    int materialIndex(const std::string& name) const;
    // A top-level node (a child of the resource root) holding `mesh`.
    int node(const std::string& name, Mesh mesh, glm::vec3 t = glm::vec3(0),
             glm::vec3 s = glm::vec3(1), glm::quat r = glm::quat(1, 0, 0, 0));
    int child(int parent, const std::string& name, Mesh mesh, glm::vec3 t = glm::vec3(0));

    const std::vector<MaterialDef>& materials() const { return materials_; }
    const std::vector<Mesh>& meshes() const { return meshes_; }
    const std::vector<NodeDef>& nodes() const { return nodes_; }
    const std::vector<int>& roots() const { return roots_; }
    NodeDef& nodeAt(int i) { return nodes_[size_t(i)]; }
    int findNode(const std::string& name) const;

    void write(const std::filesystem::path& file) const;

  private:
    std::vector<MaterialDef> materials_;
    std::vector<Mesh> meshes_;
    std::vector<NodeDef> nodes_;
    std::vector<int> roots_;
};

}  // namespace ag
