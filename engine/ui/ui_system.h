#pragma once
// The interface of the current scene as a whole: lays out every canvas for the screen, produces
// the frame's draw list for the renderer, finds the front-most element under a point, and turns
// pointer input into pointer events.
//
// Drawing order is scene order: canvases by sorting order, inside a canvas depth first in
// sibling order, so later siblings are drawn over earlier ones (bring an element to the front
// with GameObject::setAsLastSibling). Inactive objects and their subtrees are neither drawn nor
// hit. A press anywhere on an element that catches the pointer stays in the interface:
// pointerOverUi() tells the world and the camera to leave it alone.

#include <cstdint>
#include <glm/mat2x2.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/scene/tracked.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_draw_list.h"

namespace eng {

class Scene;
class GameObject;
class Input;
class TextMeasurer;
class Canvas;
class Component;

class UiSystem {
  public:
    // Moves a press this far (screen pixels) before it counts as a drag.
    static constexpr float kDragThreshold = 10.0f;

    UiSystem();
    ~UiSystem();

    // Lays out every canvas of the scene for the device's screen and rebuilds the draw list and
    // the pointer targets (the frame's UI layout step).
    void update(Scene& scene);
    // The same for a given screen size.
    void update(Scene& scene, glm::vec2 screenSize);
    const UiDrawList& drawList() const { return drawList_; }
    // A run that shows nothing (headless) turns the draw list off: the layout then only places
    // the elements and finds the pointer targets. On by default; kept across reset().
    void setDrawing(bool drawing) { drawing_ = drawing; }
    bool drawing() const { return drawing_; }

    // The front-most element that catches the pointer at this screen point (origin bottom
    // left), as of the last update; nullptr when the point is over no element.
    GameObject* raycast(glm::vec2 screenPoint) const;

    // Feeds this frame's pointer input (touches when there are any, else the mouse) as pointer
    // events. Lays the interface out first so that hits match what is on screen; a frame in
    // which no pointer is down, goes up or moves can raise no event and skips all of it (a
    // resting mouse's "over an element" stays as it last moved).
    void processPointers(Scene& scene, const Input& in);
    // Whether this pointer is over an element (after processPointers).
    bool pointerOverUi(int64_t pointerId = kMousePointerId) const;
    bool anyPointerOverUi() const;

    void setTextMeasurer(std::shared_ptr<TextMeasurer> m);
    const TextMeasurer& textMeasurer() const { return *measurer_; }

    // Forgets pointer state and the last layout (a new scene, tests).
    void reset();

    // The least size, in screen pixels, a finger can press: on a phone-sized touch screen
    // (its shorter side at most kPhoneShortSide CSS pixels) kMinimumPressCss CSS pixels (9 mm),
    // else 0. A button drawn smaller is pressed within that size around its centre, wherever
    // nothing pressable lies on top.
    static constexpr float kMinimumPressCss = 48.0f;
    static constexpr float kPhoneShortSide = 600.0f;
    static float minimumPressPixels();
    // There a button drawn smaller is drawn at that size too: grown evenly about its centre,
    // its words and pictures with it, until its shorter side on the screen reaches `minimum`
    // pixels. The growth of a button of rectangle `r` placed by `world` (screen pixels per
    // local unit), from the screen's point of view: identity when it is large enough. The
    // layout and the interface listing both apply it.
    static glm::mat4 pressGrowth(const UiRect& r, const glm::mat4& world, float minimum,
                                 float* factor = nullptr);

  private:
    struct Target {
        Weak<GameObject> go;
        // Screen point to local point: local = inv * (p - origin).
        glm::mat2 inv;
        glm::vec2 origin;
        UiRect rect;
        bool clip;
        glm::vec4 clipRect;  // screen min x, min y, max x, max y
    };
    struct PointerState {
        glm::vec2 position{0.0f}, pressPosition{0.0f};
        bool pressed = false, dragging = false, eligibleForClick = false, overUi = false;
        bool finished = false;
        Weak<GameObject> pressTarget, dragTarget;
    };

    void layout(Scene& scene, glm::vec2 screenSize, bool draw);
    // `parentRect`: the parent's rectangle when the parent has one, laid out just before.
    // `grow`: the growth of a pressable element above, applied to this subtree (none: null).
    void walk(GameObject& go, const UiRect* parentRect, bool clip, glm::vec4 clipRect, float scale,
              float screenH, bool draw, const glm::mat4* grow);
    void addTarget(GameObject& go, const glm::mat2& inv, glm::vec2 origin, const UiRect& r,
                   bool clip, glm::vec4 clipRect);
    enum class ComponentKind { Rect, Mask, Graphic, Button, Other };
    ComponentKind kindOf(const Component& c);
    void pointer(int64_t id, glm::vec2 pos, bool down, bool up);
    // The pressable target whose rectangle, grown to `minimum` screen pixels around its centre,
    // holds p, among the targets from `from` on; the nearest centre wins. Null for none.
    GameObject* nearbyPressable(glm::vec2 p, size_t from, float minimum) const;
    bool pointersAtRest(const Input& in) const;
    void send(GameObject* go, PointerEventKind kind, const PointerEventData& d);

    UiDrawList drawList_;
    std::vector<Target> targets_;
    size_t targetCount_ = 0;  // targets_ filled so far by the running layout
    std::map<int64_t, PointerState> pointers_;
    std::shared_ptr<TextMeasurer> measurer_;
    bool drawing_ = true;
    float pressMinimum_ = 0.0f;  // minimumPressPixels() of the running layout
    // Component types met by the layout, and what each is to it.
    std::vector<std::pair<const std::type_info*, ComponentKind>> componentKinds_;
};

UiSystem& ui();

// The scene's active canvases in drawing order (by sorting order, then scene order).
std::vector<Canvas*> canvasesInDrawingOrder(Scene& scene);

// The first object from `go` up its parents with a handler for one of these kinds.
GameObject* findPointerHandler(GameObject* go, std::initializer_list<PointerEventKind> kinds);

}  // namespace eng
