// The order of the 3D pass's draws: the sort key of a surface, then, after the sort by queue and
// state, blended surfaces merged where the order cannot show and opaque queues drawn from the
// top down.

#include <algorithm>
#include <cstring>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace eng {

void Renderer::addSurface(const Mesh* mesh, uint32_t subMesh, const Material* mat,
                          const glm::mat4& m, float depth) {
    const uint64_t queue = static_cast<uint64_t>(std::clamp(mat->renderQueue(), 0, 65535));
    const bool mirrored = glm::determinant(glm::mat3(m)) < 0.0f;
    uint64_t key = queue << 48;
    if (mat->isTransparent()) {
        key = blendedKey(mat->renderQueue(), depth);
    } else {
        const Texture* t = mat->mainTexture().get();
        key |= uint64_t(static_cast<int>(mat->shaderKind()) & 3) << 45;
        key |= uint64_t(t ? t->serial() & 0x7FFF : 0) << 30;
        key |= uint64_t(mesh ? mesh->serial() & 0x7FFF : 0) << 15;
        // Mirrored copies after the others of their mesh: they need the other front face.
        key |= uint64_t(subMesh & 0x3FFF) << 1 | (mirrored ? 1 : 0);
    }
    order_.push_back({key, static_cast<uint32_t>(draws_.size())});
    draws_.push_back(
        {mesh, subMesh, mat, nullptr, nullptr, nullptr, m, mat->color(), 0, 0, mirrored});
}

uint64_t Renderer::blendedKey(int queue, float depth) {
    const float d = std::max(depth, 0.0f);
    uint32_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    return uint64_t(std::clamp(queue, 0, 65535)) << 48 | uint64_t(1) << 47 |
           (uint64_t(0xFFFFFFFFu) - bits) << 15;
}

bool Renderer::sameState(const Material& a, const Material& b) {
    return a.shaderKind() == b.shaderKind() && a.mainTexture() == b.mainTexture() &&
           a.mainTextureScale() == b.mainTextureScale() &&
           a.mainTextureOffset() == b.mainTextureOffset() && a.renderQueue() == b.renderQueue() &&
           a.doubleSided() == b.doubleSided();
}

// Blended surfaces of one state that the back-to-front order separates are drawn together
// where no pixel can tell (draw_merge.h): a district's shadows take a few draws instead of one
// each.
void Renderer::mergeBlendedDraws(const glm::mat4& viewProj) {
    mergeItems_.resize(order_.size());
    mergeStates_.clear();
    for (size_t i = 0; i < order_.size(); ++i) {
        const DrawData& d = draws_[order_[i].index];
        MergeItem& it = mergeItems_[i];
        it = {MergeItem::kNoMerge, ScreenRect::everything()};
        if (!d.mesh || !d.material || !d.material->isTransparent()) continue;
        for (size_t s = 0; s < mergeStates_.size() && it.state == MergeItem::kNoMerge; ++s) {
            const DrawData& o = draws_[mergeStates_[s]];
            if (o.mesh == d.mesh && o.subMesh == d.subMesh && sameState(*o.material, *d.material))
                it.state = static_cast<uint32_t>(s);
        }
        if (it.state == MergeItem::kNoMerge) {
            it.state = static_cast<uint32_t>(mergeStates_.size());
            mergeStates_.push_back(order_[i].index);
        }
        const Bounds& b = d.mesh->bounds();
        it.rect = screenRectOf(viewProj * d.model, b.min, b.max);
    }
    if (mergeStates_.empty()) return;
    mergeDisjointDraws(mergeItems_, mergeOrder_);
    mergedSort_.resize(order_.size());
    for (size_t i = 0; i < order_.size(); ++i) mergedSort_[i] = order_[mergeOrder_[i]];
    order_.swap(mergedSort_);
}

// A higher queue of opaque surfaces is drawn over a lower one where they meet (roads over the
// ground). Drawing the higher queue first, and pushing each lower queue back by one step of
// depth per queue above it, keeps that: where their depths tie or nearly do, the higher queue
// still wins. But the lower queue's pixels under the higher one now fail the depth test before
// they are shaded, instead of being shaded and painted over: on a software rasteriser the
// ground under the roads was a tenth of the frame.
void Renderer::drawOpaqueQueuesTopDown() {
    const size_t n = order_.size();
    depthOffset_.assign(n, 0);
    auto opaque = [&](size_t k) {
        const DrawData& d = draws_[order_[k].index];
        // Overlays stay last, after every queue they are drawn over.
        return d.mesh && d.material && !d.material->isTransparent() &&
               d.material->renderQueue() < queues::kOverlay;
    };
    auto queueOf = [&](const SortItem& s) { return s.key >> 48; };
    size_t a = 0;
    while (a < n) {
        if (!opaque(a)) {
            ++a;
            continue;
        }
        size_t b = a;
        while (b < n && opaque(b)) ++b;
        // One run of opaque surfaces, by queue from the lowest: from the highest instead, each
        // queue keeping its order of state (reversed whole, then each queue back; unlike
        // std::stable_sort this never allocates).
        std::reverse(order_.begin() + a, order_.begin() + b);
        for (size_t q = a; q < b;) {
            size_t e = q + 1;
            while (e < b && queueOf(order_[e]) == queueOf(order_[q])) ++e;
            std::reverse(order_.begin() + q, order_.begin() + e);
            q = e;
        }
        int steps = 0;
        for (size_t k = a + 1; k < b; ++k) {
            if (queueOf(order_[k]) != queueOf(order_[k - 1])) ++steps;
            depthOffset_[k] = steps;
        }
        a = b;
    }
}

}  // namespace eng
