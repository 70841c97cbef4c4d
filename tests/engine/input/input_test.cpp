/*
 * Drives Input through its setters, without SDL, and checks the per-frame edges, the merging of
 * key sources, touches, the stick and the key names. beginFrame ends the life of one-frame facts
 * such as a press, a release or an ended touch, while held keys and live touches carry over, so
 * where a test calls it decides what the getters may still report.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/platform/device.h"

namespace {

TEST(InputTest, KeysArePressedAndReleasedForOneFrame) {
    eng::Input in;
    in.beginFrame();
    in.setKey(eng::Key::W, true);
    EXPECT_TRUE(in.getKey(eng::Key::W));
    EXPECT_TRUE(in.getKeyDown(eng::Key::W));
    // The held state survives the new frame, the press edge does not.
    in.beginFrame();
    EXPECT_TRUE(in.getKey(eng::Key::W));
    EXPECT_FALSE(in.getKeyDown(eng::Key::W));
    in.setKey(eng::Key::W, false);
    EXPECT_TRUE(in.getKeyUp(eng::Key::W));
    EXPECT_FALSE(in.getKey(eng::Key::W));
    in.beginFrame();
    EXPECT_FALSE(in.getKeyUp(eng::Key::W));
}

TEST(InputTest, AKeyHeldByTwoSourcesIsReleasedWhenBothLetGo) {
    eng::Input in;
    in.setKey(eng::Key::J, true, eng::InputSource::Keyboard);
    in.beginFrame();
    in.setKey(eng::Key::J, true, eng::InputSource::Gamepad);  // no second press
    EXPECT_FALSE(in.getKeyDown(eng::Key::J));
    in.setKey(eng::Key::J, false, eng::InputSource::Keyboard);
    EXPECT_FALSE(in.getKeyUp(eng::Key::J));
    EXPECT_TRUE(in.getKey(eng::Key::J));
    // The release edge comes with the last source to let go, not the first.
    in.setKey(eng::Key::J, false, eng::InputSource::Gamepad);
    EXPECT_TRUE(in.getKeyUp(eng::Key::J));
}

TEST(InputTest, APressTellsWhichSourceMadeIt) {
    eng::Input in;
    in.setKey(eng::Key::L, true, eng::InputSource::Gamepad);  // the controller's B
    EXPECT_TRUE(in.getKeyDownBy(eng::Key::L, eng::InputSource::Gamepad));
    EXPECT_FALSE(in.getKeyDownBy(eng::Key::L, eng::InputSource::Keyboard));
    in.beginFrame();
    EXPECT_FALSE(in.getKeyDownBy(eng::Key::L, eng::InputSource::Gamepad));
    // The keyboard joining a key the controller holds presses it for the keyboard only.
    in.setKey(eng::Key::L, true, eng::InputSource::Keyboard);
    EXPECT_TRUE(in.getKeyDownBy(eng::Key::L, eng::InputSource::Keyboard));
    EXPECT_FALSE(in.getKeyDownBy(eng::Key::L, eng::InputSource::Gamepad));
    // The edge over all sources stays false, as the controller already held the key.
    EXPECT_FALSE(in.getKeyDown(eng::Key::L));
}

TEST(InputTest, PositionsAreTurnedToScreenCoordinates) {
    eng::Input in;  // the device's screen is 1280 x 720
    in.setMousePosition({100, 20});
    EXPECT_EQ(in.mousePosition(), glm::vec2(100, 700));
}

TEST(InputTest, TouchesKeepTheirOrderAndEndedOnesLeaveNextFrame) {
    eng::Input in;
    in.beginFrame();
    in.touchDown(5, {900, 700});
    in.touchDown(2, {100, 700});
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.touch(0).fingerId, 5);
    EXPECT_EQ(in.touch(1).fingerId, 2);
    in.beginFrame();
    in.touchMove(2, {130, 690});
    EXPECT_EQ(in.touch(0).phase, eng::TouchPhase::Stationary);
    EXPECT_EQ(in.touch(1).phase, eng::TouchPhase::Moved);
    // The delta is taken in flipped coordinates: x is 130 - 100 = 30, y is (720 - 690) - (720 -
    // 700) = 10.
    EXPECT_EQ(in.touch(1).deltaPosition, glm::vec2(30, 10));
    in.touchUp(5, {900, 700});
    EXPECT_EQ(in.touchCount(), 2);  // still seen during the frame it ended
    in.beginFrame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touch(0).fingerId, 2);
}

TEST(InputTest, StickHasADeadZoneAndNeedsAController) {
    eng::Input in;
    in.setGamepadStick({0.5f, -0.5f});
    EXPECT_EQ(in.gamepadStick(), glm::vec2(0.0f));  // no controller
    in.setGamepadConnected(true);
    EXPECT_EQ(in.gamepadStick(), glm::vec2(0.5f, -0.5f));
    // This deflection has a length of about 0.11 and counts as rest, while the larger one above
    // came through unscaled.
    in.setGamepadStick({0.1f, 0.05f});
    EXPECT_EQ(in.gamepadStick(), glm::vec2(0.0f));
}

TEST(InputTest, KeyNamesRoundTrip) {
    // Value 0 is left out. Every other key needs a non-empty name that leads back to the same key,
    // so two keys sharing a name would fail here.
    for (int i = 1; i < eng::kKeyCount; ++i) {
        const auto k = static_cast<eng::Key>(i);
        ASSERT_FALSE(eng::keyName(k).empty()) << i;
        EXPECT_EQ(eng::keyFromName(eng::keyName(k)), k) << eng::keyName(k);
    }
    EXPECT_EQ(eng::keyFromName("escape"), eng::Key::Escape);
    EXPECT_EQ(eng::keyFromName("F11"), eng::Key::F11);
    // A string that matches no name gives an empty result rather than some default key.
    EXPECT_FALSE(eng::keyFromName("W2"));
}

}  // namespace
