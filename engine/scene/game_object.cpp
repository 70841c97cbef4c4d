/*
 * Keeps the object tree consistent while nodes are moved, switched on or off and given components.
 * An object is owned by one vector, either its parent's children or the scene's roots, and parent_
 * tells which. Whether an object is active in the hierarchy is cached in it and pushed down the
 * tree on a change. Changes that may let a component start also raise the scene's activity count,
 * which the start pass compares.
 */
#include "engine/scene/game_object.h"

#include <algorithm>
#include <cassert>

#include "engine/scene/scene.h"

namespace eng {

Transform& Component::transform() const {
    return owner_->transform();
}

// The activity count makes the next runStart look again at waiting components; without it, one
// enabled late could stay unstarted.
void Component::setEnabled(bool e) {
    if (e == enabled_) return;
    enabled_ = e;
    Scene::noteActivityChanged();
    if (owner_) owner_->transform().noteChanged();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy() && !owner_->isDestroying();
}

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    // Children first, then own components, so that handles to a subtree all expire together.
    children_.clear();
    // Left to the implicit order, components_ would go before children_, as it is declared after
    // it.
    components_.clear();
}

void GameObject::setActive(bool a) {
    if (a == active_) return;
    active_ = a;
    refreshActiveInHierarchy();
    transform_.noteChanged();
}

void GameObject::refreshActiveInHierarchy() {
    const bool now = active_ && (!parent_ || parent_->activeInHierarchy_);
    // A child's state follows only from its own flag and this one's state.
    if (now == activeInHierarchy_) return;
    // Stored before the recursion, because each child reads its parent's cached value.
    activeInHierarchy_ = now;
    Scene::noteActivityChanged();
    for (auto& ch : children_) ch->refreshActiveInHierarchy();
}

// The result depends on parent_, so setParent calls this once before changing parent_ and once
// after.
std::vector<std::unique_ptr<GameObject>>& GameObject::siblings() {
    return parent_ ? parent_->children_ : scene_->roots_;
}

void GameObject::setParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // World values are read while the old parent still applies; after the move they would come out
    // relative to the new one.
    const glm::vec3 worldPos = transform_.position();
    const glm::quat worldRot = transform_.rotation();
    const glm::vec3 worldScale = transform_.lossyScale();

    auto& from = siblings();
    auto it = std::find_if(from.begin(), from.end(), [&](auto& u) { return u.get() == this; });
    assert(it != from.end());
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    parent_ = newParent;
    siblings().push_back(std::move(self));
    refreshActiveInHierarchy();
    transform_.markDirty();
    transform_.noteChanged();  // its world pose follows the new parent

    if (worldPositionStays) {
        transform_.setPosition(worldPos);
        transform_.setRotation(worldRot);
        // Scale is divided per axis: world 6 under a parent of 3 gives local 2. A parent axis of 0
        // keeps the world value.
        const glm::vec3 ps = parent_ ? parent_->transform_.lossyScale() : glm::vec3(1.0f);
        auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : a; };
        transform_.setLocalScale({safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y),
                                  safeDiv(worldScale.z, ps.z)});
    }
}

// For "a/b" the first step finds child a and leaves "b" as the path. The first child of a matching
// name is taken with no backtracking, and an empty path gives nullptr.
GameObject* GameObject::findChild(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& ch : cur->children_)
            if (ch->name_ == part) {
                next = ch.get();
                break;
            }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return cur == this ? nullptr : const_cast<GameObject*>(cur);
}

GameObject* GameObject::findInChildren(std::string_view name) const {
    for (const auto& ch : children_) {
        if (ch->name_ == name) return ch.get();
        if (GameObject* g = ch->findInChildren(name)) return g;
    }
    return nullptr;
}

int GameObject::siblingIndex() const {
    auto& sib = const_cast<GameObject*>(this)->siblings();
    for (size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::setSiblingIndex(int index) {
    auto& sib = siblings();
    const int cur = siblingIndex();
    if (cur < 0) return;
    // The index counts positions after the removal: in A B C D, moving A to 2 leaves B C D, then
    // gives B C A D.
    index = std::clamp(index, 0, static_cast<int>(sib.size()) - 1);
    std::unique_ptr<GameObject> self = std::move(sib[cur]);
    sib.erase(sib.begin() + cur);
    sib.insert(sib.begin() + index, std::move(self));
}

void GameObject::setAsLastSibling() {
    setSiblingIndex(static_cast<int>(siblings().size()) - 1);
}
void GameObject::setAsFirstSibling() {
    setSiblingIndex(0);
}

void GameObject::attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // Owner and ownership are settled before registering, since registration calls awake(), which
    // may use gameObject() or attach more components.
    raw->owner_ = this;
    components_.push_back(std::move(c));
    scene_->registerComponent(raw);
}

}  // namespace eng
