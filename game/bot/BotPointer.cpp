/*
 * Presses interface buttons by moving a simulated pointer. Click looks up the element through
 * Pressable and stores its centre in window pixels; Poll then spends one call on the press and the
 * next on the release. ccvStage links the two, and a new click is refused until the release is
 * done.
 */
#include "game/bot/BotPointer.h"

#include <vector>

#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_elements.h"

namespace ih {

namespace {
// The canvas keeps a 720-unit height, as the input scripts assume.
constexpr float kReferenceHeight = 720.0f;

bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The path runs through that panel (the path may or may not start with the canvas's name).
bool UnderPanel(const std::string& prmPath, const std::string& prmPanel) {
    // The slashes make the whole name match: "pnlMenu" does not match "pnlMenuMain/...". An empty
    // panel name accepts every path.
    return prmPanel.empty() || prmPath.rfind(prmPanel + "/", 0) == 0 ||
           prmPath.find("/" + prmPanel + "/") != std::string::npos;
}

// Keeps the order in which describeUi lists the elements, which is what Click's index counts in.
// Without a window size the list is empty.
std::vector<eng::UiElementInfo> Pressable(const std::string& prmPanel,
                                          const std::string& prmPathEnd) {
    std::vector<eng::UiElementInfo> out;
    const float w = static_cast<float>(eng::device().screenWidth());
    const float h = static_cast<float>(eng::device().screenHeight());
    if (w <= 0.0f || h <= 0.0f) return out;
    for (eng::UiElementInfo& e : eng::describeUi(eng::sceneManager().current(), {w, h}))
        if (e.pressable && UnderPanel(e.path, prmPanel) && EndsWith(e.path, prmPathEnd))
            out.push_back(std::move(e));
    return out;
}

}  // namespace

int BotPointer::Count(const std::string& prmPanel, const std::string& prmPathEnd) {
    return static_cast<int>(Pressable(prmPanel, prmPathEnd).size());
}

bool BotPointer::Click(const std::string& prmPanel, const std::string& prmPathEnd, int prmIndex) {
    if (isBusy()) return false;
    const auto found = Pressable(prmPanel, prmPathEnd);
    if (prmIndex < 0 || prmIndex >= static_cast<int>(found.size())) return false;
    {
        const eng::UiElementInfo& e = found[static_cast<size_t>(prmIndex)];
        // Height alone sets the scale for both axes: in a window 1080 pixels high it is 1.5, so a
        // centre at 200 becomes pixel 300.
        const float scale = static_cast<float>(eng::device().screenHeight()) / kReferenceHeight;
        ccvX = (e.rect.min.x + e.rect.size.x * 0.5f) * scale;
        ccvY = (e.rect.min.y + e.rect.size.y * 0.5f) * scale;
        ccvStage = Stage::DOWN;
    }
    return true;
}

void BotPointer::Poll(eng::Input& prmInput) {
    switch (ccvStage) {
        case Stage::IDLE:
            return;
        case Stage::DOWN:
            prmInput.setMousePosition({ccvX, ccvY});
            prmInput.setMouseButton(0, true);
            ccvStage = Stage::UP;
            return;
        case Stage::UP:
            // The position is set again so that the release lands where the press did.
            prmInput.setMousePosition({ccvX, ccvY});
            prmInput.setMouseButton(0, false);
            ccvStage = Stage::IDLE;
            return;
    }
}

}  // namespace ih
