/*
 * Drives the area's camera rig without an interface click: a test sets the player helm's drag, the
 * move mode or a parent vehicle directly, steps frames by hand and reads the rig's transform. In a
 * frame the helm is stepped before the camera, so a drag set beforehand acts in that same frame. A
 * drag holds until the next Drag call.
 */
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/euler.h"
#include "game/world/PrsCore_Ground.h"
#include "tests/game/ui/area_ui_fixture.h"

namespace {

class CameraTest : public uitest::AreaUiFixture {
  protected:
    // Heading in degrees from +z towards +x, within -180 to 180: a forward of (1, 0, 0) gives 90.
    float yaw() const {
        const glm::vec3 f = cam->transform().forward();
        return std::atan2(f.x, f.z) * 180.0f / 3.14159265f;
    }
};

TEST_F(CameraTest, ReleasedHelmKeepsTurningForAbout140Frames) {
    area->thePlayerHelm.Drag({100.0f, 0.0f});
    frame();
    area->thePlayerHelm.Drag({0.0f, 0.0f});  // released at (100, 0)
    float last = yaw();
    // Larger than any real step, so the first comparison passes.
    float lastStep = 1e9f;
    int turning = 0;
    for (int i = 0; i < 200; ++i) {
        frame();
        float step = yaw() - last;
        // Undoes the wrap at 180: from 179 to -179 the difference is -358, which becomes a step of
        // 2.
        if (step < -180.0f) step += 360.0f;
        last = yaw();
        if (std::fabs(step) < 1e-6f) break;
        EXPECT_LT(step, lastStep + 1e-5f);  // a falling rate
        lastStep = step;
        ++turning;
    }
    EXPECT_GE(turning, 139);
    EXPECT_LE(turning, 143);
    EXPECT_EQ(playerHelm().Vals().ccvDifX, 0.0f);
}

TEST_F(CameraTest, FreeCameraTurnsAndMovesWithTheHelm) {
    area->thePlayerHelm.Drag({100.0f, 100.0f});
    float path = 0.0f;
    for (int i = 0; i < 60; ++i) {  // one second at full deflection
        const glm::vec3 before = cam->transform().position();
        frame();
        const glm::vec3 d = cam->transform().position() - before;
        // Summed per frame because the rig moves along an arc: after turning 40 degrees the
        // straight distance is only about 2.45, not 2.5.
        path += std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    }
    EXPECT_NEAR(yaw(), 40.0f, 0.01f);
    EXPECT_NEAR(path, 2.5f, 0.01f);
    const glm::vec3 p = cam->transform().position();
    EXPECT_GT(p.x, 0.0f);  // turned right while driving forward

    // While a vehicle is driven the helm does not move the rig.
    user->ccvPlayerMoveMode = ih::PlayerMoveMode::FOCUSED_TO_VEHICLE;
    // The drag is still (100, 100) here, so only the move mode can hold the rig still.
    frame();
    EXPECT_NEAR(cam->transform().position().x, p.x, 1e-6f);
}

TEST_F(CameraTest, FollowsAFocusedVehicleAndIsFreedAgain) {
    eng::GameObject* car = eng::currentScene().createObject("goUnit_7");
    car->transform().setPosition({10, 0, 5});
    car->transform().setRotation(eng::quatFromEuler({0, 90, 0}));
    cam->FocusToVehicle(car);
    EXPECT_EQ(cam->gameObject().parent(), car);
    EXPECT_EQ(cam->transform().localPosition(), glm::vec3(0, 2, -2.8f));
    const glm::vec3 behind = cam->transform().position();
    EXPECT_NEAR(behind.x, 10 - 2.8f, 1e-4f);  // facing +x, so behind is -x
    EXPECT_NEAR(behind.y, 2.0f, 1e-4f);
    EXPECT_NEAR(behind.z, 5.0f, 1e-4f);
    car->transform().setPosition({20, 0, 5});
    // No frame runs in between: as a child, the rig moves with the car at once.
    EXPECT_NEAR(cam->transform().position().x, 20 - 2.8f, 1e-4f);

    cam->FocusToFree();
    EXPECT_EQ(cam->gameObject().parent(), nullptr);
    // The rig goes to a fixed free position, not to where the car left it.
    EXPECT_EQ(cam->transform().position(), glm::vec3(0, 2, -2.6f));
}

TEST_F(CameraTest, TheRigOutlivesAVehicleDestroyedWithoutRelease) {
    eng::GameObject* car = eng::currentScene().createObject("goUnit_8");
    car->transform().setPosition({3, 0, 4});
    cam->FocusToVehicle(car);
    eng::currentScene().destroy(car);
    // Steps the rig between the destroy call and the flush, while its vehicle is on the way out.
    frame();
    eng::currentScene().flushDestroys();
    ASSERT_TRUE(ih::AppCore::crArea);
    ASSERT_TRUE(area->theCamera);
    EXPECT_EQ(cam->gameObject().parent(), nullptr);
    EXPECT_NEAR(cam->transform().position().x, 3.0f, 1e-4f);
}

TEST_F(CameraTest, GroundCornersAndCameraIconFollowTheCamera) {
    eng::GameObject* corners = eng::currentScene().createObject("goBasementCorners");
    ih::AppCore::thePC_Ground->goBasementCorners = corners;
    corners->transform().setLocalPosition({0, -0.2f, 0});
    cam->transform().setPosition({30, 2, 40});
    frame();
    // Only x and z are taken from the camera; the corners keep their own height of -0.2.
    EXPECT_EQ(corners->transform().localPosition(), glm::vec3(30, -0.2f, 40));
    EXPECT_EQ(cam->vecCamIconPos, cam->transform().position());
    EXPECT_EQ(ih::AppCore::theCamera.get(), nullptr);  // published by the scene core
    EXPECT_EQ(cam->CameraObject()->name(), "Main Camera");
}

}  // namespace
