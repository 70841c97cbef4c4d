#pragma once
// Loading by resource path: slash-separated names without extension, relative to the asset
// folder ("Meshes/Units/.../Car_01a"). Each kind tries its file extensions: pictures .png, fonts
// .ttf/.otf, sounds .wav/.ogg, templates .json then .gltf/.glb. Everything is loaded once and
// cached. A path that finds nothing gives the empty result and one warning line (the first
// time), and is counted in unresolvedCount(); an empty path gives the empty result silently.

#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/font.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/resources/audio_clip.h"
#include "engine/resources/object_template.h"

namespace eng {

class Resources {
  public:
    Resources();

    // The asset folder: IRONHIVE_ASSETS when set, else the first "assets" folder found next to
    // the executable, one folder up, or under ../share/ironhive.
    static std::string findAssetRoot();
    void setAssetRoot(std::string dir);
    const std::string& assetRoot() const { return root_; }

    std::shared_ptr<Texture> texture(const std::string& path);
    std::shared_ptr<Font> font(const std::string& path);
    std::shared_ptr<const AudioClip> clip(const std::string& path);
    // A JSON template or a glTF model as an object tree.
    std::shared_ptr<const ObjectTemplate> objectTemplate(const std::string& path);
    // "Cube" and "Quad" (also "builtin:cube", "builtin:quad") are the built-in meshes; otherwise
    // the first mesh of a glTF model, or the one named after '#' ("Meshes/.../Road_01a#Road_01a").
    std::shared_ptr<Mesh> mesh(const std::string& path);
    // Shorthand: the template at `path` copied into the scene; null when nothing loads.
    GameObject* instantiate(const std::string& path, Scene& scene,
                            const InstantiateOptions& options = {});

    // The file a path resolves to for the given extensions; empty when none exists.
    std::string resolve(const std::string& path, std::initializer_list<const char*> exts) const;

    // Distinct paths that resolved to nothing since the last clear().
    int unresolvedCount() const { return static_cast<int>(unresolved_.size()); }
    const std::set<std::string>& unresolvedPaths() const { return unresolved_; }
    // Drops every cached resource and the unresolved list (tests, a new asset folder).
    void clear();

  private:
    void unresolved(const std::string& path, const char* kind);

    std::string root_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
    std::map<std::string, std::shared_ptr<Font>, std::less<>> fonts_;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
    std::map<std::string, std::shared_ptr<const ObjectTemplate>, std::less<>> templates_;
    std::map<std::string, std::shared_ptr<Mesh>, std::less<>> meshes_;
    std::set<std::string> unresolved_;
};

Resources& resources();

// Size of a text in the interface: the font at `fontPath` (the default font when empty or
// missing) at `size` pixels, wrapped at maxWidth when it is > 0.
glm::vec2 measureText(const std::string& fontPath, float size, std::string_view text,
                      float maxWidth = 0.0f);

// Loaders behind the cache (each returns null on any failure). A picture read from a file is
// decoded when its pixels are first needed, and read again from the file whenever they are
// needed after its upload let them go (Texture::dropPixels).
std::shared_ptr<Texture> loadPng(const std::string& file, const std::string& name);
// The RGBA pixels (top row first) of a picture file; empty on any failure. Safe on any thread.
std::vector<uint8_t> readPicturePixels(const std::string& file);
// A picture's size from its header, without decoding it; false for a damaged or oversized one
// and for anything but a sound PNG.
bool readPictureSize(const uint8_t* bytes, size_t size, int& width, int& height);
std::shared_ptr<const AudioClip> loadAudioClip(const std::string& file, const std::string& name);
// The same from bytes in memory (the file loaders read through the bounded reader first).
std::shared_ptr<Texture> loadPngFromMemory(const uint8_t* bytes, size_t size,
                                           const std::string& name);
std::shared_ptr<const AudioClip> loadAudioClipFromMemory(const uint8_t* bytes, size_t size,
                                                         const std::string& name);
std::shared_ptr<const ObjectTemplate> loadGltf(const std::string& file, const std::string& name);
// A model already in memory; external buffers and pictures are read from `baseDir` only (none
// when it is empty). `file` names the model in warnings.
std::shared_ptr<const ObjectTemplate> loadGltfFromMemory(const uint8_t* bytes, size_t size,
                                                         bool binary, const std::string& baseDir,
                                                         const std::string& file,
                                                         const std::string& name);
std::shared_ptr<const ObjectTemplate> loadJsonTemplate(const std::string& file,
                                                       const std::string& path);
std::shared_ptr<const ObjectTemplate> loadJsonTemplateFromText(std::string_view text,
                                                               const std::string& file,
                                                               const std::string& path);

}  // namespace eng
