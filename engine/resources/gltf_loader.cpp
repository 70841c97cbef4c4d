// glTF 2.0 models (.gltf with its buffers and pictures, or .glb) as object templates. The
// coordinates are taken as they stand, in the game's frame (y up, z forward, x right): the
// game's own asset generator writes them that way. Meshes are made flat-shaded on load.

// The JSON library first: tiny_gltf.h would otherwise declare it with hidden visibility.
#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"

#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE_WRITE
#include <tiny_gltf.h>

#include <algorithm>
#include <filesystem>
#include <map>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/platform/bounded_file.h"
#include "engine/platform/checked_size.h"
#include "engine/platform/log.h"
#include "engine/platform/printable_text.h"

namespace eng {

namespace {

using tinygltf::Accessor;
using tinygltf::Model;

// The bytes of one accessor element, or null when the accessor points outside its buffer.
struct AccessorView {
    // Points into the Model's own buffer and owns nothing, so the Model must outlive the view. A
    // null pointer marks a view that viewOf() has not filled.
    const uint8_t* data = nullptr;
    // Bytes from the start of one element to the start of the next; larger than the element itself
    // when attributes are interleaved.
    size_t stride = 0;
    size_t count = 0;
    int componentType = 0;
    int components = 0;
    // For integer types: the stored number stands for a fraction of the type's largest value, and
    // component() divides accordingly.
    bool normalized = false;
};

// Gives 0 for matrices and unknown types, which viewOf() turns into a refusal.
int componentCount(int type) {
    switch (type) {
        case TINYGLTF_TYPE_SCALAR:
            return 1;
        case TINYGLTF_TYPE_VEC2:
            return 2;
        case TINYGLTF_TYPE_VEC3:
            return 3;
        case TINYGLTF_TYPE_VEC4:
            return 4;
        default:
            return 0;
    }
}

// Why an accessor cannot be read, or null when it can.
const char* viewOf(const Model& m, int accessorIndex, AccessorView& out) {
    // Each index in the chain accessor, buffer view, buffer is checked before it is followed. An
    // accessor without a buffer view has -1 there and is refused too.
    if (accessorIndex < 0 || accessorIndex >= int(m.accessors.size())) return "no such accessor";
    const Accessor& a = m.accessors[accessorIndex];
    if (a.bufferView < 0 || a.bufferView >= int(m.bufferViews.size())) return "no such buffer view";
    const tinygltf::BufferView& bv = m.bufferViews[a.bufferView];
    if (bv.buffer < 0 || bv.buffer >= int(m.buffers.size())) return "no such buffer";
    const auto& buf = m.buffers[bv.buffer].data;
    const int comps = componentCount(a.type);
    const int csize = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(a.componentType));
    if (comps == 0 || csize <= 0) return "unknown element type";
    const size_t elem = size_t(comps) * size_t(csize);
    // A stride of 0 means tightly packed elements: three floats give 3 * 4 = 12 bytes.
    const size_t stride = bv.byteStride ? bv.byteStride : elem;
    if (stride < elem) return "byte stride smaller than one element";
    // Every size here comes from the file: each sum and product is checked, so that a huge
    // count cannot wrap around and pass the bounds test.
    if (!checked::fits(bv.byteOffset, bv.byteLength, buf.size()))
        return "buffer view points outside its buffer";
    // The view's offset and the accessor's own add up to a position counted from the start of the
    // buffer.
    const std::optional<size_t> start = checked::add(bv.byteOffset, a.byteOffset);
    if (!start) return "accessor offset out of range";
    // With a count of 0 the subtraction below would wrap around, so the range test is skipped; the
    // loops over such a view run zero times and read nothing.
    if (a.count > 0) {
        // The last element needs only its own bytes, not a full stride. With start 0, stride 32,
        // 12-byte elements and a count of 3, the end is 64 + 12 = 76, not 96.
        const std::optional<size_t> span = checked::mul(stride, a.count - 1);
        const std::optional<size_t> last =
            span ? checked::add(*start, *span) : std::optional<size_t>();
        const std::optional<size_t> end = last ? checked::add(*last, elem) : last;
        // The plain sum on the right cannot wrap, because checked::fits() has already held it
        // within the buffer's size.
        if (!end || *end > buf.size() || *end > bv.byteOffset + bv.byteLength)
            return "accessor points outside its buffer view";
    }
    // Filled only on success; after a refusal the caller's view keeps what it had.
    out = {buf.data() + *start, stride, a.count, a.componentType, comps, a.normalized};
    return nullptr;
}

// Reads component c of element i as a float, with no range check of its own: the view must have
// passed viewOf(), with i below count and c below components. Component types without a case read
// as 0.
float component(const AccessorView& v, size_t i, int c) {
    const uint8_t* p = v.data + v.stride * i;
    switch (v.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: {
            float f;
            // Copied byte by byte because offsets from the file need not be aligned for a float.
            std::memcpy(&f, p + c * 4, 4);
            return f;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: {
            const float f = p[c];
            // Normalized bytes map 0..255 onto 0..1, so 51 reads as 0.2; otherwise 51 reads as 51.
            return v.normalized ? f / 255.0f : f;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            uint16_t s;
            std::memcpy(&s, p + c * 2, 2);
            return v.normalized ? s / 65535.0f : float(s);
        }
        default:
            return 0.0f;
    }
}

// Reads index i under the same conditions as component(). The result for an unsupported type can
// never pass for a vertex number, though makeMesh() refuses such types before it reads any index.
uint32_t indexAt(const AccessorView& v, size_t i) {
    const uint8_t* p = v.data + v.stride * i;
    switch (v.componentType) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return p[0];
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            uint16_t s;
            std::memcpy(&s, p, 2);
            return s;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
            uint32_t u;
            std::memcpy(&u, p, 4);
            return u;
        }
        default:
            return UINT32_MAX;
    }
}

