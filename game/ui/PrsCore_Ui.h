#pragma once
// The two interface fonts and the four factories every panel builds its elements with. Each
// factory sets, in this order: name, parent (local values kept), components, colour, picture or
// text settings, anchored position, size, anchor minimum, anchor maximum, pivot.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "engine/ui/ui_draw_list.h"
#include "game/core/ServiceBase.h"

namespace eng {
class GameObject;
class Image;
class Text;
class Button;
}  // namespace eng

namespace ih {

// A font named by resource path; the renderer loads it on first use.
struct UiFont {
    std::string ccvPath;
};

class PrsCore_Ui : public ServiceBase {
  public:
    PrsCore_Ui() : ServiceBase("PrsCore_Ui") {}

    // The fonts; the player record's calls into the interface.
    void InitComp() override;

    // A coloured rectangle (alpha 0: an invisible container).
    eng::GameObject* Gen_Panel(eng::GameObject* goParent, const std::string& prmName,
                               glm::vec2 prmAncoredPosition, glm::vec2 prmSizeDelta,
                               glm::vec4 prmColor, glm::vec2 prmAnchorMin, glm::vec2 prmAnchorMax,
                               glm::vec2 prmPivot);
    // A panel with a picture (none when the path is empty).
    eng::Image* Gen_Image(eng::GameObject* goParent, const std::string& prmName,
                          glm::vec2 prmAncoredPosition, glm::vec2 prmSizeDelta, glm::vec4 prmColor,
                          glm::vec2 prmAnchorMin, glm::vec2 prmAnchorMax, glm::vec2 prmPivot,
                          const std::string& prmSpritePath);
    eng::Text* Gen_Text(eng::GameObject* goParent, const std::string& prmName,
                        glm::vec2 prmAncoredPosition, glm::vec2 prmSizeDelta, glm::vec4 prmColor,
                        glm::vec2 prmAnchorMin, glm::vec2 prmAnchorMax, glm::vec2 prmPivot,
                        const UiFont& prmFont, float prmFontSize, eng::TextAlign prmTextAnchor,
                        const std::string& prmTextLabel);
    // An image with a clickable button behaviour; callers add their click handler.
    eng::Button* Gen_Button(eng::GameObject* goParent, const std::string& prmName,
                            glm::vec2 prmAncoredPosition, glm::vec2 prmSizeDelta,
                            glm::vec4 prmColor, glm::vec2 prmAnchorMin, glm::vec2 prmAnchorMax,
                            glm::vec2 prmPivot, const std::string& prmSpritePath);

    UiFont fntTahoma;
    UiFont fntTahomaBold;
};

}  // namespace ih
