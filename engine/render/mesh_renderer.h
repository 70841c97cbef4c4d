#pragma once
// Draws a mesh with one material per submesh. sharedMaterials() are the materials as loaded
// (shared between copies); materials() gives this renderer its own copies on first use, named
// "<shared name> (Instance)", so that changing them changes only this object.

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_registry.h"
#include "engine/scene/component.h"

namespace eng {

class MeshRenderer : public Component {
  public:
    MeshRenderer();
    explicit MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material = {});
    ~MeshRenderer() override;

    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    void setMesh(std::shared_ptr<Mesh> m) { mesh_ = std::move(m); }

    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void setSharedMaterials(std::vector<std::shared_ptr<Material>> m);
    Material* sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0].get(); }
    void setSharedMaterial(std::shared_ptr<Material> m);

    // This renderer's own materials (copied from the shared ones the first time).
    const std::vector<std::shared_ptr<Material>>& materials();
    Material* material();
    bool hasOwnMaterials() const { return instanced_; }

    // A hint that the object never moves; the renderer batches such objects freely.
    bool isStatic() const { return static_; }
    void setStatic(bool s) { static_ = s; }

  private:
    friend class RenderList<MeshRenderer>;
    std::shared_ptr<Mesh> mesh_;
    std::vector<std::shared_ptr<Material>> materials_;
    bool instanced_ = false;
    bool static_ = false;
    size_t registryIndex_ = 0;
};

}  // namespace eng
