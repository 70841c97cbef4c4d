/*
 * Keeps the anchored position and the transform's local position in step. written_ holds the local
 * position last agreed on, so a difference from it means that other code moved the transform, and
 * adoptDirectMove turns that move into a new anchored position. The anchor, pivot, size and
 * position setters adopt first, then change their value, then write. With the order reversed, a
 * pending move would be measured from the wrong reference or overwrite the new value.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/game_object.h"

namespace eng {

RectTransform* RectTransform::of(const GameObject& go) {
    return go.getComponent<RectTransform>();
}

void RectTransform::awake() {
    written_ = transform().localPosition();
    anchoredPos_ = glm::vec2(written_) - anchorReference();
}

// Recurses up the parents and stops at the first without a RectTransform, whose size counts as
// zero. Under a parent 200 wide, anchors 0 and 1 with a sizeDelta of -20 give a width of 180.
glm::vec2 RectTransform::size() const {
    glm::vec2 parentSize(0.0f);
    if (GameObject* p = gameObject().parent())
        if (RectTransform* prt = of(*p)) parentSize = prt->size();
    return (anchorMax_ - anchorMin_) * parentSize + sizeDelta_;
}

// The result points into the caller's storage, so it must not outlive it.
const UiRect* RectTransform::parentRect(UiRect& storage) const {
    GameObject* p = gameObject().parent();
    RectTransform* prt = p ? of(*p) : nullptr;
    if (!prt) return nullptr;
    storage = prt->rect();
    return &storage;
}

glm::vec2 RectTransform::anchorReference() const {
    UiRect storage;
    return anchorReference(parentRect(storage));
}

glm::vec2 RectTransform::anchorReference(const UiRect* pr) const {
    if (!pr) return glm::vec2(0.0f);
    const glm::vec2 aMin = pr->min + anchorMin_ * pr->size;
    const glm::vec2 aMax = pr->min + anchorMax_ * pr->size;
    // In a parent 200 wide with a centred pivot, min is -100; anchors 0.25 and 0.75 give -50 and
    // 50, and a pivot of 0.5 gives 0.
    return aMin + (aMax - aMin) * pivot_;
}

void RectTransform::adoptDirectMove() const {
    // Tested before the reference is computed, which spares the walk up the parents when nothing
    // moved.
    if (transform().localPosition() == written_) return;
    adoptDirectMove(anchorReference());
}

void RectTransform::adoptDirectMove(glm::vec2 reference) const {
    const glm::vec3 lp = transform().localPosition();
    if (lp == written_) return;
    anchoredPos_ = glm::vec2(lp) - reference;
    written_ = lp;
}

void RectTransform::writeLocal() {
    writeLocal(anchorReference());
}

void RectTransform::writeLocal(glm::vec2 reference) {
    const glm::vec3 lp(reference + anchoredPos_, transform().localPosition().z);
    // Unchanged placement: the kept world values below stay valid.
    if (lp != transform().localPosition()) transform().setLocalPosition(lp);
    // Without this record the next check would take our own write for a direct move.
    written_ = lp;
}

glm::vec2 RectTransform::anchoredPosition() const {
    adoptDirectMove();
    return anchoredPos_;
}

void RectTransform::setAnchoredPosition(glm::vec2 p) {
    adoptDirectMove();
    anchoredPos_ = p;
    writeLocal();
}

void RectTransform::setSizeDelta(glm::vec2 s) {
    adoptDirectMove();
    sizeDelta_ = s;
    writeLocal();
}

void RectTransform::setAnchorMin(glm::vec2 a) {
    adoptDirectMove();
    anchorMin_ = a;
    writeLocal();
}

void RectTransform::setAnchorMax(glm::vec2 a) {
    adoptDirectMove();
    anchorMax_ = a;
    writeLocal();
}

void RectTransform::setPivot(glm::vec2 p) {
    adoptDirectMove();
    pivot_ = p;
    writeLocal();
}

void RectTransform::setLocalPosition(const glm::vec3& p) {
    transform().setLocalPosition(p);
    adoptDirectMove();
}

void RectTransform::applyLayout() {
    UiRect storage;
    applyLayout(parentRect(storage));
}

// A pending direct move is measured against the parent's rectangle as passed in, even if the
// parent was resized after the move. Otherwise the anchored position stays and the local position
// follows the parent.
UiRect RectTransform::applyLayout(const UiRect* pr) {
    const glm::vec2 reference = anchorReference(pr);
    adoptDirectMove(reference);
    writeLocal(reference);
    return rectOf((anchorMax_ - anchorMin_) * (pr ? pr->size : glm::vec2(0.0f)) + sizeDelta_);
}

}  // namespace eng
