/*
 * Feeds hand-built SDL events to an Input and checks what its polling getters then report, so no
 * window or device is needed. The first test runs keyboard, mouse, touch and controller events
 * through one Input without starting a new frame; the second sets held state directly, starts a
 * frame and then sends a focus loss.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/input.h"

namespace {

TEST(InputSdlTest, KeysMouseFingersAndControllerButtonsArrive) {
    eng::Input in;
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_w;
    EXPECT_TRUE(in.handleSdlEvent(&e));
    EXPECT_TRUE(in.getKeyDown(eng::Key::W));
    e.key.keysym.sym = SDLK_F11;
    in.handleSdlEvent(&e);
    EXPECT_TRUE(in.getKey(eng::Key::F11));

    e = SDL_Event{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 20;
    in.handleSdlEvent(&e);
    EXPECT_TRUE(in.getMouseButtonDown(0));
    // SDL counts y down from the top, Input up from the bottom: 720 - 20 = 700.
    EXPECT_EQ(in.mousePosition(), glm::vec2(10, 700));

    e = SDL_Event{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 4;
    e.tfinger.x = 0.25f;
    e.tfinger.y = 0.5f;
    in.handleSdlEvent(&e);
    ASSERT_EQ(in.touchCount(), 1);
    // Finger positions are fractions of the window: 0.25 * 1280 = 320 and 720 - 0.5 * 720 = 360.
    EXPECT_EQ(in.touch(0).position, glm::vec2(320, 360));

    e = SDL_Event{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    in.handleSdlEvent(&e);
    EXPECT_TRUE(in.getKeyDown(eng::GamepadKeys::kSouth));
    e.cbutton.button = SDL_CONTROLLER_BUTTON_START;
    in.handleSdlEvent(&e);
    EXPECT_TRUE(in.getKeyDown(eng::Key::Escape));

    e = SDL_Event{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    e.caxis.value = -32768;  // pushed up
    in.handleSdlEvent(&e);
    in.setGamepadConnected(true);
    // Up is negative in SDL and positive here; the full -32768 comes out as exactly 1.
    EXPECT_EQ(in.gamepadStick(), glm::vec2(0, 1));
}

TEST(InputSdlTest, LosingTheFocusReleasesHeldKeysButNotThePad) {
    eng::Input in;
    in.setKey(eng::Key::W, true, eng::InputSource::Keyboard);
    in.setKey(eng::Key::K, true, eng::InputSource::Gamepad);
    in.setMouseButton(0, true);
    // Makes the presses old, so that the releases below can only come from the focus loss.
    in.beginFrame();
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    EXPECT_TRUE(in.handleSdlEvent(&e));
    EXPECT_TRUE(in.getKeyUp(eng::Key::W));
    EXPECT_FALSE(in.getKey(eng::Key::W));
    EXPECT_TRUE(in.getKey(eng::Key::K));
    EXPECT_TRUE(in.getMouseButtonUp(0));
}

}  // namespace