// Lookup tables whose positions match the model's own numbering, so an entry that fails to load
// must still take its place. They are filled in the order textures, materials, meshes, since each
// stage looks up the one before.
struct Loaded {
    // May hold null where the picture is missing or has an unusable format.
    std::vector<std::shared_ptr<Texture>> textures;    // per glTF texture
    std::vector<std::shared_ptr<Material>> materials;  // per glTF material
    std::vector<std::shared_ptr<Mesh>> meshes;         // per glTF mesh
    // Runs parallel to meshes: entry n lists the materials of mesh n, one per submesh and in the
    // same order.
    std::vector<std::vector<std::shared_ptr<Material>>> meshMaterials;
};

// `file` is the picture's own file when it has one: its pixels are decoded from it when they
// are first needed (and again after an upload let them go). Pictures held in the model itself
// are decoded already.
std::shared_ptr<Texture> makeTexture(const Model& m, const tinygltf::Texture& t,
                                     const std::string& file) {
    // A null result is stored by the caller as it is, so the textures after it keep their numbers.
    if (t.source < 0 || t.source >= int(m.images.size())) return nullptr;
    const tinygltf::Image& img = m.images[t.source];
    // Only 8-bit channels are handled below. For a picture in its own file these fields were
    // filled in by loadImage().
    if (img.width <= 0 || img.height <= 0 || img.component <= 0 || img.bits != 8) return nullptr;
    std::string name = img.name;
    // Falls back on the uri's file name without folder or extension: "maps/wall.png" becomes
    // "wall". Without a slash, npos + 1 wraps to 0 and the whole uri is kept.
    if (name.empty() && !img.uri.empty()) {
        name = img.uri.substr(img.uri.find_last_of('/') + 1);
        name = name.substr(0, name.find_last_of('.'));
    }
    std::shared_ptr<Texture> tex;
    const size_t px = size_t(img.width) * img.height;
    // No pixels but a known file means that loadImage() only measured the picture. The reader
    // captures its own copy of the path, as it may run long after the model is gone.
    if (img.image.empty() && !file.empty()) {
        tex = std::make_shared<Texture>(name, img.width, img.height,
                                        [file] { return readPicturePixels(file); });
    } else {
        // The loops below trust width, height and component, so the pixel data must be at least
        // that long.
        if (img.image.size() < px * img.component) return nullptr;
        // Starting at 255 leaves the alpha opaque when the picture has only three channels.
        std::vector<uint8_t> rgba(px * 4, 255);
        for (size_t i = 0; i < px; ++i)
            for (int c = 0; c < std::min(img.component, 4); ++c)
                rgba[i * 4 + c] = img.image[i * img.component + c];
        // The copy above put a grey picture's alpha into the green slot, so alpha is taken from
        // the source again: grey 90 with alpha 40 becomes 90, 90, 90, 40.
        if (img.component < 3)  // grey (and alpha): spread the grey
            for (size_t i = 0; i < px; ++i) {
                rgba[i * 4 + 1] = rgba[i * 4 + 2] = rgba[i * 4];
                rgba[i * 4 + 3] = img.component == 2 ? img.image[i * 2 + 1] : 255;
            }
        tex = std::make_shared<Texture>(name, img.width, img.height, std::move(rgba));
    }
    // Only an explicit nearest magnification filter changes anything; otherwise the texture keeps
    // its own default.
    if (t.sampler >= 0 && t.sampler < int(m.samplers.size()) &&
        m.samplers[t.sampler].magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST)
        tex->setFilter(FilterMode::Point);
    return tex;
}

