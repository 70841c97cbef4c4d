/*
 * Gives the diagnostic panels their close button and text lines by calling the PrsCore_Ui
 * factories with fixed anchors, font and icon. AppCore::thePC_Ui must be set before either builder
 * is called, as it is used without a check. Colour turns the hex string of a line into the vector
 * that the factory takes.
 */
#include "game/ui/UiDiagKit.h"

#include <cstdlib>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/AppCore.h"
#include "game/ui/PrsCore_Ui.h"
#include "game/ui/UiLookups.h"

namespace ih {

namespace {
constexpr glm::vec2 kTopLeft{0.0f, 1.0f}, kTopRight{1.0f, 1.0f};
}

// Anchor and pivot are both the top right corner, so negative x and y move the button into the
// panel.
eng::Button* UiDiagKit::Gen_Close(eng::GameObject& goPanel, glm::vec2 prmPos, glm::vec2 prmSize,
                                  std::function<void()> prmClick) {
    eng::Button* btn = AppCore::thePC_Ui->Gen_Button(
        &goPanel, "btnClose", prmPos, prmSize, {1, 1, 1, 0.7f}, kTopRight, kTopRight, kTopRight,
        UiLookups::Bicon("Close", "white", "close", "01"));
    btn->addListener(std::move(prmClick));
    return btn;
}

eng::Text* UiDiagKit::Gen_Line(eng::GameObject& goPanel, const std::string& prmName,
                               glm::vec2 prmPos, glm::vec2 prmSize, const std::string& prmColour,
                               float prmFontSize, eng::TextAlign prmAlign,
                               const std::string& prmText) {
    PrsCore_Ui* ui = AppCore::thePC_Ui;
    return ui->Gen_Text(&goPanel, prmName, prmPos, prmSize, Colour(prmColour), kTopLeft, kTopLeft,
                        kTopLeft, ui->fntTahomaBold, prmFontSize, prmAlign, prmText);
}

glm::vec4 UiDiagKit::Colour(const std::string& prmHex) {
    if (prmHex.size() != 7 || prmHex[0] != '#') return glm::vec4(1.0f);
    char* end = nullptr;
    const unsigned long v = std::strtoul(prmHex.c_str() + 1, &end, 16);
    // Parsing has to reach the end of the string. "#12G456" stops at the G and gives white.
    if (end != prmHex.c_str() + 7) return glm::vec4(1.0f);
    // Red is the highest byte: "#FFC700" splits into 255, 199 and 0, which gives about 1.0, 0.78
    // and 0.0.
    return {static_cast<float>((v >> 16) & 0xFF) / 255.0f,
            static_cast<float>((v >> 8) & 0xFF) / 255.0f, static_cast<float>(v & 0xFF) / 255.0f,
            1.0f};
}

}  // namespace ih
