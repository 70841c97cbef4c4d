/*
 * Gathers materials, meshes and nodes in vectors and turns them into one glTF JSON document. The
 * vectors are linked by index only: Primitive::material points into the materials, NodeDef::mesh
 * into the meshes, and children and roots into the nodes. write() emits each vector in order, so
 * these indices become the glTF indices unchanged, and reordering or removing an entry would break
 * the links. Geometry goes through Buffer, where each stretch of bytes gets a view and an
 * accessor, and ends up as base64 text inside the document.
 */
#include "model.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace ag {

using nlohmann::json;

namespace {

// Short, stable decimal forms keep the files small and identical from run to run.
double q(float v) {
    double d = std::round(double(v) * 1e6) / 1e6;
    // Tiny negative values round to -0.0, which would be printed as "-0.0"; the comparison treats
    // both zeros alike and returns the plain one.
    return d == 0 ? 0.0 : d;
}

json vec(const glm::vec3& v) {
    return json::array({q(v.x), q(v.y), q(v.z)});
}

std::string base64(const std::vector<unsigned char>& data) {
    static const char* t = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Each started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve((data.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < data.size(); i += 3) {
        // Three bytes form a 24-bit number that is cut into four 6-bit table indices, highest
        // first: 77, 97, 110 becomes "TWFu".
        unsigned v = unsigned(data[i]) << 16 | unsigned(data[i + 1]) << 8 | data[i + 2];
        out += t[v >> 18 & 63];
        out += t[v >> 12 & 63];
        out += t[v >> 6 & 63];
        out += t[v & 63];
    }
    // One or two bytes are left over. The absent ones count as zero bits and "=" fills the group
    // up to four characters: the single byte 77 gives "TQ==".
    if (i < data.size()) {
        unsigned v = unsigned(data[i]) << 16;
        if (i + 1 < data.size()) v |= unsigned(data[i + 1]) << 8;
        out += t[v >> 18 & 63];
        out += t[v >> 12 & 63];
        out += i + 1 < data.size() ? t[v >> 6 & 63] : '=';
        out += '=';
    }
    return out;
}

struct Buffer {
    std::vector<unsigned char> bytes;
    // Starts each block on a multiple of 4, because glTF wants offsets aligned to the component
    // size. Three 16-bit indices take 6 bytes, so the floats after them start at offset 8. The
    // returned offset already includes the padding.
    size_t append(const void* p, size_t n) {
        while (bytes.size() % 4) bytes.push_back(0);
        size_t at = bytes.size();
        bytes.resize(at + n);
        std::memcpy(bytes.data() + at, p, n);
        return at;
    }
};

}  // namespace

int Model::material(const MaterialDef& m) {
    // The name is the key: a second definition under a known name is ignored, even if its colour
    // or texture differs.
    int i = materialIndex(m.name);
    if (i >= 0) return i;
    materials_.push_back(m);
    return int(materials_.size()) - 1;
}

int Model::materialIndex(const std::string& name) const {
    for (size_t i = 0; i < materials_.size(); ++i)
        if (materials_[i].name == name) return int(i);
    return -1;
}

int Model::node(const std::string& name, Mesh mesh, glm::vec3 t, glm::vec3 s, glm::quat r) {
    NodeDef n;
    n.name = name;
    n.t = t;
    n.s = s;
    n.r = r;
    // An empty mesh leaves NodeDef::mesh at -1, which gives a node that only carries a transform
    // or children.
    if (!mesh.empty()) {
        meshes_.push_back(std::move(mesh));
        n.mesh = int(meshes_.size()) - 1;
    }
    nodes_.push_back(n);
    roots_.push_back(int(nodes_.size()) - 1);
    return int(nodes_.size()) - 1;
}

int Model::child(int parent, const std::string& name, Mesh mesh, glm::vec3 t) {
    int i = node(name, std::move(mesh), t);
    // node() has just listed the new node as a root, and it is the last entry, so this takes out
    // exactly that one. A glTF scene may list root nodes only. `parent` must be an index returned
    // earlier; it is not checked.
    roots_.pop_back();
    nodes_[size_t(parent)].children.push_back(i);
    return i;
}

int Model::findNode(const std::string& name) const {
    for (size_t i = 0; i < nodes_.size(); ++i)
        if (nodes_[i].name == name) return int(i);
    return -1;
}

void Model::write(const std::filesystem::path& file) const {
    json doc;
    doc["asset"] = {{"version", "2.0"}, {"generator", "Iron Hive assetgen"}};
    Buffer buf;
    json accessors = json::array(), views = json::array(), meshes = json::array();
    // Registers a stretch of the buffer and returns its view index. Target 34962 marks vertex
    // data, 34963 marks indices.
    auto view = [&](size_t offset, size_t length, int target) {
        views.push_back(
            {{"buffer", 0}, {"byteOffset", offset}, {"byteLength", length}, {"target", target}});
        return int(views.size()) - 1;
    };
    for (const Mesh& m : meshes_) {
        json prims = json::array();
        for (const Primitive& p : m.prims()) {
            // An accessor needs at least one element, and the bounds of no vertices would still be
            // the inverted start values.
            if (p.verts.empty()) continue;
            std::vector<float> pos, nrm, uv;
            Bounds b;
            for (const Vertex& v : p.verts) {
                // Stored rounded like the rest of the file so that min/max match exactly.
                glm::vec3 r(float(q(v.pos.x)), float(q(v.pos.y)), float(q(v.pos.z)));
                b.add(r);
                pos.insert(pos.end(), {r.x, r.y, r.z});
                nrm.insert(nrm.end(), {v.normal.x, v.normal.y, v.normal.z});
                uv.insert(uv.end(), {v.uv.x, v.uv.y});
            }
            size_t count = p.verts.size();
            // Sizes are in bytes, 4 per float: one triangle has 9 position floats, so 36 bytes.
            int vp = view(buf.append(pos.data(), pos.size() * 4), pos.size() * 4, 34962);
            accessors.push_back({{"bufferView", vp},
                                 {"componentType", 5126},
                                 {"count", count},
                                 {"type", "VEC3"},
                                 {"min", vec(b.min)},
                                 {"max", vec(b.max)}});
            int ap = int(accessors.size()) - 1;
            int vn = view(buf.append(nrm.data(), nrm.size() * 4), nrm.size() * 4, 34962);
            accessors.push_back(
                {{"bufferView", vn}, {"componentType", 5126}, {"count", count}, {"type", "VEC3"}});
            int an = int(accessors.size()) - 1;
            int vu = view(buf.append(uv.data(), uv.size() * 4), uv.size() * 4, 34962);
            accessors.push_back(
                {{"bufferView", vu}, {"componentType", 5126}, {"count", count}, {"type", "VEC2"}});
            int au = int(accessors.size()) - 1;
            int ai;
            // 65535 vertices, or 21845 triangles, still fit: the highest index is then 65534, and
            // 65535 is reserved in glTF. Larger primitives take 32-bit indices.
            if (count < 65536) {
                std::vector<uint16_t> idx(count);
                // Vertices are not shared, so the indices simply count up.
                for (size_t i = 0; i < count; ++i) idx[i] = uint16_t(i);
                int vi = view(buf.append(idx.data(), count * 2), count * 2, 34963);
                accessors.push_back({{"bufferView", vi},
                                     {"componentType", 5123},
                                     {"count", count},
                                     {"type", "SCALAR"}});
            } else {
                std::vector<uint32_t> idx(count);
                for (size_t i = 0; i < count; ++i) idx[i] = uint32_t(i);
                int vi = view(buf.append(idx.data(), count * 4), count * 4, 34963);
                accessors.push_back({{"bufferView", vi},
                                     {"componentType", 5125},
                                     {"count", count},
                                     {"type", "SCALAR"}});
            }
            ai = int(accessors.size()) - 1;
            prims.push_back({{"attributes", {{"POSITION", ap}, {"NORMAL", an}, {"TEXCOORD_0", au}}},
                             {"indices", ai},
                             {"material", p.material},
                             {"mode", 4}});
        }
        meshes.push_back({{"primitives", prims}});
    }
    json mats = json::array(), textures = json::array(), images = json::array();
    bool unlitUsed = false;
    for (const MaterialDef& m : materials_) {
        json pbr = {{"baseColorFactor",
                     json::array({q(m.color.r), q(m.color.g), q(m.color.b), q(m.color.a)})},
                    {"metallicFactor", 0.0},
                    {"roughnessFactor", 1.0}};
        if (!m.textureFile.empty()) {
            int img = -1;
            // Materials with the same file share one image; the name given by the first of them is
            // kept.
            for (size_t i = 0; i < images.size(); ++i)
                if (images[i]["uri"] == m.textureFile) img = int(i);
            if (img < 0) {
                images.push_back({{"uri", m.textureFile},
                                  {"name", m.textureName.empty() ? m.textureFile : m.textureName}});
                // Images and textures are pushed in pairs, so one index serves for both.
                textures.push_back({{"source", int(images.size()) - 1},
                                    {"sampler", 0},
                                    {"name", images.back()["name"]}});
                img = int(images.size()) - 1;
            }
            pbr["baseColorTexture"] = {{"index", img}};
        }
        json jm = {{"name", m.name}, {"pbrMetallicRoughness", pbr}};
        if (m.blend) jm["alphaMode"] = "BLEND";
        if (m.doubleSided || m.blend) jm["doubleSided"] = true;
        if (m.unlit) {
            jm["extensions"] = {{"KHR_materials_unlit", json::object()}};
            unlitUsed = true;
        }
        mats.push_back(jm);
    }
    json nodes = json::array();
    for (const NodeDef& n : nodes_) {
        json jn = {{"name", n.name}};
        if (n.t != glm::vec3(0)) jn["translation"] = vec(n.t);
        // Values equal to the glTF defaults are left out. The rotation is written x, y, z, w,
        // while the glm constructor takes w first.
        if (n.r != glm::quat(1, 0, 0, 0))
            jn["rotation"] = json::array({q(n.r.x), q(n.r.y), q(n.r.z), q(n.r.w)});
        if (n.s != glm::vec3(1)) jn["scale"] = vec(n.s);
        if (n.mesh >= 0) jn["mesh"] = n.mesh;
        if (!n.children.empty()) jn["children"] = n.children;
        nodes.push_back(jn);
    }
    doc["scene"] = 0;
    doc["scenes"] = json::array({{{"nodes", roots_}, {"name", file.stem().string()}}});
    doc["nodes"] = nodes;
    if (!meshes.empty()) doc["meshes"] = meshes;
    if (!mats.empty()) doc["materials"] = mats;
    if (!textures.empty()) {
        doc["textures"] = textures;
        doc["images"] = images;
        // Linear filtering, repeat wrapping (roads and walls repeat their pictures).
        doc["samplers"] = json::array(
            {{{"magFilter", 9729}, {"minFilter", 9987}, {"wrapS", 10497}, {"wrapT", 10497}}});
    }
    // glTF requires every extension in use to be listed at the top level as well.
    if (unlitUsed) doc["extensionsUsed"] = json::array({"KHR_materials_unlit"});
    // A model without geometry gets no buffer section, since glTF does not allow empty arrays or a
    // buffer of zero length.
    if (!buf.bytes.empty()) {
        doc["accessors"] = accessors;
        doc["bufferViews"] = views;
        doc["buffers"] =
            json::array({{{"byteLength", buf.bytes.size()},
                          {"uri", "data:application/octet-stream;base64," + base64(buf.bytes)}}});
    }
    // Creates the folders first, as opening a file does not. The exception thrown on failure ends
    // the run in main().
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + file.string());
    out << doc.dump(1) << '\n';
}

}  // namespace ag