// Needs l.textures complete, because the base colour texture is looked up there by index.
std::shared_ptr<Material> makeMaterial(const Model& m, const tinygltf::Material& src,
                                       const Loaded& l) {
    std::string shader = shaders::kLit;
    // The order of the two tests matters: a material that is both unlit and blended ends up with
    // the sprite shader.
    if (src.extensions.count("KHR_materials_unlit")) shader = shaders::kUnlit;
    if (src.alphaMode == "BLEND") shader = shaders::kSprite;
    auto mat = std::make_shared<Material>(src.name.empty() ? "Default-Material" : src.name, shader);
    const auto& f = src.pbrMetallicRoughness.baseColorFactor;
    if (f.size() == 4) mat->setColor(glm::vec4(f[0], f[1], f[2], f[3]));
    const int ti = src.pbrMetallicRoughness.baseColorTexture.index;
    if (ti >= 0 && ti < int(l.textures.size())) mat->setMainTexture(l.textures[ti]);
    mat->setDoubleSided(src.doubleSided);
    (void)m;
    return mat;
}

// Says once per primitive what is wrong with it.
struct MeshProblems {
    // Held by reference, so the path must outlive this object; loadGltfFromMemory() uses it only
    // within its own call.
    const std::string& file;
    void operator()(const tinygltf::Mesh& mesh, size_t primitive, const std::string& what) const {
        log::warning("glTF " + file + ": mesh \"" + mesh.name + "\" primitive " +
                     std::to_string(primitive) + ": " + what);
    }
};

// Low-poly models stay far below this; a damaged count must not make the flat-shaded copy
// take gigabytes.
constexpr size_t kMaxModelIndices = size_t(1) << 22;

