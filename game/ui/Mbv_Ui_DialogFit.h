#pragma once
// Keeps a centred dialog inside a canvas narrower than the dialog (a window taller than it is
// wide keeps the canvas's 720 height, so the canvas gets narrower than 720): the dialog, its
// words and its dimming are scaled down together until it fits with a small margin. A canvas
// wide enough leaves the dialog exactly as it was laid out. On a phone-sized touch screen the
// dialog is scaled up instead, as far as the canvas leaves room, so that its words read and its
// buttons come near a finger's size before the engine grows them the rest of the way.

#include <glm/vec2.hpp>
#include <unordered_map>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace eng {
class Text;
}

namespace ih {

class Mbv_Ui_DialogFit : public eng::Component {
  public:
    // The scale that fits a dialog of that width into the canvas width (1 when it fits).
    static float ScaleFor(float prmCanvasWidth, float prmDialogWidth);
    // On a phone: the scale that makes a dialog of that size fill the canvas (with the margin)
    // in one direction.
    static float PhoneScaleFor(glm::vec2 prmCanvas, glm::vec2 prmDialog);
    // The scale of an element's parents below its canvas (a fitted dialog's, else 1).
    static float ParentScale(const eng::GameObject& prmObj);

    // Scaled on a phone only (a dialog that a narrow window leaves as it is).
    bool isPhoneOnly = false;

    void update() override;
    // Scales the dialog to the canvas's width now, and its dimming and words with it.
    void Fit();

  private:
    float ccvScale = 1.0f;
    // Every word of the dialog at its laid-out size: text size follows the canvas, not the
    // dialog's scale, so it is scaled here.
    struct FontSize {
        float laidOut, shown;
    };
    std::unordered_map<const eng::Text*, FontSize> dictFontSizes;
};

}  // namespace ih
