#pragma once
// Every live render component, by kind, so that the renderer walks flat lists instead of the
// scene tree. Components enter when constructed and leave when destroyed (swap-remove).

#include <cstddef>
#include <vector>

namespace eng {

class MeshRenderer;
class LineRenderer;
class TextMesh;
class Camera;
class Light;
class ParticleSystem;
class TrailRenderer;

template <class T>
class RenderList {
  public:
    void add(T* c) {
        c->registryIndex_ = items_.size();
        items_.push_back(c);
    }
    void remove(T* c) {
        const size_t i = c->registryIndex_;
        if (i >= items_.size() || items_[i] != c) return;
        items_[i] = items_.back();
        items_[i]->registryIndex_ = i;
        items_.pop_back();
    }
    const std::vector<T*>& items() const { return items_; }

  private:
    std::vector<T*> items_;
};

struct RenderRegistry {
    RenderList<MeshRenderer> meshRenderers;
    RenderList<LineRenderer> lineRenderers;
    RenderList<TextMesh> textMeshes;
    RenderList<Camera> cameras;
    RenderList<Light> lights;
    RenderList<ParticleSystem> particleSystems;
    RenderList<TrailRenderer> trailRenderers;
};

RenderRegistry& renderRegistry();

}  // namespace eng
