/*
 * Turns a glTF model into flat triangle lists per node, so tests can measure shapes without
 * following indices or buffers. A resource path is joined to the asset folder, tinygltf parses the
 * file, and the nodes of one scene are copied into plain structs that outlive the parsed model.
 * The implementation macro puts tinygltf's function bodies into this source file, so no other file
 * linked with it may define it too.
 */
#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE_WRITE
#include "asset_files.h"

#include <tiny_gltf.h>

#include <cstdlib>
#include <fstream>
#include <glm/gtc/quaternion.hpp>

namespace ihtest {

std::filesystem::path assetDir() {
    const char* d = std::getenv("IRONHIVE_ASSETS");
    return d ? std::filesystem::path(d) : std::filesystem::path("assets");
}

// Splits each line at its first space, so a path may itself contain spaces: "mesh A/B c" gives
// "mesh" and "A/B c". A list that cannot be opened yields an empty result, not an error.
std::vector<std::pair<std::string, std::string>> listed() {
    std::vector<std::pair<std::string, std::string>> out;
    std::ifstream in(IH_ASSET_PATHS);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        auto sp = line.find(' ');
        out.emplace_back(line.substr(0, sp), line.substr(sp + 1));
    }
    return out;
}

GltfFile loadGltf(const std::string& res) {
    GltfFile f;
    tinygltf::Model m;
    tinygltf::TinyGLTF loader;
    std::string warn;
    f.ok = loader.LoadASCIIFromFile(&m, &f.error, &warn, (assetDir() / (res + ".gltf")).string());
    if (!f.ok) return f;
    for (auto& mat : m.materials) f.materialNames.push_back(mat.name);
    for (auto& img : m.images) f.imageNames.push_back(img.name);
    // A model that names no default scene has -1 here and falls back to scene 0. Only the scene's
    // direct nodes are visited; children are not descended into.
    const auto& scene = m.scenes[size_t(m.defaultScene < 0 ? 0 : m.defaultScene)];
    for (int ni : scene.nodes) {
        const tinygltf::Node& n = m.nodes[size_t(ni)];
        NodeData d;
        if (n.translation.size() == 3)
            d.t = glm::vec3(float(n.translation[0]), float(n.translation[1]),
                            float(n.translation[2]));
        if (n.scale.size() == 3)
            d.s = glm::vec3(float(n.scale[0]), float(n.scale[1]), float(n.scale[2]));
        // glTF stores a rotation as x, y, z, w, while glm's constructor takes w first.
        if (n.rotation.size() == 4)
            d.r = glm::mat4_cast(glm::quat(float(n.rotation[3]), float(n.rotation[0]),
                                           float(n.rotation[1]), float(n.rotation[2])));
        if (n.mesh >= 0)
            for (const auto& p : m.meshes[size_t(n.mesh)].primitives) {
                const auto& acc = m.accessors[size_t(p.attributes.at("POSITION"))];
                const auto& view = m.bufferViews[size_t(acc.bufferView)];
                const unsigned char* data =
                    m.buffers[size_t(view.buffer)].data.data() + view.byteOffset + acc.byteOffset;
                const auto& idx = m.accessors[size_t(p.indices)];
                const auto& iv = m.bufferViews[size_t(idx.bufferView)];
                const unsigned char* id =
                    m.buffers[size_t(iv.buffer)].data.data() + iv.byteOffset + idx.byteOffset;
                const auto& nacc = m.accessors[size_t(p.attributes.at("NORMAL"))];
                const auto& nv = m.bufferViews[size_t(nacc.bufferView)];
                const unsigned char* nd =
                    m.buffers[size_t(nv.buffer)].data.data() + nv.byteOffset + nacc.byteOffset;
                for (size_t i = 0; i < idx.count; ++i) {
                    // Any index type other than unsigned short is read as 32-bit.
                    size_t k = idx.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT
                                   ? reinterpret_cast<const uint16_t*>(id)[i]
                                   : reinterpret_cast<const uint32_t*>(id)[i];
                    // Vertices are taken as tightly packed float triples of 12 bytes, so vertex 5
                    // starts at byte 60.
                    const float* v = reinterpret_cast<const float*>(data + k * 12);
                    const float* n = reinterpret_cast<const float*>(nd + k * 12);
                    d.positions.push_back({v[0], v[1], v[2]});
                    d.normals.push_back({n[0], n[1], n[2]});
                }
                const bool both = p.material >= 0 && m.materials[size_t(p.material)].doubleSided;
                // Resizing fills only the new entries, so earlier primitives keep their flags:
                // after 2 triangles, a primitive of 3 grows the list to 5 and sets the last three.
                d.doubleSided.resize(d.positions.size() / 3, both);
                if (p.material >= 0) {
                    const auto& mat = m.materials[size_t(p.material)];
                    d.materials.push_back(mat.name);
                    int tex = mat.pbrMetallicRoughness.baseColorTexture.index;
                    if (tex >= 0)
                        d.textures.push_back(m.images[size_t(m.textures[size_t(tex)].source)].name);
                }
            }
        // Nodes sharing a name overwrite each other, and the last one stays.
        f.nodes[n.name] = d;
    }
    return f;
}

}  // namespace ihtest
