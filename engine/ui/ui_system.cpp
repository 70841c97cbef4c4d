/*
 * Runs the interface in two passes over the same tree walk. update() lays the canvases out and
 * fills both the draw list and the pointer targets; processPointers() lays them out again without
 * touching the draw list, then hit-tests each pointer and sends events. Targets are stored in
 * drawing order, so searching them backwards finds the front-most element. Inside the walk and the
 * hit tests y points up from the bottom of the screen; it is flipped only when a draw command is
 * written. Press and drag state lives per pointer id between frames.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <typeinfo>

#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/text_measurer.h"

namespace eng {

UiSystem::UiSystem() : measurer_(std::make_shared<EstimatedTextMeasurer>()) {}
UiSystem::~UiSystem() = default;

UiSystem& ui() {
    static UiSystem instance;
    return instance;
}

void UiSystem::setTextMeasurer(std::shared_ptr<TextMeasurer> m) {
    // Null brings the estimate back, so measurer_ stays non-null and textMeasurer() can
    // dereference it.
    measurer_ = m ? std::move(m) : std::make_shared<EstimatedTextMeasurer>();
}

// The drawing switch, the text measurer and the table of component types survive, since none of
// them belongs to a scene.
void UiSystem::reset() {
    drawList_.clear();
    targets_.clear();
    targetCount_ = 0;
    pointers_.clear();
}

void UiSystem::update(Scene& scene) {
    update(scene, {static_cast<float>(device().screenWidth()),
                   static_cast<float>(device().screenHeight())});
}

void UiSystem::update(Scene& scene, glm::vec2 screen) {
    // With drawing off, layout() leaves the list alone, so commands from an earlier frame have to
    // be dropped here.
    if (!drawing_) drawList_.clear();
    layout(scene, screen, drawing_);
}

// With `draw` false the existing commands stay as they are, which lets processPointers() refresh
// the targets without losing the picture.
void UiSystem::layout(Scene& scene, glm::vec2 screen, bool draw) {
    if (draw) drawList_.clear();
    // Only the count goes back to zero: the old entries stay in place for addTarget() to reuse,
    // and the resize at the end cuts off those this layout did not fill. raycast() goes by
    // targets_.size(), so it must not run before that resize.
    targetCount_ = 0;
    pressMinimum_ = minimumPressPixels();
    for (Canvas* c : canvasesInDrawingOrder(scene)) {
        c->fitToScreen(screen);
        walk(c->gameObject(), nullptr, false, glm::vec4(0.0f), c->scaleFactor(), screen.y, draw,
             nullptr);
    }
    targets_.resize(targetCount_);
}

void UiSystem::addTarget(GameObject& go, const glm::mat2& inv, glm::vec2 origin, const UiRect& r,
                         bool clip, glm::vec4 clipRect) {
    // The targets mostly come in the same order as last time: a place that held this object
    // keeps its handle.
    if (targetCount_ == targets_.size()) targets_.emplace_back();
    Target& t = targets_[targetCount_++];
    if (t.go.get() != &go) t.go = Weak<GameObject>(&go);
    t.inv = inv;
    t.origin = origin;
    t.rect = r;
    t.clip = clip;
    t.clipRect = clipRect;
}

UiSystem::ComponentKind UiSystem::kindOf(const Component& c) {
    // Told once per component (kept on it) and once per component type: a failed
    // dynamic_cast walks the whole class tree, and even comparing type_info may compare names;
    // the layout asks for every component of every element every frame.
    if (const uint8_t kept = c.layoutKind()) return static_cast<ComponentKind>(kept - 1);
    const std::type_info* type = &typeid(c);
    ComponentKind kind = ComponentKind::Other;
    // Compares addresses, not types. Should one type have two type_info objects, it merely gets a
    // second entry with the same kind.
    const auto known = std::find_if(componentKinds_.begin(), componentKinds_.end(),
                                    [type](const auto& k) { return k.first == type; });
    if (known != componentKinds_.end()) {
        kind = known->second;
    } else {
        if (*type == typeid(RectTransform))  // both classes are final: the exact type tells
            kind = ComponentKind::Rect;
        else if (*type == typeid(Mask))
            kind = ComponentKind::Mask;
        else if (dynamic_cast<const Graphic*>(&c))
            kind = ComponentKind::Graphic;
        else if (dynamic_cast<const Button*>(&c))
            kind = ComponentKind::Button;
        // Graphic and Button were matched by dynamic_cast, so classes derived from them get the
        // base's kind. Other is stored too, which spares unrelated components the casts next time.
        componentKinds_.emplace_back(type, kind);
    }
    // Stored one higher than the enum value, because 0 on a component means not yet told: Rect (0)
    // is kept as 1, Other (4) as 5.
    c.setLayoutKind(static_cast<uint8_t>(static_cast<uint8_t>(kind) + 1));
    return kind;
}

// Handles one element, then its children, so commands and targets both come out back to front.
// Clip box, scale and growth are passed by value or pointer down the recursion; what an element
// changes reaches its subtree but not its siblings.
void UiSystem::walk(GameObject& go, const UiRect* parentRect, bool clip, glm::vec4 clipRect,
                    float scale, float screenH, bool draw, const glm::mat4* grow) {
    if (!go.activeSelf() || go.isDestroying()) return;
    // The element's rectangle, mask and graphics (in component order), sorted in one look.
    RectTransform* rt = nullptr;
    const Mask* mask = nullptr;
    const Button* button = nullptr;
    // The fixed array spares the usual element a heap allocation; graphics beyond the eighth go to
    // the vector, and the drawing loop reads the array first, so component order holds.
    constexpr size_t kMaxGraphics = 8;
    Graphic* graphics[kMaxGraphics];
    size_t graphicCount = 0;
    std::vector<Graphic*> moreGraphics;
    for (const auto& comp : go.components()) {
        const ComponentKind kind = kindOf(*comp);
        if (!rt && kind == ComponentKind::Rect)
            rt = static_cast<RectTransform*>(comp.get());
        else if (!mask && kind == ComponentKind::Mask)
            mask = static_cast<const Mask*>(comp.get());
        else if (kind == ComponentKind::Graphic && graphicCount < kMaxGraphics)
            graphics[graphicCount++] = static_cast<Graphic*>(comp.get());
        else if (kind == ComponentKind::Graphic)
            moreGraphics.push_back(static_cast<Graphic*>(comp.get()));  // never seen in practice
        else if (!button && kind == ComponentKind::Button)
            button = static_cast<const Button*>(comp.get());
    }
    // parentRect is null for a canvas root and for a child whose parent has no RectTransform.
    const UiRect r = rt ? rt->applyLayout(parentRect) : UiRect{};
    // A canvas is a root, so its elements' kept world matrices are the products of the local
    // ones from the canvas down (and stay kept while nothing above them moves). Under a grown
    // button the growth comes on top.
    const glm::mat4& kept = go.transform().localToWorldMatrix();
    glm::mat4 grownWorld, childGrow;
    if (grow) grownWorld = *grow * kept;
    const glm::mat4* shown = grow ? &grownWorld : &kept;
    if (pressMinimum_ > 0.0f && rt && button && button->enabled() && button->interactable()) {
        float factor = 1.0f;
        // Measured with the growth from above included, so a button inside a grown button is
        // enlarged only if it is still too small.
        const glm::mat4 g = pressGrowth(r, *shown, pressMinimum_, &factor);
        if (factor > 1.0f) {
            // The new growth is applied after the one above, hence on the left. childGrow and
            // grownWorld are locals of this call and outlive the recursion that points to them.
            childGrow = grow ? g * *grow : g;
            grownWorld = g * *shown;
            shown = &grownWorld;
            grow = &childGrow;
            // Lets fillCommand() scale what it draws along with the rectangle: a 32-pixel button
            // with a minimum of 48 has factor 1.5, so a scale of 2 becomes 3.
            scale *= factor;
        }
    }
    const glm::mat4& world = *shown;
    const bool masking = mask && mask->enabled();
    // The screen corners, for drawing and for a mask's clipping box (hit tests need neither).
    glm::vec2 corners[4];
    // Min x, min y, max x, max y with y up, the same layout as clipRect.
    glm::vec4 bounds(0.0f);
    bool clippedAway = false;
    if (draw || masking) {
        const glm::vec2 local[4] = {r.min, {r.min.x, r.max().y}, r.max(), {r.max().x, r.min.y}};
        for (int i = 0; i < 4; ++i) corners[i] = glm::vec2(world * glm::vec4(local[i], 0.0f, 1.0f));
        bounds = glm::vec4(corners[0], corners[0]);
        for (const glm::vec2& c : corners) {
            bounds.x = std::min(bounds.x, c.x);
            bounds.y = std::min(bounds.y, c.y);
            bounds.z = std::max(bounds.z, c.x);
            bounds.w = std::max(bounds.w, c.y);
        }
        // A rectangle wholly outside its clipping box draws nothing (a map's far icons).
        clippedAway = clip && (bounds.z < clipRect.x || bounds.x > clipRect.z ||
                               bounds.w < clipRect.y || bounds.y > clipRect.w);
    }
    for (size_t i = 0; i < graphicCount + moreGraphics.size(); ++i) {
        Graphic* g = i < graphicCount ? graphics[i] : moreGraphics[i - graphicCount];
        if (!g->enabled()) continue;
        // Comes before the drawing checks, so an element catches the pointer even when it is fully
        // transparent, a hidden mask graphic or not being drawn at all. Clipping is left to
        // raycast(), which tests the box stored with the target.
        if (g->raycastTarget) {
            const glm::mat2 m{glm::vec2(world[0]), glm::vec2(world[1])};
            const float det = m[0][0] * m[1][1] - m[1][0] * m[0][1];
            if (det != 0.0f)  // a rectangle squashed to a line catches nothing
                addTarget(go, glm::inverse(m), glm::vec2(world[3]), r, clip, clipRect);
        }
        if (!draw || clippedAway || (masking && !mask->showMaskGraphic)) continue;
        if (g->drawColor().a <= 0.0f) continue;
        UiDrawCommand cmd;
        // Flips y to the draw list's top-left origin: with screenH 600, y 150 becomes 450.
        for (int i = 0; i < 4; ++i) cmd.corners[i] = {corners[i].x, screenH - corners[i].y};
        cmd.clip = clip;
        // The top edge comes from the box's max y. With screenH 600, a box of (10, 20, 110, 70)
        // becomes x 10, y 530, width 100, height 50.
        if (clip)
            cmd.clipRect = {clipRect.x, screenH - clipRect.w, clipRect.z - clipRect.x,
                            clipRect.w - clipRect.y};
        g->fillCommand(cmd, scale);
        drawList_.commands.push_back(std::move(cmd));
    }
    // Done after the element's own graphics, so a mask clips its descendants and not itself. The
    // box is the axis-aligned bounds of the corners; a rotated mask therefore clips to the upright
    // box around it.
    if (masking) {
        glm::vec4 box = bounds;
        if (clip) {
            box = {std::max(box.x, clipRect.x), std::max(box.y, clipRect.y),
                   std::min(box.z, clipRect.z), std::min(box.w, clipRect.w)};
            // Boxes that do not overlap would give a negative size. Mask x 0 to 50 inside clip x
            // 80 to 120 yields 80 to 50, which is raised to an empty 80 to 80.
            box.z = std::max(box.z, box.x);
            box.w = std::max(box.w, box.y);
        }
        clip = true;
        clipRect = box;
    }
    for (size_t i = 0; i < go.childCount(); ++i)
        walk(*go.child(i), rt ? &r : nullptr, clip, clipRect, scale, screenH, draw, grow);
}

glm::mat4 UiSystem::pressGrowth(const UiRect& r, const glm::mat4& world, float minimum,
                                float* factor) {
    // Set before the early return, so the caller reads 1 when nothing grows.
    if (factor) *factor = 1.0f;
    // The length of a matrix column is the number of screen pixels per local unit along that axis,
    // whatever the rotation. A 40 by 20 rectangle at scale 2 measures 80 by 40; with a minimum of
    // 48 the factor is 1.2 and it ends at 96 by 48.
    const float w = r.size.x * glm::length(glm::vec2(world[0]));
    const float h = r.size.y * glm::length(glm::vec2(world[1]));
    const float shorter = std::min(w, h);
    // An empty rectangle stays as it is; growing it would divide by zero.
    if (!(shorter > 0.0f) || shorter >= minimum) return glm::mat4(1.0f);
    const float f = minimum / shorter;
    if (factor) *factor = f;
    const glm::vec2 centre(world * glm::vec4(r.min + r.size * 0.5f, 0.0f, 1.0f));
    glm::mat4 g(1.0f);
    g[0][0] = g[1][1] = f;
    // This offset keeps the centre fixed: centre * f + centre * (1 - f) = centre.
    g[3] = glm::vec4(centre * (1.0f - f), 0.0f, 1.0f);
    return g;
}

// Looks at root objects only; a Canvas deeper in the tree is not returned.
std::vector<Canvas*> canvasesInDrawingOrder(Scene& scene) {
    std::vector<Canvas*> canvases;
    for (size_t i = 0; i < scene.rootCount(); ++i) {
        GameObject* r = scene.root(i);
        if (!r->activeSelf() || r->isDestroying()) continue;
        if (Canvas* c = r->getComponent<Canvas>(); c && c->enabled()) canvases.push_back(c);
    }
    // The stable sort keeps scene order among canvases with equal sortingOrder.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    return canvases;
}

namespace {

// Searches upwards, so a label inside a button counts as pressable through its parent.
bool pressable(GameObject* go) {
    return findPointerHandler(go, {PointerEventKind::Down, PointerEventKind::Click}) != nullptr;
}

// Anything that answers a finger: a press, a click or a drag (a stick, a map).
bool answersPointer(GameObject* go) {
    return findPointerHandler(go, {PointerEventKind::Down, PointerEventKind::Click,
                                   PointerEventKind::BeginDrag, PointerEventKind::Drag}) != nullptr;
}

}  // namespace

// The device's short side is compared in CSS pixels, the result is in screen pixels. A touch
// screen 1170 pixels wide at ratio 3 is 390 CSS pixels, so the minimum is 48 * 3 = 144.
float UiSystem::minimumPressPixels() {
    const Device& d = device();
    const float ratio = d.pixelRatio();
    const float shortSide = static_cast<float>(std::min(d.screenWidth(), d.screenHeight()));
    if (!d.touchScreen() || shortSide <= 0.0f || shortSide / ratio > kPhoneShortSide) return 0.0f;
    return kMinimumPressCss * ratio;
}

GameObject* UiSystem::raycast(glm::vec2 p) const {
    size_t hitIndex = 0;
    GameObject* hit = nullptr;
    // Backwards, front to back, so the first hit is the one on top. The decrement inside the
    // condition keeps the unsigned index from wrapping at zero.
    for (size_t i = targets_.size(); i-- > 0;) {
        const Target& t = targets_[i];
        GameObject* go = t.go.get();
        if (!go) continue;
        if (t.clip &&
            (p.x < t.clipRect.x || p.y < t.clipRect.y || p.x > t.clipRect.z || p.y > t.clipRect.w))
            continue;
        const glm::vec2 lp = t.inv * (p - t.origin);
        if (t.rect.contains(lp)) {
            hit = go;
            // The targets from here on are drawn in front of the hit. With no hit it stays 0 and
            // the nearby search covers them all.
            hitIndex = i + 1;
            break;
        }
    }
    const float minimum = minimumPressPixels();
    // An element that itself answers the pointer keeps the press; a small button nearby may take
    // it only from bare background or empty space. If there is none, a plain panel is still
    // returned and so still counts as interface.
    if (minimum <= 0.0f || (hit && answersPointer(hit))) return hit;
    GameObject* near = nearbyPressable(p, hitIndex, minimum);
    return near ? near : hit;
}

GameObject* UiSystem::nearbyPressable(glm::vec2 p, size_t from, float minimum) const {
    GameObject* best = nullptr;
    float bestDistance = 0.0f;
    for (size_t i = from; i < targets_.size(); ++i) {
        const Target& t = targets_[i];
        GameObject* go = t.go.get();
        if (!go || !pressable(go)) continue;
        // The least size in local units along each axis of the target.
        const glm::vec2 perPixel{glm::length(t.inv * glm::vec2(1.0f, 0.0f)),
                                 glm::length(t.inv * glm::vec2(0.0f, 1.0f))};
        // perPixel is local units per screen pixel. At scale 2 it is 0.5, so a minimum of 48
        // pixels is 24 local units and a target 10 units wide is tested as 24.
        const glm::vec2 size = glm::max(t.rect.size, minimum * perPixel);
        const glm::vec2 centre = t.rect.min + t.rect.size * 0.5f;
        const glm::vec2 lp = t.inv * (p - t.origin);
        const UiRect grown{centre - size * 0.5f, size};
        if (!grown.contains(lp)) continue;
        // Divided back into pixels so that targets of different scales compare fairly. On an exact
        // tie the earlier target stays.
        const float distance = glm::length((lp - centre) / perPixel);
        if (!best || distance < bestDistance) {
            best = go;
            bestDistance = distance;
        }
    }
    return best;
}

// The search includes `go` itself, skips disabled components and returns null for a null start, so
// a raycast miss can be passed straight in. One matching kind is enough.
GameObject* findPointerHandler(GameObject* go, std::initializer_list<PointerEventKind> kinds) {
    for (GameObject* o = go; o; o = o->parent()) {
        for (const auto& comp : o->components()) {
            auto* h = dynamic_cast<PointerHandler*>(comp.get());
            if (!h || !comp->enabled()) continue;
            for (PointerEventKind k : kinds)
                if (h->handles(k)) return o;
        }
    }
    return nullptr;
}

// Delivers to the handlers on this one object, without passing the event to parents; callers have
// picked the object with findPointerHandler(). A null target is ignored, which pointer() relies on
// after it has dropped a press.
void UiSystem::send(GameObject* go, PointerEventKind kind, const PointerEventData& d) {
    if (!go || !go->activeInHierarchy() || go->isDestroying()) return;
    // Gathered before any is called, because a handler may add or remove components and upset the
    // loop over them. The weak handles let one that has gone by its turn be skipped.
    std::vector<Weak<Component>> handlers;
    for (const auto& comp : go->components()) {
        auto* h = dynamic_cast<PointerHandler*>(comp.get());
        if (h && comp->enabled() && h->handles(kind)) handlers.emplace_back(comp.get());
    }
    for (auto& w : handlers)
        if (Component* c = w.get()) dynamic_cast<PointerHandler*>(c)->onPointerEvent(kind, d);
}

bool UiSystem::pointersAtRest(const Input& in) const {
    if (in.touchCount() > 0 || in.getMouseButton(0) || in.getMouseButtonDown(0) ||
        in.getMouseButtonUp(0))
        return false;
    if (pointers_.size() != 1) return false;  // no mouse yet, or touches to finish
    // The single remembered pointer has to be the mouse, released and where it was last frame. A
    // finished touch left in the map fails this, so the next frame runs and erases it.
    const auto it = pointers_.find(kMousePointerId);
    return it != pointers_.end() && !it->second.pressed &&
           it->second.position == in.mousePosition();
}

void UiSystem::processPointers(Scene& scene, const Input& in) {
    if (pointersAtRest(in)) return;
    layout(
        scene,
        {static_cast<float>(device().screenWidth()), static_cast<float>(device().screenHeight())},
        false);
    // Touches that ended last frame are forgotten now, so that their frame still saw them.
    for (auto it = pointers_.begin(); it != pointers_.end();)
        it = it->second.finished ? pointers_.erase(it) : std::next(it);
    // While there are touches the mouse is not fed at all.
    if (in.touchCount() > 0) {
        for (const Touch& t : in.touches()) {
            const bool up = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
            pointer(t.fingerId, t.position, t.beganThisFrame, up);
            // The entry stays until the next frame's sweep, so pointerOverUi() can still answer
            // for a finger that has just lifted.
            if (up) pointers_[t.fingerId].finished = true;
        }
        return;
    }
    pointer(kMousePointerId, in.mousePosition(), in.getMouseButtonDown(0), in.getMouseButtonUp(0));
}

// Runs the press, drag and release steps in that order within one call, so a tap that begins and
// ends in the same frame still yields Down, Up and Click.
void UiSystem::pointer(int64_t id, glm::vec2 pos, bool down, bool up) {
    PointerState& s = pointers_[id];
    PointerEventData d;
    d.pointerId = id;
    d.position = pos;
    d.delta = pos - s.position;
    const bool moved = d.delta != glm::vec2(0.0f);
    s.position = pos;
    GameObject* hit = raycast(pos);
    s.overUi = hit != nullptr;

    if (down && !s.pressed) {
        s.pressed = true;
        s.dragging = false;
        s.eligibleForClick = true;
        s.pressPosition = pos;
        d.pressPosition = pos;
        // Press and drag look for their handlers separately and may find different objects, such
        // as a button and the scrolling list that holds it.
        s.pressTarget = findPointerHandler(hit, {PointerEventKind::Down, PointerEventKind::Click});
        s.dragTarget = findPointerHandler(
            hit, {PointerEventKind::BeginDrag, PointerEventKind::Drag, PointerEventKind::EndDrag});
        send(s.pressTarget.get(), PointerEventKind::Down, d);
    }
    d.pressPosition = s.pressPosition;

    if (s.pressed && s.dragTarget) {
        bool began = false;
        if (!s.dragging) {
            const glm::vec2 off = pos - s.pressPosition;
            // Squared lengths avoid the root: a move of (6, 8) gives 36 + 64 = 100, which just
            // reaches the threshold of 10 pixels.
            if (off.x * off.x + off.y * off.y >= kDragThreshold * kDragThreshold) {
                s.dragging = true;
                d.dragging = true;
                began = true;
                send(s.dragTarget.get(), PointerEventKind::BeginDrag, d);
            }
        }
        if (s.dragging) {
            d.dragging = true;
            // When another object takes the drag, the pressed one gets its Up now and loses its
            // click, so dragging a list by a button does not trigger the button. If one object
            // handles both, the press goes on and can still end in a click.
            if (s.pressTarget.get() != s.dragTarget.get()) {
                send(s.pressTarget.get(), PointerEventKind::Up, d);
                s.pressTarget.reset();
                s.eligibleForClick = false;
            }
            // The first Drag follows BeginDrag in the same frame; later ones need the pointer to
            // have moved.
            if (moved || began) send(s.dragTarget.get(), PointerEventKind::Drag, d);
        }
    }

    if (up && s.pressed) {
        GameObject* press = s.pressTarget.get();
        send(press, PointerEventKind::Up, d);
        // A click needs the release to lead to the same handler as the press. Sliding off a button
        // before letting go gives it Up without Click.
        if (s.eligibleForClick && press &&
            findPointerHandler(hit, {PointerEventKind::Down, PointerEventKind::Click}) == press)
            send(press, PointerEventKind::Click, d);
        if (s.dragging) send(s.dragTarget.get(), PointerEventKind::EndDrag, d);
        s.pressed = false;
        s.dragging = false;
        s.pressTarget.reset();
        s.dragTarget.reset();
    }
}

// A pointer id that has not been seen counts as not over the interface.
bool UiSystem::pointerOverUi(int64_t id) const {
    auto it = pointers_.find(id);
    return it != pointers_.end() && it->second.overUi;
}

bool UiSystem::anyPointerOverUi() const {
    return std::any_of(pointers_.begin(), pointers_.end(),
                       [](const auto& p) { return p.second.overUi; });
}

}  // namespace eng