// Joins the triangle primitives of one glTF mesh into shared vertex and index arrays. Each
// primitive kept adds one submesh and one entry in mats, so submesh k is drawn with mats[k]; one
// left out adds neither. All checks on a primitive come before the first append, so a refused one
// leaves nothing behind in the arrays.
std::shared_ptr<Mesh> makeMesh(const Model& m, const tinygltf::Mesh& src, const Loaded& l,
                               std::vector<std::shared_ptr<Material>>& mats,
                               const MeshProblems& problem) {
    std::vector<Vertex> verts;
    std::vector<uint32_t> idx;
    std::vector<SubMesh> subs;
    for (size_t pi = 0; pi < src.primitives.size(); ++pi) {
        const tinygltf::Primitive& p = src.primitives[pi];
        // A mode of -1 counts as unset, for which glTF's default is triangles. Points, lines,
        // strips and fans are passed over without a warning.
        if (p.mode != TINYGLTF_MODE_TRIANGLES && p.mode != -1) continue;
        auto pos = p.attributes.find("POSITION");
        if (pos == p.attributes.end()) {
            problem(src, pi, "no POSITION attribute; the primitive is left out");
            continue;
        }
        AccessorView pv;
        if (const char* why = viewOf(m, pos->second, pv)) {
            problem(src, pi, std::string("POSITION: ") + why + "; the primitive is left out");
            continue;
        }
        // The vertex loop reads three components per position, so anything else must be turned
        // away here.
        if (pv.components != 3 || pv.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT) {
            problem(src, pi, "POSITION is not three floats; the primitive is left out");
            continue;
        }
        // An optional attribute that cannot be read is left out; the shape still loads.
        auto optional = [&](const char* name, int comps, AccessorView& v) {
            // An absent attribute gives false silently, an unreadable one gives false with a
            // warning. The counts must match because the vertex loop reads every attribute with
            // the position's index.
            const auto it = p.attributes.find(name);
            if (it == p.attributes.end()) return false;
            const char* why = viewOf(m, it->second, v);
            if (!why && (v.components != comps || v.count != pv.count))
                why = "does not match the positions";
            if (why) problem(src, pi, std::string(name) + ": " + why + "; it is left out");
            return why == nullptr;
        };
        AccessorView nv, tv;
        const bool hasN = optional("NORMAL", 3, nv);
        const bool hasT = optional("TEXCOORD_0", 2, tv);

        AccessorView iv;
        // Without indices the vertices are taken in order, three to a triangle.
        const bool indexed = p.indices >= 0;
        if (indexed) {
            const char* why = viewOf(m, p.indices, iv);
            if (!why && (iv.components != 1 ||
                         (iv.componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE &&
                          iv.componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT &&
                          iv.componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT)))
                why = "indices are not unsigned integers";
            if (why) {
                problem(src, pi, std::string("indices: ") + why + "; the primitive is left out");
                continue;
            }
            // Tested against this primitive's own vertices before the base is added. With 4
            // vertices, index 4 would otherwise land in the next primitive's vertices or past the
            // end of the array.
            bool inRange = true;
            for (size_t i = 0; i < iv.count && inRange; ++i) inRange = indexAt(iv, i) < pv.count;
            if (!inRange) {
                problem(src, pi, "an index points past the last vertex; the primitive is left out");
                continue;
            }
        }
        const size_t indexCount = indexed ? iv.count : pv.count;
        // The limit applies to the mesh's running totals, not to each primitive alone. Vertices
        // are counted as well, since a few indices may come with a huge vertex array. A smaller
        // primitive later in the list may still fit.
        if (idx.size() + indexCount > kMaxModelIndices ||
            verts.size() + pv.count > kMaxModelIndices) {
            problem(src, pi,
                    "more than " + std::to_string(kMaxModelIndices) +
                        " vertices or indices; the primitive is left out");
            continue;
        }

        // Indices in the file count from the primitive's own first vertex. If 24 vertices are
        // already stored, index 3 of this primitive becomes 27.
        const uint32_t base = static_cast<uint32_t>(verts.size());
        for (size_t i = 0; i < pv.count; ++i) {
            Vertex v;
            v.position = {component(pv, i, 0), component(pv, i, 1), component(pv, i, 2)};
            v.normal =
                hasN ? glm::vec3(component(nv, i, 0), component(nv, i, 1), component(nv, i, 2))
                     : glm::vec3(0.0f);
            // glTF puts v = 0 at the picture's top; the engine at its bottom.
            if (hasT) v.uv = {component(tv, i, 0), 1.0f - component(tv, i, 1)};
            verts.push_back(v);
        }
        // Must be made before the indices are appended, while idx.size() is still the position of
        // this submesh's first index.
        SubMesh sm{static_cast<uint32_t>(idx.size()), static_cast<uint32_t>(indexCount)};
        for (size_t i = 0; i < indexCount; ++i)
            idx.push_back(base + (indexed ? indexAt(iv, i) : uint32_t(i)));
        subs.push_back(sm);
        // A primitive with no valid material still gets an entry, or the later materials would
        // shift onto the wrong submeshes.
        if (p.material >= 0 && p.material < int(l.materials.size()))
            mats.push_back(l.materials[p.material]);
        else
            mats.push_back(std::make_shared<Material>("Default-Material"));
    }
    // set() has to come before makeFlat(), which works on the geometry the mesh holds. A mesh
    // whose primitives were all left out is still returned, empty, so that mesh numbers stay
    // aligned.
    auto mesh = std::make_shared<Mesh>(src.name);
    mesh->set(std::move(verts), std::move(idx), std::move(subs));
    mesh->makeFlat();
    return mesh;
}

