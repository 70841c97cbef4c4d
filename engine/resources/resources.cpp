/*
 * Turns resource paths into files, loads them and keeps the results in one map per kind. A lookup
 * tries the cache, then resolve(), then the loader for that kind, and stores the outcome even when
 * it is null, so a failed path is not tried again until clear(). Meshes are found inside object
 * templates, and JSON templates call back into this cache for their models, meshes and textures,
 * so loading can re-enter it. The maps and the unresolved set have no lock here.
 */
#include "engine/resources/resources.h"

#include <cstdlib>
#include <filesystem>

#include "engine/platform/bounded_file.h"
#include "engine/platform/log.h"
#include "engine/render/text_mesh.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

std::string baseName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Searches depth first, a node before its children, and accepts either the mesh's name or the
// node's. An empty name takes the first mesh found.
std::shared_ptr<Mesh> findMeshShared(const TemplateNode& n, const std::string& name) {
    if (n.mesh && (name.empty() || n.mesh->name() == name || n.name == name)) return n.mesh;
    for (const TemplateNode& c : n.children)
        if (auto m = findMeshShared(c, name)) return m;
    return nullptr;
}

}  // namespace

Resources::Resources() : root_(findAssetRoot()) {}

std::string Resources::findAssetRoot() {
    // An empty variable counts as unset. A set one is used as it is, without checking that the
    // folder exists.
    if (const char* env = std::getenv("IRONHIVE_ASSETS"); env && *env) return env;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // Without a readable link the folder is relative to the working directory.
    if (ec) return "assets";
    // Next to the executable; in a build tree, one folder up (build/app/ironhive and
    // build/assets); in an installed tree, under share/.
    const fs::path dir = exe.parent_path();
    // For /opt/x/bin/ironhive this tries /opt/x/bin/assets, /opt/x/assets and
    // /opt/x/share/ironhive/assets, in that order.
    for (const fs::path& p : {dir / "assets", dir.parent_path() / "assets",
                              dir.parent_path() / "share" / "ironhive" / "assets"})
        if (fs::is_directory(p, ec)) return p.string();
    return (dir / "assets").string();
}

void Resources::setAssetRoot(std::string dir) {
    root_ = std::move(dir);
    // Cache keys do not include the root, so old entries, misses among them, would otherwise still
    // answer for the new folder.
    clear();
}

// Only the cache's references go; a resource held elsewhere lives on, and the next request loads a
// second object.
void Resources::clear() {
    textures_.clear();
    fonts_.clear();
    clips_.clear();
    templates_.clear();
    meshes_.clear();
    unresolved_.clear();
}

std::string Resources::resolve(const std::string& path,
                               std::initializer_list<const char*> exts) const {
    // Any ".." is refused, even within a name such as "a..b".
    if (path.empty() || path.find("..") != std::string::npos) return {};
    const fs::path base = fs::path(root_) / path;
    std::error_code ec;
    // The order of exts decides between files of the same name: for templates a .json hides a
    // .gltf.
    for (const char* ext : exts) {
        fs::path p = base;
        // Appends the extension instead of replacing one, so "Car.v2" looks for "Car.v2.png", not
        // "Car.png".
        p += ext;
        if (fs::is_regular_file(p, ec)) return p.string();
    }
    // A path that names its extension already.
    if (base.has_extension() && fs::is_regular_file(base, ec)) return base.string();
    return {};
}

void Resources::unresolved(const std::string& path, const char* kind) {
    // The set is keyed by path alone, so a path that fails as a picture and again as a font is
    // warned about and counted once.
    if (unresolved_.insert(path).second)
        log::warning(std::string("resource not found: ") + kind + " \"" + path + "\"");
}

std::shared_ptr<Texture> Resources::texture(const std::string& path) {
    if (path.empty()) return nullptr;
    // The key is the exact spelling: "Images/logo" and "Images/logo.png" may reach the same file
    // but are cached as separate textures.
    if (auto it = textures_.find(path); it != textures_.end()) return it->second;
    std::shared_ptr<Texture> t;
    const std::string file = resolve(path, {".png"});
    if (!file.empty()) t = loadPng(file, fs::path(baseName(path)).stem().string());
    if (!t) unresolved(path, "picture");
    textures_.emplace(path, t);
    return t;
}

