/*
 * Owns the tree of objects through roots_ and keeps a flat registry of raw component pointers,
 * which the frame passes walk by index. Registering a component adds its index to the unstarted
 * list and to a list for each per-frame hook its type has; runStart must have started it before
 * the update passes will call it. Destroy requests only mark and queue, and flushDestroys later
 * runs the onDestroy hooks, empties the registry slots and frees the memory. Emptied slots stay as
 * null holes, so indices hold until compact renumbers them.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <cstdint>

namespace eng {

// Marks the whole subtree with an explicit stack instead of recursion, so a deep tree does not use
// up the call stack.
void Scene::markDestroying(GameObject& o, std::vector<GameObject*>& stack) {
    stack.push_back(&o);
    while (!stack.empty()) {
        GameObject* cur = stack.back();
        stack.pop_back();
        cur->destroying_ = true;
        cur->transform().noteChanged();
        for (size_t i = 0; i < cur->childCount(); ++i) stack.push_back(cur->child(i));
    }
}

Scene::~Scene() {
    destroyAll();
}

GameObject* Scene::createObject(std::string name, GameObject* parent) {
    auto obj = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = obj.get();
    if (parent) {
        raw->parent_ = parent;
        // The cached flag starts as true, so a child created under an inactive parent has to copy
        // the parent's state or it would count as active.
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(obj));
    } else {
        roots_.push_back(std::move(obj));
    }
    return raw;
}

void Scene::destroy(GameObject* obj) {
    // An object already marked, by its own request or an ancestor's, is not queued again.
    if (!obj || obj->destroying_) return;
    std::vector<GameObject*> stack;
    markDestroying(*obj, stack);
    pendingDestroy_.emplace_back(obj);
}

void Scene::destroyImmediate(GameObject* obj) {
    if (!obj) return;
    if (!obj->destroying_) {
        std::vector<GameObject*> stack;
        markDestroying(*obj, stack);
    }
    // The order matters: hooks run while the object is still whole, then the registry slots are
    // nulled, and only then is the memory freed. Erasing first would leave dangling pointers in
    // components_.
    callOnDestroy(*obj);
    unregisterSubtree(*obj);
    eraseObject(obj);
}

void Scene::destroy(Component* comp) {
    if (!comp) return;
    comp->setEnabled(false);
    pendingComponentDestroy_.emplace_back(comp);
}

void Scene::eraseComponent(Component* comp) {
    const size_t idx = comp->registryIndex_;
    if (idx < components_.size() && components_[idx] == comp) {
        // The slot is nulled, not removed, because the hook lists and other components'
        // registryIndex_ refer to positions in this vector.
        components_[idx] = nullptr;
        ++holes_;
        --live_;
    }
    GameObject& owner = comp->gameObject();
    owner.transform().noteChanged();
    auto& list = owner.components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& u) { return u.get() == comp; });
    if (it != list.end()) list.erase(it);  // deletes the component
}

void Scene::flushComponentDestroys() {
    std::vector<Weak<Component>> batch;
    // Swapping the queue out lets an onDestroy request further destroys without disturbing this
    // loop; flushDestroys comes round again for them.
    batch.swap(pendingComponentDestroy_);
    for (auto& w : batch) {
        Component* c = w.get();
        if (!c) continue;  // went with its object
        c->onDestroy();
        // The hook may itself have removed the component, so the weak reference is asked again
        // before erasing.
        if ((c = w.get())) eraseComponent(c);
    }
}

void Scene::eraseObject(GameObject* obj) {
    auto& sib = obj->siblings();
    auto it = std::find_if(sib.begin(), sib.end(), [&](auto& u) { return u.get() == obj; });
    if (it != sib.end()) sib.erase(it);  // deletes the subtree
}

void Scene::callOnDestroy(GameObject& obj) {
    Weak<GameObject> self(&obj);
    // Indices rather than iterators, since a hook may add to these vectors and move their storage.
    // The weak reference tells whether the object outlived the hook.
    for (size_t i = 0; i < obj.components_.size(); ++i) {
        obj.components_[i]->onDestroy();
        if (!self) return;
    }
    for (size_t i = 0; i < obj.children_.size(); ++i) callOnDestroy(*obj.children_[i]);
}

void Scene::unregisterSubtree(GameObject& obj) {
    for (auto& c : obj.components_) {
        const size_t idx = c->registryIndex_;
        if (idx < components_.size() && components_[idx] == c.get()) {
            components_[idx] = nullptr;
            ++holes_;
            --live_;
        }
    }
    for (auto& ch : obj.children_) unregisterSubtree(*ch);
}

void Scene::listHooks(Component* c, size_t idx) {
    if (c->hooks_ & Component::kUpdate) updates_.push_back(idx);
    if (c->hooks_ & Component::kFixedUpdate) fixedUpdates_.push_back(idx);
    if (c->hooks_ & Component::kLateUpdate) lateUpdates_.push_back(idx);
}

void Scene::registerComponent(Component* c) {
    const size_t idx = components_.size();
    c->registryIndex_ = idx;
    unstarted_.push_back(idx);
    listHooks(c, idx);
    components_.push_back(c);
    ++live_;
    // awake comes last, when the component is fully registered, so anything it attaches gets a
    // later index and keeps attachment order.
    c->awake();
}

namespace {

// Depth first, children in order; an inactive or dying object hides its whole subtree.
GameObject* findIn(GameObject& o, std::string_view name) {
    if (!o.activeSelf() || o.isDestroying()) return nullptr;
    if (o.name() == name) return &o;
    for (size_t i = 0; i < o.childCount(); ++i)
        if (GameObject* found = findIn(*o.child(i), name)) return found;
    return nullptr;
}

}  // namespace

GameObject* Scene::find(std::string_view name) const {
    for (const auto& r : roots_)
        if (GameObject* found = findIn(*r, name)) return found;
    return nullptr;
}

GameObject* Scene::findWithTag(std::string_view tag) const {
    auto all = findAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    forEachObject([&](GameObject& o) {
        if (o.compareTag(tag) && o.activeInHierarchy() && !o.isDestroying()) out.push_back(&o);
    });
    return out;
}

void Scene::forEachObject(const std::function<void(GameObject&)>& fn) const {
    std::function<void(GameObject&)> visit = [&](GameObject& o) {
        fn(o);
        for (size_t i = 0; i < o.childCount(); ++i) visit(*o.child(i));
    };
    for (const auto& r : roots_) visit(*r);
}

size_t Scene::objectCount() const {
    size_t n = 0;
    forEachObject([&](GameObject&) { ++n; });
    return n;
}

template <class Fn>
void Scene::forEachLive(const std::vector<size_t>& list, Fn fn) {
    // Components attached during this pass wait for the next one. The list may grow (not
    // move its earlier entries) while the pass runs.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        // The pointer is looked up afresh for each entry: an earlier hook may have grown
        // components_ or nulled this slot.
        Component* c = components_[list[i]];
        if (c && c->started_ && c->isActiveAndEnabled()) fn(c);
    }
}

void Scene::runStart() {
    // Only the components not yet started are visited, in attachment order; those inactive
    // now stay on the list. Components attached during this pass wait for the next one.
    if (unstarted_.size() == waitingAfterStart_ && activityChanges_ == activityAtStart_) return;
    const uint64_t activity = activityChanges_;
    const size_t n = unstarted_.size();
    size_t kept = 0;
    for (size_t i = 0; i < n; ++i) {
        const size_t idx = unstarted_[i];
        Component* c = idx < components_.size() ? components_[idx] : nullptr;
        if (!c || c->started_) continue;  // gone, or started already
        if (!c->isActiveAndEnabled()) {
            // Waiting entries are packed to the front; kept never passes i, so no unread entry is
            // overwritten. With {4, 7, 9} and only 7 inactive, 7 moves to slot 0 and the erase
            // below drops slots 1 and 2. Had a start attached component 12, the list would end as
            // {7, 12}, longer than kept, which is 1.
            unstarted_[kept++] = idx;
            continue;
        }
        c->started_ = true;
        c->start();
    }
    unstarted_.erase(unstarted_.begin() + static_cast<std::ptrdiff_t>(kept),
                     unstarted_.begin() + static_cast<std::ptrdiff_t>(n));
    // Components attached by the starts above make the list longer than `kept`, and activity
    // changed by them makes the count differ: either way the next pass looks again.
    waitingAfterStart_ = kept;
    activityAtStart_ = activity;
}

void Scene::runUpdate() {
    forEachLive(updates_, [](Component* c) { c->update(); });
}

void Scene::runFixedUpdate() {
    forEachLive(fixedUpdates_, [](Component* c) { c->fixedUpdate(); });
}

void Scene::runLateUpdate() {
    forEachLive(lateUpdates_, [](Component* c) { c->lateUpdate(); });
}

void Scene::flushDestroys() {
    // Repeats until both queues are empty, because onDestroy hooks can request more. Objects go
    // before components, so a queued component whose object has just been freed is simply skipped.
    while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
        std::vector<Weak<GameObject>> batch;
        batch.swap(pendingDestroy_);
        for (auto& w : batch) {
            GameObject* o = w.get();
            if (!o) continue;  // went with an ancestor
            callOnDestroy(*o);
            if ((o = w.get())) {
                unregisterSubtree(*o);
                eraseObject(o);
            }
        }
        flushComponentDestroys();
    }
    // Renumbering waits until here, when no pass or batch is in the middle of using the indices.
    compact();
}

void Scene::compact() {
    // Packs only when there are at least 64 holes and they fill half the registry: 64 of 128 slots
    // is enough, 64 of 200 is not.
    if (holes_ < 64 || holes_ * 2 < components_.size()) return;
    size_t w = 0;
    unstarted_.clear();
    waitingAfterStart_ = SIZE_MAX;  // rebuilt: the next start pass looks again
    updates_.clear();
    fixedUpdates_.clear();
    lateUpdates_.clear();
    // w never passes r, so live pointers slide down in place and keep their order: {A, null, B}
    // becomes {A, B} and B's index goes from 2 to 1. Every index list is refilled in the same
    // sweep, as the old numbers no longer apply.
    for (size_t r = 0; r < components_.size(); ++r) {
        Component* c = components_[r];
        if (!c) continue;
        c->registryIndex_ = w;
        if (!c->started_) unstarted_.push_back(w);
        listHooks(c, w);
        components_[w++] = c;
    }
    components_.resize(w);
    holes_ = 0;
}

void Scene::destroyAll() {
    // All roots are marked before any hook runs, so a hook that looks at another of these objects
    // already sees it as dying, and destroy() on it does nothing.
    for (auto& r : roots_) {
        std::vector<GameObject*> stack;
        markDestroying(*r, stack);
    }
    // The size is read again on each turn, so a root created by one of these hooks gets its
    // onDestroy call too.
    for (size_t i = 0; i < roots_.size(); ++i) callOnDestroy(*roots_[i]);
    roots_.clear();
    components_.clear();
    unstarted_.clear();
    waitingAfterStart_ = SIZE_MAX;
    updates_.clear();
    fixedUpdates_.clear();
    lateUpdates_.clear();
    holes_ = 0;
    live_ = 0;
    pendingDestroy_.clear();
    pendingComponentDestroy_.clear();
}

}  // namespace eng
