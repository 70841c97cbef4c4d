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

glm::vec2 RectTransform::size() const {
    glm::vec2 parentSize(0.0f);
    if (GameObject* p = gameObject().parent())
        if (RectTransform* prt = of(*p)) parentSize = prt->size();
    return (anchorMax_ - anchorMin_) * parentSize + sizeDelta_;
}

glm::vec2 RectTransform::anchorReference() const {
    GameObject* p = gameObject().parent();
    RectTransform* prt = p ? of(*p) : nullptr;
    if (!prt) return glm::vec2(0.0f);
    const UiRect pr = prt->rect();
    const glm::vec2 aMin = pr.min + anchorMin_ * pr.size;
    const glm::vec2 aMax = pr.min + anchorMax_ * pr.size;
    return aMin + (aMax - aMin) * pivot_;
}

void RectTransform::adoptDirectMove() const {
    const glm::vec3 lp = transform().localPosition();
    if (lp == written_) return;
    anchoredPos_ = glm::vec2(lp) - anchorReference();
    written_ = lp;
}

void RectTransform::writeLocal() {
    const glm::vec2 xy = anchorReference() + anchoredPos_;
    const glm::vec3 lp(xy, transform().localPosition().z);
    transform().setLocalPosition(lp);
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
    adoptDirectMove();
    writeLocal();
}

}  // namespace eng
