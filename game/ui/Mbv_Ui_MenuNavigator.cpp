/*
 * Lets keyboard and gamepad operate whichever listed dialog is in front. Each frame update looks
 * for that dialog among the canvas's children, then turns input into closing it, moving the focus
 * or pressing the focused button. Focus is a weak button reference plus the dialog it was chosen
 * in, so it counts only while that dialog is still in front. One highlight panel is moved from
 * button to button to show it. With no dialog open, Escape closes the big map or opens the main
 * menu.
 */
#include "game/ui/Mbv_Ui_MenuNavigator.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/core/AppCore.h"
#include "game/ui/MbvUi_ScnArea.h"
#include "game/ui/PrsCore_Ui.h"

namespace ih {

namespace {
// A button this transparent is hidden on purpose (the main menu's developer entry).
constexpr float kHiddenAlpha = 0.05f;
// The stick must pass half of its travel before it counts as a push, so small drifts move nothing.
constexpr float kStickPush = 0.5f;
constexpr glm::vec4 kHighlight{1.0f, 0.85f, 0.3f, 0.35f};

// A button without a target graphic counts as visible. The menu's hidden entry has alpha 0.01 and
// is skipped, while a normal item at 0.8 passes.
bool IsVisible(const eng::Button* b) {
    const eng::Graphic* g = b->targetGraphic();
    return !g || g->color.a > kHiddenAlpha;
}
}  // namespace

// Walks the children from last to first because later siblings lie in front. Only direct children
// whose names are in lstDialogNames count; the loop tests i before lowering it, so an empty canvas
// is handled without wrapping.
eng::GameObject* Mbv_Ui_MenuNavigator::FrontDialog() const {
    eng::GameObject* canvas = &gameObject();
    if (!canvas->activeSelf()) return nullptr;
    for (size_t i = canvas->childCount(); i-- > 0;) {
        eng::GameObject* c = canvas->child(i);
        if (!c->activeSelf()) continue;
        if (std::find(lstDialogNames.begin(), lstDialogNames.end(), c->name()) !=
            lstDialogNames.end())
            return c;
    }
    return nullptr;
}

std::vector<eng::Button*> Mbv_Ui_MenuNavigator::NavigableButtons(eng::GameObject& goDialog) {
    std::vector<eng::Button*> all, out;
    goDialog.getComponentsInChildren(all);
    for (eng::Button* b : all)
        if (b->gameObject().activeInHierarchy() && b->interactable() && IsVisible(b))
            out.push_back(b);
    // Uses the transform's position and not the anchored one, so buttons under different parents
    // can be compared.
    auto key = [](eng::Button* b) {
        const glm::vec3 p = b->gameObject().transform().position();
        return glm::vec2(p.x, p.y);
    };
    // The close button last; otherwise rows first (higher on screen comes first; a few units
    // count as the same row), then left to right.
    auto isClose = [](eng::Button* b) { return b->gameObject().name() == "btnClose"; };
    std::stable_sort(out.begin(), out.end(), [&](eng::Button* a, eng::Button* b) {
        if (isClose(a) != isClose(b)) return isClose(b);
        const glm::vec2 pa = key(a), pb = key(b);
        if (std::abs(pa.y - pb.y) > 8.0f) return pa.y > pb.y;
        return pa.x < pb.x;
    });
    return out;
}

bool Mbv_Ui_MenuNavigator::CloseDialog(eng::GameObject& goDialog) {
    eng::GameObject* close = goDialog.findInChildren("btnClose");
    eng::Button* b = close ? close->getComponent<eng::Button>() : nullptr;
    if (!b || !close->activeInHierarchy()) return false;
    // Closing goes through the button's own click, so the dialog runs its normal closing steps,
    // such as lifting its pause.
    b->click();
    return true;
}

// Passing nullptr clears the focus and hides the highlight. The panel is created on first use, and
// again if the weak reference finds it gone.
void Mbv_Ui_MenuNavigator::SetFocus(eng::Button* prmButton) {
    if (eng::GameObject* h = goHighlight.get()) h->setActive(false);
    scrFocused = prmButton;
    if (!prmButton) return;
    eng::GameObject* h = goHighlight.get();
    if (!h) {
        h = AppCore::thePC_Ui->Gen_Panel(&prmButton->gameObject(), "imgNavHighlight", {0, 0},
                                         {8, 8}, kHighlight, {0, 0}, {1, 1}, {0.5f, 0.5f});
        // The highlight must not catch the pointer, or it could block presses meant for the
        // button.
        if (auto* img = h->getComponent<eng::Image>()) img->raycastTarget = false;
        goHighlight = h;
    }
    h->setParent(&prmButton->gameObject(), false);
    eng::RectTransform* rt = eng::RectTransform::of(*h);
    // Stretched over the new parent with 8 extra units, the highlight of a 40 by 40 button is 48
    // by 48, 4 units beyond each edge.
    rt->setAnchorMin({0, 0});
    rt->setAnchorMax({1, 1});
    rt->setAnchoredPosition({0, 0});
    rt->setSizeDelta({8, 8});
    // As first sibling it is drawn behind the button's label.
    h->setAsFirstSibling();
    h->setActive(true);
}

void Mbv_Ui_MenuNavigator::Move(int prmStep) {
    eng::GameObject* dialog = FrontDialog();
    if (!dialog) return;
    const std::vector<eng::Button*> buttons = NavigableButtons(*dialog);
    if (buttons.empty()) return;
    const int n = static_cast<int>(buttons.size());
    auto it = std::find(buttons.begin(), buttons.end(), scrFocused.get());
    int i = 0;
    // With no valid focus in this dialog, a step forward starts at the first button and a step
    // back at the last. Otherwise the index wraps: with 5 buttons, -1 from index 0 gives (-1 % 5 +
    // 5) % 5 = 4.
    if (it == buttons.end() || goFocusedDialog.get() != dialog)
        i = prmStep > 0 ? 0 : n - 1;
    else
        i = ((static_cast<int>(it - buttons.begin()) + prmStep) % n + n) % n;
    goFocusedDialog = dialog;
    SetFocus(buttons[static_cast<size_t>(i)]);
}

// Does nothing until a move has chosen a button in the dialog now in front, so a focus left from
// another dialog cannot be pressed by accident.
bool Mbv_Ui_MenuNavigator::Press() {
    eng::Button* b = scrFocused.get();
    eng::GameObject* dialog = FrontDialog();
    if (!b || !dialog || goFocusedDialog.get() != dialog || !b->gameObject().activeInHierarchy())
        return false;
    b->click();
    return true;
}

void Mbv_Ui_MenuNavigator::update() {
    const eng::Input& in = eng::input();
    if (in.getKeyDown(eng::Key::Escape)) {
        auto* root = gameObject().getComponent<MbvUi_ScnArea>();
        if (eng::GameObject* dialog = FrontDialog())
            CloseDialog(*dialog);  // a dialog without a close button waits for its own buttons
        else if (root && !root->Close_MiniMap_Big())
            root->Click_MenuMain();
        return;
    }
    eng::GameObject* dialog = FrontDialog();
    if (!dialog) {
        if (scrFocused) SetFocus(nullptr);
        // Forgetting the stick direction lets a stick still held when the next dialog opens count
        // as a new push.
        ccvStickDir = 0;
        return;
    }
    const float stickY = in.gamepadStick().y;
    // Stick up gives -1, the previous button, and stick down gives 1. A held stick moves once: at
    // 0.6 in two successive frames only the first differs from ccvStickDir, and centring or
    // reversing it allows the next step.
    const int stickDir = stickY > kStickPush ? -1 : stickY < -kStickPush ? 1 : 0;
    const bool stickPushed = stickDir != 0 && stickDir != ccvStickDir;
    ccvStickDir = stickDir;
    if (in.getKeyDown(eng::Key::Down) || in.getKeyDown(eng::Key::Right) ||
        (stickPushed && stickDir > 0))
        Move(1);
    else if (in.getKeyDown(eng::Key::Up) || in.getKeyDown(eng::Key::Left) ||
             (stickPushed && stickDir < 0))
        Move(-1);
    else if (in.getKeyDown(eng::Key::Enter) || in.getKeyDown(eng::Key::Space))
        Press();
}

}  // namespace ih
