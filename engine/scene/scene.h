#pragma once
// A loaded scene: the root objects and every component in attachment order. Runs the
// lifecycle hooks for the frame driver and performs deferred destruction.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"

namespace eng {

class Scene {
  public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }

    // Counts the changes that can make a component active and enabled (an object's activity
    // in the hierarchy, a component's enabled flag), in any scene.
    static void noteActivityChanged() { ++activityChanges_; }

    GameObject* createObject(std::string name, GameObject* parent = nullptr);
    // Deferred to the end of the frame; the object and its subtree stop acting at once.
    void destroy(GameObject* obj);
    // Removes the object now. Never call it from inside that object's own hooks.
    void destroyImmediate(GameObject* obj);
    // One component of an object: it stops acting at once (it is disabled) and, at the end of
    // the frame, its onDestroy runs and it leaves its object, which stays.
    void destroy(Component* comp);

    // First active object with this name, depth first in sibling order.
    GameObject* find(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;

    size_t rootCount() const { return roots_.size(); }
    GameObject* root(size_t i) const { return roots_[i].get(); }
    size_t objectCount() const;
    size_t componentCount() const { return live_; }
    void forEachObject(const std::function<void(GameObject&)>& fn) const;

    // Frame phases, called by the frame driver.
    void runStart();
    void runUpdate();
    void runFixedUpdate();
    void runLateUpdate();
    // Performs the destroys requested during the frame (and those their onDestroy requests).
    void flushDestroys();
    // Destroys every object (used when another scene replaces this one).
    void destroyAll();

  private:
    friend class GameObject;
    void registerComponent(Component* c);
    void unregisterSubtree(GameObject& obj);
    void callOnDestroy(GameObject& obj);
    void eraseObject(GameObject* obj);
    void eraseComponent(Component* comp);
    void flushComponentDestroys();
    void compact();
    static void markDestroying(GameObject& o, std::vector<GameObject*>& stack);
    void listHooks(Component* c, size_t idx);
    template <class Fn>
    void forEachLive(const std::vector<size_t>& list, Fn fn);

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> components_;
    // Registry indices, in attachment order: of the components not yet started, and of those
    // whose type has each per-frame hook.
    std::vector<size_t> unstarted_;
    // After a start pass: how many components it left waiting, and the activity count then.
    // While neither changes, none of them can start and the pass has nothing to visit.
    size_t waitingAfterStart_ = 0;
    uint64_t activityAtStart_ = 0;
    static inline uint64_t activityChanges_ = 0;
    std::vector<size_t> updates_, fixedUpdates_, lateUpdates_;
    size_t holes_ = 0;
    size_t live_ = 0;
    std::vector<Weak<GameObject>> pendingDestroy_;
    std::vector<Weak<Component>> pendingComponentDestroy_;
};

}  // namespace eng
