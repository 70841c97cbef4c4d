#pragma once
// Behaviour attached to a GameObject. Hooks are called by the scene in the frame order:
// awake when attached, start before the first update, then update / fixedUpdate / lateUpdate,
// contact callbacks after each physics step, onDestroy when the object goes.

#include <cstddef>

#include "engine/scene/collision.h"
#include "engine/scene/tracked.h"

namespace eng {

class GameObject;
class Transform;

class Component : public Tracked {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    virtual void awake() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void lateUpdate() {}
    virtual void onDestroy() {}
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}
    virtual void onTriggerEnter(GameObject&) {}
    virtual void onTriggerExit(GameObject&) {}

  private:
    friend class GameObject;
    friend class Scene;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool started_ = false;
    size_t registryIndex_ = 0;
};

}  // namespace eng