std::shared_ptr<Font> Resources::font(const std::string& path) {
    if (path.empty()) return nullptr;
    if (auto it = fonts_.find(path); it != fonts_.end()) return it->second;
    std::shared_ptr<Font> f;
    const std::string file = resolve(path, {".ttf", ".otf", ".TTF", ".OTF"});
    if (!file.empty()) {
        std::vector<uint8_t> data;
        const FileReadResult read = readFileBounded(file, file_limits::kFont, data);
        if (read.ok()) {
            f = std::make_shared<Font>(baseName(path), std::move(data));
            if (!f->valid()) {
                // The message needs problem(), so it is written before the font is dropped.
                log::warning("font " + file + " is damaged or not a TrueType font (" +
                             f->problem() + ")");
                f.reset();
            }
        } else {
            log::warning("font " + read.error);
        }
    }
    if (!f) unresolved(path, "font");
    fonts_.emplace(path, f);
    return f;
}

std::shared_ptr<const AudioClip> Resources::clip(const std::string& path) {
    if (path.empty()) return nullptr;
    if (auto it = clips_.find(path); it != clips_.end()) return it->second;
    std::shared_ptr<const AudioClip> c;
    const std::string file = resolve(path, {".wav", ".ogg"});
    if (!file.empty()) c = loadAudioClip(file, baseName(path));
    if (!c) unresolved(path, "sound");
    clips_.emplace(path, c);
    return c;
}

// If A uses B as its model and B uses A, B finds A's empty slot and is built without A's children.
std::shared_ptr<const ObjectTemplate> Resources::objectTemplate(const std::string& path) {
    if (path.empty()) return nullptr;
    if (auto it = templates_.find(path); it != templates_.end()) return it->second;
    // Reserve the slot first: a template that names itself as its model finds the empty
    // result instead of recursing forever.
    templates_.emplace(path, nullptr);
    std::shared_ptr<const ObjectTemplate> t;
    const std::string file = resolve(path, {".json", ".gltf", ".glb"});
    if (!file.empty()) {
        // The resolved file decides the loader, since the path usually has no extension.
        t = fs::path(file).extension() == ".json" ? loadJsonTemplate(file, path)
                                                  : loadGltf(file, baseName(path));
    }
    if (!t) unresolved(path, "template");
    // Assignment is needed here: emplace would leave the reserved null in place.
    templates_[path] = t;
    return t;
}

std::shared_ptr<Mesh> Resources::mesh(const std::string& path) {
    // The built-in shapes, by either spelling the templates use.
    if (path == "Cube" || path == "builtin:cube") return Mesh::cube();
    if (path == "Quad" || path == "builtin:quad") return Mesh::quad();
    if (path.empty()) return nullptr;
    if (auto it = meshes_.find(path); it != meshes_.end()) return it->second;
    const size_t hash = path.find('#');
    // "Meshes/Road#Kerb" splits into "Meshes/Road" and "Kerb". Without '#', hash is npos, so
    // substr takes the whole path and the name stays empty.
    const std::string file = path.substr(0, hash);
    const std::string name = hash == std::string::npos ? "" : path.substr(hash + 1);
    std::shared_ptr<Mesh> m;
    if (auto t = objectTemplate(file)) {
        m = findMeshShared(t->root(), name);
        // Reported only when the template loaded but holds no such mesh; a missing file was
        // already reported by objectTemplate().
        if (!m) unresolved(path, "mesh");
    }
    meshes_.emplace(path, m);
    return m;
}

GameObject* Resources::instantiate(const std::string& path, Scene& scene,
                                   const InstantiateOptions& options) {
    auto t = objectTemplate(path);
    return t ? t->instantiate(scene, options) : nullptr;
}

Resources& resources() {
    // Built on the first call, which is when the asset folder is looked up; a later change of the
    // environment variable has no effect.
    static Resources r;
    return r;
}

glm::vec2 measureText(const std::string& fontPath, float size, std::string_view text,
                      float maxWidth) {
    std::shared_ptr<Font> f = fontPath.empty() ? nullptr : resources().font(fontPath);
    // Covers both an empty path and a font that failed to load.
    if (!f) f = defaultFont();
    return measureText(*f, size, text, maxWidth);
}

}  // namespace eng
