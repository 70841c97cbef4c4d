#pragma once
// Behaviour attached to a GameObject. Hooks are called by the scene in the frame order:
// awake when attached, start before the first update, then update / fixedUpdate / lateUpdate,
// contact callbacks after each physics step, onDestroy when the object goes.

#include <cstddef>
#include <cstdint>
#include <type_traits>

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

    // Which of the per-frame hooks a component type overrides, told at compile time: a hook
    // inherited from Component itself has Component's member type. The scene's passes visit
    // only the components that have the hook.
    enum Hooks : uint8_t { kUpdate = 1, kFixedUpdate = 2, kLateUpdate = 4, kAllHooks = 7 };
    template <class T>
    static constexpr uint8_t hooksOf() {
        using Hook = void (Component::*)();
        uint8_t h = 0;
        if constexpr (!std::is_same_v<decltype(&T::update), Hook>) h |= kUpdate;
        if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), Hook>) h |= kFixedUpdate;
        if constexpr (!std::is_same_v<decltype(&T::lateUpdate), Hook>) h |= kLateUpdate;
        return h;
    }

    // What the interface layout took this component for, kept so that it asks about each
    // component once; 0 until it has.
    uint8_t layoutKind() const { return layoutKind_; }
    void setLayoutKind(uint8_t kind) const { layoutKind_ = kind; }

  private:
    friend class GameObject;
    friend class Scene;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool started_ = false;
    uint8_t hooks_ = kAllHooks;
    mutable uint8_t layoutKind_ = 0;
    size_t registryIndex_ = 0;
};

}  // namespace eng
