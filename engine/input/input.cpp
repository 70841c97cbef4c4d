/*
 * Turns key, mouse and touch events into state the game can read during a frame. beginFrame clears
 * what lasts one frame (presses, releases, scroll, touch movement) and keeps what is held, so it
 * has to run before the new frame's events are fed in. An ended touch stays listed until the next
 * beginFrame, which gives the game one frame to see it.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/device.h"

namespace eng {

void Input::beginFrame() {
    pressed_.reset();
    released_.reset();
    pressedBy_.fill(0);
    mousePressed_.fill(false);
    mouseReleased_.fill(false);
    scroll_ = 0.0f;
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) {
                                      return t.phase == TouchPhase::Ended ||
                                             t.phase == TouchPhase::Canceled;
                                  }),
                   touches_.end());
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = glm::vec2(0.0f);
        t.beganThisFrame = false;
    }
}

// Each key holds one bit per source. If sources with bits 1 and 2 both hold it, the mask is 3;
// letting go of the first leaves 2 and reports no release, and letting go of the second gives 0
// and does. A repeated down from the same source changes nothing.
void Input::setKey(Key k, bool down, InputSource source) {
    const int i = index(k);
    if (i == 0) return;
    const bool before = held_[i] != 0;
    const auto bit = static_cast<uint8_t>(source);
    if (down && (held_[i] & bit) == 0) pressedBy_[i] = static_cast<uint8_t>(pressedBy_[i] | bit);
    held_[i] = down ? static_cast<uint8_t>(held_[i] | bit) : static_cast<uint8_t>(held_[i] & ~bit);
    const bool after = held_[i] != 0;
    if (!before && after) pressed_[i] = true;
    if (before && !after) released_[i] = true;
}

// Keys still held by another source stay down. Mouse buttons have no source and are all let go.
void Input::releaseAll(InputSource source) {
    for (int i = 1; i < kKeyCount; ++i) setKey(static_cast<Key>(i), false, source);
    for (int b = 0; b < kMouseButtons; ++b) setMouseButton(b, false);
}

bool Input::anyKeyHeld() const {
    return std::any_of(held_.begin(), held_.end(), [](uint8_t h) { return h != 0; });
}

// Flips y from top-down to bottom-up: on a screen 720 high, y 100 becomes 620.
glm::vec2 Input::toScreen(glm::vec2 p) {
    return {p.x, static_cast<float>(device().screenHeight()) - p.y};
}

void Input::setMousePosition(glm::vec2 windowPixels) {
    mouse_ = toScreen(windowPixels);
}

void Input::setMouseButton(int b, bool down) {
    if (!validButton(b)) return;
    if (down && !mouseHeld_[b]) mousePressed_[b] = true;
    if (!down && mouseHeld_[b]) mouseReleased_[b] = true;
    mouseHeld_[b] = down;
}

// Skips finished touches, so a finger id reused within the same frame starts a new touch.
Touch* Input::findTouch(int64_t fingerId) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId && t.phase != TouchPhase::Ended &&
            t.phase != TouchPhase::Canceled)
            return &t;
    return nullptr;
}

void Input::touchDown(int64_t fingerId, glm::vec2 windowPixels) {
    if (findTouch(fingerId)) {  // a lost up: treat it as a move
        touchMove(fingerId, windowPixels);
        return;
    }
    Touch t;
    t.fingerId = fingerId;
    t.position = toScreen(windowPixels);
    t.phase = TouchPhase::Began;
    touches_.push_back(t);
}

void Input::touchMove(int64_t fingerId, glm::vec2 windowPixels) {
    Touch* t = findTouch(fingerId);
    if (!t) return;
    const glm::vec2 p = toScreen(windowPixels);
    // Adds up across several moves in one frame: 10 to 13 to 18 gives 8.
    t->deltaPosition += p - t->position;
    t->position = p;
    // A touch that began this frame keeps that phase even if it also moved.
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
}

void Input::touchUp(int64_t fingerId, glm::vec2 windowPixels, bool canceled) {
    Touch* t = findTouch(fingerId);
    if (!t) return;
    const glm::vec2 p = toScreen(windowPixels);
    t->deltaPosition += p - t->position;
    t->position = p;
    t->phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
}

glm::vec2 Input::gamepadStick() const {
    const float len = std::sqrt(stick_.x * stick_.x + stick_.y * stick_.y);
    if (!gamepadConnected_ || len < kStickDeadZone) return glm::vec2(0.0f);
    // Each axis is clamped on its own, so a full diagonal may be longer than 1.
    return glm::vec2(std::clamp(stick_.x, -1.0f, 1.0f), std::clamp(stick_.y, -1.0f, 1.0f));
}

Input& input() {
    static Input instance;
    return instance;
}

}  // namespace eng