// Fills out from node index and then, recursively, from its children. The index must be valid,
// which both callers check. Transform parts that the node does not give keep the defaults out came
// with.
void buildNode(const Model& m, int index, const Loaded& l, TemplateNode& out, int depth) {
    const tinygltf::Node& n = m.nodes[index];
    out.name = n.name.empty() ? "Node_" + std::to_string(index) : n.name;
    // A node gives its transform either as a matrix or as separate parts. Both glTF and glm store
    // matrices column by column, so the 16 numbers are copied straight across.
    if (n.matrix.size() == 16) {
        glm::mat4 mat;
        for (int i = 0; i < 16; ++i) glm::value_ptr(mat)[i] = float(n.matrix[i]);
        glm::vec3 skew;
        glm::vec4 persp;
        // Only scale, rotation and position have a place in a TemplateNode; skew and perspective
        // are dropped.
        glm::decompose(mat, out.scale, out.rotation, out.position, skew, persp);
    } else {
        if (n.translation.size() == 3)
            out.position = glm::vec3(n.translation[0], n.translation[1], n.translation[2]);
        // glTF orders a quaternion x, y, z, w, while this glm constructor takes w first, hence
        // index 3 before 0, 1 and 2.
        if (n.rotation.size() == 4)
            out.rotation = glm::normalize(glm::quat(float(n.rotation[3]), float(n.rotation[0]),
                                                    float(n.rotation[1]), float(n.rotation[2])));
        if (n.scale.size() == 3) out.scale = glm::vec3(n.scale[0], n.scale[1], n.scale[2]);
    }
    if (n.mesh >= 0 && n.mesh < int(l.meshes.size()) && l.meshes[n.mesh]) {
        out.mesh = l.meshes[n.mesh];
        // Copies the list of pointers, so nodes that use the same mesh share its Material objects.
        out.materials = l.meshMaterials[n.mesh];
    }
    // The node at this depth keeps its own transform and mesh; only its children are not followed.
    if (depth >= 64) return;  // a cycle or an absurd depth: stop here
    for (int c : n.children) {
        if (c < 0 || c >= int(m.nodes.size())) continue;
        // The reference to the new child stays valid through the recursion, which grows only the
        // child's own list; the next emplace_back() here comes after it has returned.
        out.children.emplace_back();
        buildNode(m, c, l, out.children.back(), depth + 1);
    }
}

}  // namespace

namespace {

namespace fs = std::filesystem;

// External buffers and pictures come only from the model's own folder, through the bounded
// reader; a uri is never expanded by a shell, and "../" or an absolute path cannot reach
// another file.
struct ModelFolder {
    fs::path dir;          // canonical; empty for a model read from memory (no external files)
    // Set by readWholeFile() and read by loadImage(), which is given a picture's bytes but not the
    // path they came from. Empty after a failed read.
    std::string lastRead;  // the external file read last
    // An image without an entry here is held in the model itself, and its pixels are decoded
    // during loading.
    std::map<int, std::string> pictureFiles;  // image index -> its file, for pictures in files

