/*
 * Drives the helm with simulated mouse, touch, keyboard and controller input and checks where the
 * ball ends up, then checks which fire button or market action a key press leads to. Input is
 * written inside a frame() callback and the result is read once that frame has run, so a press,
 * the start of a drag and a further move take separate frames. Steering is read both as values
 * from playerHelm() and as the place of the drawn ball. Tests for another platform or screen size
 * call build() before sending input.
 */
#include <cmath>

#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"
#include "game/core/PrsCore_GamePauser.h"
#include "game/ui/Mbv_Ui_Market.h"
#include "tests/game/ui/area_ui_fixture.h"

namespace {

// The helm panel spans 170..270 on both axes from the bottom left of a 1280 x 720 screen; in
// window pixels (origin top left) its centre is (220, 500).
class HelmTest : public uitest::AreaUiFixture {
  protected:
    // The drawn ball rests at (-50, -50, 0) and sits at Ball() minus 50 on each axis: a Ball() of
    // (100, 50) is drawn at (50, 0).
    glm::vec3 ballLocal() const { return helm->imgBall->transform().localPosition(); }
    // Runs one frame with the pointer at a window position, y counted downwards, and button 0 held
    // or not. A drag takes at least three calls: press, a first move that sets the start position,
    // then the move that is measured.
    void mouseFrame(float x, float y, bool down) {
        frame([&](eng::Input& in) {
            in.setMousePosition({x, y});
            in.setMouseButton(0, down);
        });
    }
};

TEST_F(HelmTest, DragIsLimitedToASquarePerAxis) {
    mouseFrame(220, 500, true);
    mouseFrame(240, 500, true);  // the drag begins here: this is the start position
    // The distance counts from (240, 500), not from the press at (220, 500): 540 - 240 = 300, cut
    // to 100, and 500 - 450 = 50, kept whole. A round limit would have shortened y as well, to
    // about 16.
    mouseFrame(540, 450, true);  // 300 right, 50 up
    EXPECT_FLOAT_EQ(playerHelm().Ball().x, 100.0f);
    EXPECT_FLOAT_EQ(playerHelm().Ball().y, 50.0f);
    EXPECT_EQ(ballLocal(), glm::vec3(50, 0, 0));
    const ih::HelmVals& h = playerHelm().Vals();
    EXPECT_TRUE(h.isDragging_Helm);
    EXPECT_FLOAT_EQ(h.ccvDifX, 100.0f);
    EXPECT_FLOAT_EQ(h.ccvDifY, 50.0f);

    // The pointer stays where it was, so the release alone has to bring the ball back to rest.
    mouseFrame(540, 450, false);
    EXPECT_EQ(ballLocal(), glm::vec3(-50, -50, 0));
    EXPECT_FALSE(playerHelm().isTouchDragging());
    EXPECT_FALSE(playerHelm().Vals().isDragging_Helm);
}

TEST_F(HelmTest, DragDistanceIsInInterfaceUnitsOnAScaledScreen) {
    build("LinuxPlayer", 2560, 1440);  // scale 2: the helm centre is at window (440, 1000)
    mouseFrame(440, 1000, true);
    mouseFrame(460, 1000, true);
    mouseFrame(520, 960, true);  // 60 right, 40 up in pixels = 30, 20 units
    EXPECT_FLOAT_EQ(playerHelm().Ball().x, 30.0f);
    EXPECT_FLOAT_EQ(playerHelm().Ball().y, 20.0f);
}

TEST_F(HelmTest, OnAPhoneOnlyATouchInTheLeftHalfSteers) {
    build("Android");
    // A touch that starts in the right half does not start a drag.
    eng::PointerEventData right;
    // The event's y counts from the bottom of the screen, so 300 here is the same point as the
    // touch at window y 420: 720 - 420 = 300. The delegates are called directly because this touch
    // is not on the helm.
    right.position = {900, 300};
    frame([](eng::Input& in) { in.touchDown(1, {900, 420}); });
    helm->OnBeginDragDelegate(right);
    EXPECT_FALSE(playerHelm().isTouchDragging());
    helm->OnDragDelegate();
    EXPECT_EQ(ballLocal(), glm::vec3(-50, -50, 0));

    // With a second touch on the helm, that one steers; the first may wander.
    frame([](eng::Input& in) { in.touchDown(2, {220, 500}); });
    frame([](eng::Input& in) {
        in.touchMove(1, {1000, 300});
        in.touchMove(2, {235, 500});
    });
    EXPECT_TRUE(playerHelm().isTouchDragging());
    // The two touches move by different amounts to show which one is followed: touch 2 gives 265 -
    // 235 = 30 and 500 - 480 = 20, while touch 1 would have given 100 on both axes.
    frame([](eng::Input& in) {
        in.touchMove(1, {1100, 200});
        in.touchMove(2, {265, 480});
    });
    EXPECT_FLOAT_EQ(playerHelm().Ball().x, 30.0f);
    EXPECT_FLOAT_EQ(playerHelm().Ball().y, 20.0f);
}

// A browser may have a touch screen and a mouse: a finger on the helm steers it, and so does
// the mouse while no finger is down.
TEST_F(HelmTest, InABrowserTouchAndMouseBothSteer) {
    build("WebGLPlayer");
    frame([](eng::Input& in) { in.touchDown(1, {220, 500}); });
    frame([](eng::Input& in) { in.touchMove(1, {235, 500}); });
    frame([](eng::Input& in) { in.touchMove(1, {265, 480}); });
    EXPECT_TRUE(playerHelm().isTouchDragging());
    EXPECT_FLOAT_EQ(playerHelm().Ball().x, 30.0f);
    EXPECT_FLOAT_EQ(playerHelm().Ball().y, 20.0f);
    frame([](eng::Input& in) { in.touchUp(1, {265, 480}); });
    frame();
    EXPECT_FALSE(playerHelm().isTouchDragging());

    // The mouse has to start a drag of its own after the finger is gone; measured from (240, 500),
    // the last move gives 20 right and 10 up.
    mouseFrame(220, 500, true);
    mouseFrame(240, 500, true);
    mouseFrame(260, 490, true);
    EXPECT_FLOAT_EQ(playerHelm().Ball().x, 20.0f);
    EXPECT_FLOAT_EQ(playerHelm().Ball().y, 10.0f);
}

TEST_F(HelmTest, HoldingWForASecondStaysAtTheLimitAndReleaseCentres) {
    frame([](eng::Input& in) { in.setKey(eng::Key::W, true); });
    // With the frame above this makes 60 frames at 2 units each, so Keys().y reaches 120. That sum
    // runs past the limit; only Ball() is held at 100.
    for (int i = 1; i < 60; ++i) frame();
    EXPECT_NEAR(playerHelm().Keys().y, 120.0f, 1e-3f);
    EXPECT_FLOAT_EQ(playerHelm().Ball().y, 100.0f);
    EXPECT_EQ(ballLocal(), glm::vec3(-50, 50, 0));
    EXPECT_TRUE(playerHelm().Vals().isDragging_Helm);

    frame([](eng::Input& in) { in.setKey(eng::Key::W, false); });
    EXPECT_FLOAT_EQ(playerHelm().Keys().y, 0.0f);
    EXPECT_EQ(ballLocal(), glm::vec3(-50, -50, 0));
    EXPECT_FALSE(playerHelm().Vals().isDragging_Helm);
}

TEST_F(HelmTest, ReleasingOneOfTwoKeysKeepsTheOther) {
    frame([](eng::Input& in) {
        in.setKey(eng::Key::D, true);
        in.setKey(eng::Key::S, true);
    });
    // 30 frames in all at 2 units each give 60 on both axes, with S counting downwards.
    for (int i = 0; i < 29; ++i) frame();
    EXPECT_NEAR(playerHelm().Ball().x, 60.0f, 1e-3f);
    EXPECT_NEAR(playerHelm().Ball().y, -60.0f, 1e-3f);
    frame([](eng::Input& in) { in.setKey(eng::Key::S, false); });
    EXPECT_FLOAT_EQ(playerHelm().Ball().x, 0.0f);  // the release centres the ball for this frame
    frame();
    // D went on counting during the frame that showed the ball centred: 60, then 62 unseen, then
    // 64. Starting again from zero would give 2 here.
    EXPECT_NEAR(playerHelm().Ball().x, 64.0f, 1e-3f);
    EXPECT_FLOAT_EQ(playerHelm().Ball().y, 0.0f);
}

TEST_F(HelmTest, TheLeftStickSteersAndCentresOnRelease) {
    frame([](eng::Input& in) {
        in.setGamepadConnected(true);
        in.setGamepadStick({0.5f, 1.0f});
    });
    EXPECT_FLOAT_EQ(playerHelm().Ball().x, 50.0f);
    EXPECT_FLOAT_EQ(playerHelm().Ball().y, 100.0f);
    // A small tilt counts as a released stick: 0.05 neither moves the ball off its rest position
    // nor keeps the dragging flag set.
    frame([](eng::Input& in) { in.setGamepadStick({0.05f, 0.0f}); });
    EXPECT_EQ(ballLocal(), glm::vec3(-50, -50, 0));
    EXPECT_FALSE(playerHelm().Vals().isDragging_Helm);
}

TEST_F(HelmTest, JKLFireTheSecondFirstAndThirdButtons) {
    frame([](eng::Input& in) {
        in.setKey(eng::Key::J, true);
        in.setKey(eng::Key::K, true);
        in.setKey(eng::Key::L, true);
    });
    frame();  // held, not pressed again
    // The whole list is compared, so a repeat from the held second frame would fail as an extra
    // entry.
    EXPECT_EQ(ui->fired, (std::vector<int>{2, 1, 3}));
    frame([](eng::Input& in) { in.setKey(eng::Key::K, false); });
    frame([](eng::Input& in) { in.setKey(eng::Key::K, true); });
    EXPECT_EQ(ui->fired, (std::vector<int>{2, 1, 3, 1}));
}

TEST_F(HelmTest, TheHowitzerKeysTheNumberKeysAndTheControllerFireTheirButtons) {
    // Controller buttons are passed as eng::Key values too, so the source has to go with the key.
    struct Case {
        eng::Key key;
        eng::InputSource source;
        int fireIndex;
    };
    using S = eng::InputSource;
    for (const Case& c :
         {Case{eng::Key::U, S::Keyboard, 4}, Case{eng::Key::I, S::Keyboard, 5},
          Case{eng::Key::Num1, S::Keyboard, 1}, Case{eng::Key::Num2, S::Keyboard, 2},
          Case{eng::Key::Num3, S::Keyboard, 3}, Case{eng::Key::Num4, S::Keyboard, 4},
          Case{eng::Key::Num5, S::Keyboard, 5}, Case{eng::GamepadKeys::kWest, S::Gamepad, 2},
          Case{eng::GamepadKeys::kSouth, S::Gamepad, 1},
          Case{eng::GamepadKeys::kEast, S::Gamepad, 3},
          Case{eng::GamepadKeys::kNorth, S::Gamepad, 4},
          Case{eng::GamepadKeys::kShoulder, S::Gamepad, 5}}) {
        ui->fired.clear();
        frame([&](eng::Input& in) { in.setKey(c.key, true, c.source); });
        // The release must add no shot, and it leaves the key up before the next case.
        frame([&](eng::Input& in) { in.setKey(c.key, false, c.source); });
        EXPECT_EQ(ui->fired, (std::vector<int>{c.fireIndex})) << eng::keyName(c.key);
    }
}

TEST_F(HelmTest, EscapeOrTheControllersBClosesTheOpenMarketAndNothingFiresUnderIt) {
    ih::Mbv_Ui_Market* market = ui->scr_Ui_Market.get();
    ASSERT_NE(market, nullptr);
    auto press = [&](eng::Key k, eng::InputSource s) {
        frame([&](eng::Input& in) { in.setKey(k, true, s); });
        frame([&](eng::Input& in) { in.setKey(k, false, s); });
    };
    // The second round also shows that the market can be opened, and the game paused, again after
    // a close.
    for (eng::InputSource closer : {eng::InputSource::Keyboard, eng::InputSource::Gamepad}) {
        ui->Click_Market();
        ASSERT_TRUE(market->isShown());
        EXPECT_TRUE(ih::AppCore::thePC_GamePauser->IsGamePaused());
        // The keyboard's L is a fire key, not the controller's B: it neither fires nor closes.
        press(eng::Key::L, eng::InputSource::Keyboard);
        press(eng::Key::K, eng::InputSource::Keyboard);
        EXPECT_TRUE(market->isShown());
        EXPECT_TRUE(ui->fired.empty());
        // The controller's kEast fires button 3 while no market is open; here the same button has
        // to close the dialog instead.
        press(closer == eng::InputSource::Keyboard ? eng::Key::Escape : eng::GamepadKeys::kEast,
              closer);
        EXPECT_FALSE(market->isShown());
        EXPECT_FALSE(ih::AppCore::thePC_GamePauser->IsGamePaused());
        // Escape closed the market only; the menu stays shut.
        EXPECT_FALSE(ui->Get_Panel("pnlMenuMain")->activeSelf());
    }
}

}  // namespace
