/*
 * Turns a laid-out interface into a flat list for scripts and tests. describeUi first runs the
 * layout for the given screen, which also rebuilds the interface's pointer targets and draw list,
 * then sends a Walker down each canvas. The walker composes world matrices from the local ones,
 * adds the growth of small buttons as the layout does, and lists a parent before its children.
 */
#include "engine/ui/ui_elements.h"

#include <glm/mat4x4.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace eng {

namespace {

struct Walker {
    float scale;
    float screenH;
    float pressMinimum;  // as the layout grows small buttons (UiSystem::pressGrowth)
    std::vector<UiElementInfo>& out;

    // `grow`: the growth of a button above, on top of the laid-out world matrices.
    void walk(const GameObject& go, const glm::mat4& parentWorld, const glm::mat4& grow,
              const std::string& parentPath, bool isCanvas) {
        if (!go.activeSelf() || go.isDestroying()) return;
        const glm::mat4 world = parentWorld * go.transform().localMatrix();
        const std::string path = parentPath.empty() ? go.name() : parentPath + "/" + go.name();
        glm::mat4 grown = grow;
        if (!isCanvas) {
            if (const RectTransform* rt = go.getComponent<RectTransform>()) {
                // Growth is a screen-space matrix, so it multiplies from the left. The matrix
                // measured here already holds an outer button's growth, so a nested button grows
                // only by what it still lacks.
                const Button* b = go.getComponent<Button>();
                if (pressMinimum > 0.0f && b && b->enabled() && b->interactable())
                    grown = UiSystem::pressGrowth(rt->rect(), grow * world, pressMinimum) * grow;
                out.push_back(info(go, *rt, grown * world, path));
            }
        }
        for (size_t i = 0; i < go.childCount(); ++i) walk(*go.child(i), world, grown, path, false);
    }

    UiElementInfo info(const GameObject& go, const RectTransform& rt, const glm::mat4& world,
                       const std::string& path) const {
        const UiRect r = rt.rect();
        const glm::vec2 local[4] = {r.min, {r.min.x, r.max().y}, r.max(), {r.max().x, r.min.y}};
        glm::vec2 lo(0.0f), hi(0.0f);
        for (int i = 0; i < 4; ++i) {
            const glm::vec2 p(world * glm::vec4(local[i], 0.0f, 1.0f));
            // The first corner seeds the box; starting from zero would stretch it to the screen's
            // origin.
            lo = i == 0 ? p : glm::min(lo, p);
            hi = i == 0 ? p : glm::max(hi, p);
        }
        UiElementInfo e;
        e.path = path;
        // Screen pixels (origin bottom left) to reference units from the top left.
        e.rect.min = {lo.x / scale, (screenH - hi.y) / scale};
        // With scale 2 and screenH 1000, a box from y 800 to 900 starts (1000 - 900) / 2 = 50
        // units down and is 50 units high.
        e.rect.size = (hi - lo) / scale;
        for (const auto& c : go.components()) {
            if (!c->enabled()) continue;
            if (const auto* t = dynamic_cast<const Text*>(c.get())) e.text = t->text;
            if (const auto* b = dynamic_cast<const Button*>(c.get()); b && b->interactable())
                e.pressable = true;
        }
        return e;
    }
};

}  // namespace

std::vector<UiElementInfo> describeUi(Scene& scene, glm::vec2 screen) {
    ui().update(scene, screen);
    std::vector<UiElementInfo> out;
    for (Canvas* c : canvasesInDrawingOrder(scene)) {
        // A scale factor of zero or less is replaced by 1, because info() divides by it.
        Walker w{c->scaleFactor() > 0.0f ? c->scaleFactor() : 1.0f, screen.y,
                 UiSystem::minimumPressPixels(), out};
        w.walk(c->gameObject(), glm::mat4(1.0f), glm::mat4(1.0f), "", true);
    }
    return out;
}

}  // namespace eng
