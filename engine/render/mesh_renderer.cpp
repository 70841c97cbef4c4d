/*
 * Holds the material list of a renderer and enters the renderer in the shared registry for as long
 * as it lives. The list holds shared materials until materials() replaces them in place with
 * copies; setting shared materials again starts that cycle over.
 */
#include "engine/render/mesh_renderer.h"

namespace eng {

RenderRegistry& renderRegistry() {
    // Never destroyed: scenes held in statics unregister their components during exit.
    static RenderRegistry* r = new RenderRegistry;
    return *r;
}

MeshRenderer::MeshRenderer() {
    renderRegistry().meshRenderers.add(this);
}

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
    : mesh_(std::move(mesh)) {
    if (material) materials_.push_back(std::move(material));
    renderRegistry().meshRenderers.add(this);
}

MeshRenderer::~MeshRenderer() {
    renderRegistry().meshRenderers.remove(this);
}

void MeshRenderer::setSharedMaterials(std::vector<std::shared_ptr<Material>> m) {
    materials_ = std::move(m);
    instanced_ = false;
}

void MeshRenderer::setSharedMaterial(std::shared_ptr<Material> m) {
    materials_.clear();
    if (m) materials_.push_back(std::move(m));
    // Lets the next materials() call copy the new material instead of handing out the shared one.
    instanced_ = false;
}

const std::vector<std::shared_ptr<Material>>& MeshRenderer::materials() {
    if (!instanced_) {
        // Null entries stay in place, so the other materials keep their submesh. From here on
        // sharedMaterials() returns the copies too.
        for (auto& m : materials_)
            if (m) m = Material::instanceOf(*m);
        instanced_ = true;
    }
    return materials_;
}

Material* MeshRenderer::material() {
    const auto& m = materials();
    return m.empty() ? nullptr : m[0].get();
}

}  // namespace eng