    // Compares whole path components after ".." and links are resolved. For the folder /a/model,
    // the file /a/model2/x fails at "model2", although a plain text prefix test would accept it.
    bool inside(const std::string& file) const {
        if (dir.empty()) return false;
        std::error_code ec;
        const fs::path p = fs::weakly_canonical(file, ec);
        if (ec) return false;
        const auto [d, f] = std::mismatch(dir.begin(), dir.end(), p.begin(), p.end());
        return d == dir.end();
    }
};

// The user pointer in these callbacks is the ModelFolder registered in loadGltfFromMemory(). The
// error code overload makes a file system error read as false instead of throwing.
bool fileExists(const std::string& file, void* user) {
    std::error_code ec;
    return static_cast<ModelFolder*>(user)->inside(file) && fs::is_regular_file(file, ec);
}

std::string expandNothing(const std::string& path, void*) {
    return path;
}

bool readWholeFile(std::vector<unsigned char>* out, std::string* err, const std::string& file,
                   void* user) {
    // Tested again here, so that reading does not depend on fileExists() having been asked first.
    if (!static_cast<ModelFolder*>(user)->inside(file)) {
        if (err) *err += file + ": outside the model's folder\n";
        return false;
    }
    const FileReadResult read = readFileBounded(file, file_limits::kModel, *out);
    if (!read.ok() && err) *err += read.error + "\n";
    // Buffers pass through here as well as pictures, so a path in lastRead alone does not mean
    // that the current image has a file.
    static_cast<ModelFolder*>(user)->lastRead = read.ok() ? file : std::string();
    return read.ok();
}

// Loading never needs to write, so every request to do so fails.
bool writeNothing(std::string*, const std::string&, const std::vector<unsigned char>&, void*) {
    return false;
}

// Pictures of a model: their header's size is checked before anything is decoded. A picture
// in a file of its own (tinygltf has just read it, and set its uri) is only measured here: its
// pixels are decoded from the file when they are first needed.
bool loadImage(tinygltf::Image* image, const int index, std::string* err, std::string* warn,
               int reqWidth, int reqHeight, const unsigned char* bytes, int size, void* user) {
    int w = 0, h = 0;
    // A negative size is raised to 0 first; cast directly it would become an enormous length.
    if (!readPictureSize(bytes, static_cast<size_t>(std::max(size, 0)), w, h)) {
        if (err) *err += "picture " + std::to_string(index) + " is damaged or too large\n";
        return false;
    }
    auto* folder = static_cast<ModelFolder*>(user);
    // Both conditions are needed: after an external buffer has been read lastRead is set, yet a
    // picture embedded in a buffer has no uri and must be decoded now.
    if (!image->uri.empty() && !folder->lastRead.empty()) {
        folder->pictureFiles[index] = folder->lastRead;
        // These are the fields makeTexture() checks. The pixel array stays empty, which is its
        // sign to decode later, and four channels match the RGBA rows that readPicturePixels()
        // gives.
        image->width = w;
        image->height = h;
        image->component = 4;
        image->bits = 8;
        image->pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
        return true;
    }
    // tinygltf takes this last argument as its own options structure, so the ModelFolder must not
    // be handed on; null selects its defaults.
    return tinygltf::LoadImageData(image, index, err, warn, reqWidth, reqHeight, bytes, size,
                                   nullptr);
}

// The file of a texture's picture when it is one of its own; empty for a picture held in a
// buffer or a data uri.
std::string pictureFile(const tinygltf::Texture& t, const ModelFolder& folder) {
    const auto found = folder.pictureFiles.find(t.source);
    return found == folder.pictureFiles.end() ? std::string() : found->second;
}

}  // namespace

