/*
 * Places the columns of buttons from a fixed table and puts them back again. update() calls
 * Apply() every frame, but work is done only when the minimum press size, in reference units,
 * differs from the one last handled. Apply() then first restores each button it moved earlier and
 * only afterwards records and moves them anew, so the kept positions are the original ones.
 */
#include "game/ui/Mbv_Ui_PhoneLayout.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/ui/Mbv_Ui_ScreenDimmer.h"

namespace ih {

// The empty button names only fill the array up to four and are skipped when placing.
const std::array<Mbv_Ui_PhoneLayout::Column, 2> Mbv_Ui_PhoneLayout::arrColumns{{
    // Below the car's panel (80 x 110 at the top left), above the helm.
    {"", {"btnMarket", "btnMenuMain", "", ""}, {5.0f, 150.0f}},
    {"pnlMiniMap_Big", {"btnClose", "btnToggleDesc", "btnZoomIn", "btnZoomOut"}, {20.0f, 20.0f}},
}};

void Mbv_Ui_PhoneLayout::update() {
    Apply();
}

void Mbv_Ui_PhoneLayout::Apply() {
    const float pixels = eng::UiSystem::minimumPressPixels();
    // In reference units.
    const float minimum = pixels / Mbv_Ui_ScreenDimmer::ScreenScale(gameObject());
    // An unchanged screen gives exactly the same quotient, so comparing floats for equality is
    // enough here.
    if (minimum == ccvMinimum) return;
    ccvMinimum = minimum;
    for (const Kept& k : lstKept) {
        if (eng::RectTransform* rt = k.rt.get()) {
            rt->setAnchorMin(k.anchorMin);
            rt->setAnchorMax(k.anchorMax);
            rt->setPivot(k.pivot);
            rt->setAnchoredPosition(k.pos);
        }
    }
    // Cleared even where a weak reference had lapsed; a destroyed button has nothing to restore.
    lstKept.clear();
    if (minimum <= 0.0f) return;
    for (const Column& col : arrColumns) {
        eng::GameObject* panel =
            col.ccvPanel.empty() ? &gameObject() : gameObject().findChild(col.ccvPanel);
        if (!panel) continue;
        float top = col.vecCorner.y;
        for (std::string_view name : col.arrButtons) {
            if (name.empty()) continue;
            eng::GameObject* go = panel->findChild(name);
            eng::RectTransform* rt = go ? eng::RectTransform::of(*go) : nullptr;
            if (!rt) continue;
            lstKept.push_back(
                {rt, rt->anchorMin(), rt->anchorMax(), rt->pivot(), rt->anchoredPosition()});
            // Grown evenly about its centre until its shorter side is the minimum.
            const glm::vec2 size = rt->sizeDelta();
            // The inner max keeps a zero-sized button from dividing by zero, the outer one never
            // shrinks. With a minimum of 60, a 40 x 30 button grows by 2 to 80 x 60; at corner (5,
            // 150) its centre is (45, 180) and the next button starts at 150 + 60 + 10 = 220.
            const float grow = std::max(1.0f, minimum / std::max(std::min(size.x, size.y), 1.0f));
            const glm::vec2 grown = size * grow;
            const glm::vec2 centre{col.vecCorner.x + grown.x * 0.5f, top + grown.y * 0.5f};
            // Anchors go to the panel's top-left corner and the pivot to the middle, so the
            // position is the centre's offset from that corner. The table counts y downwards,
            // hence the minus below.
            rt->setAnchorMin({0.0f, 1.0f});
            rt->setAnchorMax({0.0f, 1.0f});
            rt->setPivot({0.5f, 0.5f});
            rt->setAnchoredPosition({centre.x, -centre.y});
            top += grown.y + ccvGap;
        }
    }
}

}  // namespace ih
