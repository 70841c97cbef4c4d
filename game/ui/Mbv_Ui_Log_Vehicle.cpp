/*
 * Shows a running count of SetFireCount calls and a free log line on a dark panel. The count is
 * kept in the component, so it goes on while the panel is hidden and is not reset by opening or
 * closing it.
 */
#include "game/ui/Mbv_Ui_Log_Vehicle.h"

#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/AppCore.h"
#include "game/ui/PrsCore_Ui.h"
#include "game/ui/UiDiagKit.h"

namespace ih {

void Mbv_Ui_Log_Vehicle::InitComp() {
    rectT = eng::RectTransform::of(gameObject());
    // The cover takes the panel's own size, or 150 by 200 if the object has no RectTransform.
    const glm::vec2 size = rectT ? rectT->sizeDelta() : glm::vec2(150.0f, 200.0f);
    constexpr glm::vec2 kCentre{0.5f, 0.5f};
    pnlCoverMain = AppCore::thePC_Ui->Gen_Panel(&gameObject(), "pnlCoverMain", {0, 0}, size,
                                                {0, 0, 0, 0.75f}, kCentre, kCentre, kCentre);
    btnClose = UiDiagKit::Gen_Close(gameObject(), {-10, -10}, {40, 40}, [this] { Click_Close(); });
    const auto upper = eng::TextAlign::UpperLeft;
    txtLogA = UiDiagKit::Gen_Line(gameObject(), "txtLogA", {10, -70}, {250, 120}, "#4CCBFF", 14,
                                  upper, "LogA: -");
    txtCountFire = UiDiagKit::Gen_Line(gameObject(), "txtCountFire", {10, -150}, {150, 30},
                                       "#4CCBFF", 16, upper, "CountFire: 0");
}

void Mbv_Ui_Log_Vehicle::SetFireCount(const std::string& prmCode) {
    // Counted before the text is looked up, so a shot counts even without a text to show it. A
    // third call with the code "A" shows "CF(A): 3".
    ++ccvCountFire;
    if (eng::Text* t = txtCountFire.get())
        t->text = "CF(" + prmCode + "): " + std::to_string(ccvCountFire);
}

void Mbv_Ui_Log_Vehicle::SetLogA(const std::string& prmLog) {
    if (eng::Text* t = txtLogA.get()) t->text = prmLog;
}

void Mbv_Ui_Log_Vehicle::ShowComp() {
    gameObject().setActive(true);
    // Moves the panel in front of its siblings.
    gameObject().setAsLastSibling();
}

void Mbv_Ui_Log_Vehicle::HideComp() {
    gameObject().setActive(false);
}

}  // namespace ih