// Parses the model, then converts textures, materials, meshes and finally the node tree, each step
// using the results of the one before. Gives null when parsing fails; a broken texture or
// primitive costs only itself. The file argument serves messages and the template's path, while
// name becomes the root's name.
std::shared_ptr<const ObjectTemplate> loadGltfFromMemory(const uint8_t* bytes, size_t size,
                                                         bool binary, const std::string& baseDir,
                                                         const std::string& file,
                                                         const std::string& name) {
    // The loader keeps this object's address for its callbacks, so it must live until parsing is
    // done.
    ModelFolder folder;
    if (!baseDir.empty()) {
        std::error_code ec;
        folder.dir = fs::weakly_canonical(baseDir, ec);
        // An empty folder makes inside() refuse everything, so a path that cannot be resolved
        // shuts out external files.
        if (ec) folder.dir.clear();
    }
    tinygltf::TinyGLTF loader;
    loader.SetFsCallbacks({&fileExists, &expandNothing, &readWholeFile, &writeNothing, &folder});
    loader.SetImageLoader(&loadImage, &folder);
    Model m;
    std::string err, warn;
    // Clamped so that the narrowing cannot wrap: a size of 2^32 + 10 would otherwise turn into 10.
    // The size limit below is tested before the length is used.
    const unsigned int length = static_cast<unsigned int>(std::min<size_t>(size, UINT32_MAX));
    const bool ok =
        size > file_limits::kModel ? false
        : binary ? loader.LoadBinaryFromMemory(&m, &err, &warn, bytes, length, baseDir)
                 : loader.LoadASCIIFromString(&m, &err, &warn, reinterpret_cast<const char*>(bytes),
                                              length, baseDir);
    if (!ok) {
        log::warning("glTF " + file + " does not load: " + printableExcerpt(err, 200));
        return nullptr;
    }
    Loaded l;
    const MeshProblems problems{file};
    for (const auto& t : m.textures)
        l.textures.push_back(makeTexture(m, t, pictureFile(t, folder)));
    for (const auto& mat : m.materials) l.materials.push_back(makeMaterial(m, mat, l));
    for (const auto& mesh : m.meshes) {
        // The list is added first so that makeMesh() can fill it in place through back().
        l.meshMaterials.emplace_back();
        l.meshes.push_back(makeMesh(m, mesh, l, l.meshMaterials.back(), problems));
    }
    // This root is an extra node with a default transform; the scene's own top nodes become its
    // children, even when there is just one.
    TemplateNode root;
    root.name = name;
    std::vector<int> roots;
    if (!m.scenes.empty()) {
        // An unset or invalid default scene falls back on the first one.
        const int s =
            m.defaultScene >= 0 && m.defaultScene < int(m.scenes.size()) ? m.defaultScene : 0;
        roots = m.scenes[s].nodes;
    } else {
        // Without scenes, the top nodes are those that no other node lists as a child. With three
        // nodes, of which node 0 has child 1, the roots are 0 and 2.
        std::vector<bool> isChild(m.nodes.size(), false);
        for (const auto& n : m.nodes)
            for (int c : n.children)
                if (c >= 0 && c < int(m.nodes.size())) isChild[c] = true;
        for (size_t i = 0; i < m.nodes.size(); ++i)
            if (!isChild[i]) roots.push_back(int(i));
    }
    for (int r : roots) {
        if (r < 0 || r >= int(m.nodes.size())) continue;
        root.children.emplace_back();
        buildNode(m, r, l, root.children.back(), 0);
    }
    return std::make_shared<ObjectTemplate>(file, std::move(root));
}

std::shared_ptr<const ObjectTemplate> loadGltf(const std::string& file, const std::string& name) {
    std::vector<uint8_t> bytes;
    const FileReadResult read = readFileBounded(file, file_limits::kModel, bytes);
    if (!read.ok()) {
        log::warning("glTF " + read.error);
        return nullptr;
    }
    // The ending is compared case-sensitively, and at least one character must precede it. Every
    // other name is parsed as JSON text.
    const bool binary = file.size() > 4 && file.compare(file.size() - 4, 4, ".glb") == 0;
    return loadGltfFromMemory(bytes.data(), bytes.size(), binary,
                              fs::path(file).parent_path().string(), file, name);
}

}  // namespace eng
