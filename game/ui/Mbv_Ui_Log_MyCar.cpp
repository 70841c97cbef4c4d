/*
 * Builds a panel of four text lines and overwrites them as values arrive. The setters take
 * finished strings, reach their texts through weak references and do nothing if a text is absent.
 * They do not look at whether the panel is shown, so the values are current when it opens.
 */
#include "game/ui/Mbv_Ui_Log_MyCar.h"

#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/ui/UiDiagKit.h"

namespace ih {

void Mbv_Ui_Log_MyCar::InitComp() {
    // The handler captures this directly, so the button must not outlive the component.
    UiDiagKit::Gen_Close(gameObject(), {-10, -10}, {30, 30}, [this] { Click_Close(); });
    const auto mid = eng::TextAlign::MiddleLeft;
    txtRpm = UiDiagKit::Gen_Line(gameObject(), "txtRpm", {10, -50}, {150, 30}, "#4CCBFF", 16, mid,
                                 "Rpm: 0");
    txtBrake = UiDiagKit::Gen_Line(gameObject(), "txtBrake", {10, -75}, {150, 30}, "#4CAB22", 16,
                                   mid, "Brake:");
    txtTorque = UiDiagKit::Gen_Line(gameObject(), "txtTorque", {10, -100}, {150, 30}, "#4CAB22", 16,
                                    mid, "Torque:");
    // This line is 60 units high and aligned to the top, which leaves room for text of several
    // lines.
    txtTest1 = UiDiagKit::Gen_Line(gameObject(), "txtTest1", {10, -125}, {150, 60}, "#4CFBF2", 16,
                                   eng::TextAlign::UpperLeft, "Test1:");
}

void Mbv_Ui_Log_MyCar::SetRpm(const std::string& prmRpm) {
    if (eng::Text* t = txtRpm.get()) t->text = "Rpm: " + prmRpm;
}

void Mbv_Ui_Log_MyCar::SetBrake(const std::string& prmValue) {
    if (eng::Text* t = txtBrake.get()) t->text = "Brake: " + prmValue;
}

void Mbv_Ui_Log_MyCar::SetTorque(const std::string& prmValue) {
    if (eng::Text* t = txtTorque.get()) t->text = "Torque: " + prmValue;
}

void Mbv_Ui_Log_MyCar::SetTest1(const std::string& prmValue) {
    // Replaces the whole text, including "Test1:", so the caller supplies its own label.
    if (eng::Text* t = txtTest1.get()) t->text = prmValue;
}

void Mbv_Ui_Log_MyCar::ShowComp() {
    gameObject().setActive(true);
}

void Mbv_Ui_Log_MyCar::HideComp() {
    gameObject().setActive(false);
}

}  // namespace ih
