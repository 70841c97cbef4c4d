// District 1 played headless through the frame driver, as a run with --district 1 does it:
// the player's car exists, the camera follows it, and holding W drives it forward.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/frame_setup.h"
#include "engine/input/input.h"
#include "engine/input/input_script_driver.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/paths.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/memory_store.h"
#include "engine/store/prefs_store.h"
#include "engine/time/frame_driver.h"
#include "engine/time/time.h"
#include "engine/ui/ui_system.h"
#include "game/core/AppCore.h"
#include "game/core/GameScenes.h"
#include "game/core/MbvCore_ScnArea.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/core/User.h"
#include "game/districts/District.h"
#include "game/rules/GameEnums.h"
#include "game/ui/MbvCamera_ScnArea.h"
#include "game/units/MbvVehicle.h"
#include "game/units/PrsCore_Units.h"
#include "tests/game/district_play.h"

namespace {

TEST(DistrictDrive, DistrictOneOpensAndTheCarDrivesForwardUnderW) {
    gametest::DistrictPlay play("ironhive_district_drive_test", 1, "0.5 down W\n4.5 up W");
    eng::FrameDriver& frames = play.frames;
    const float dt = 1.0f / 60.0f;
    ASSERT_TRUE(play.RunUntilStarted(dt));
    EXPECT_FALSE(ih::PrsCore_ScnArea::ccvOpenDistrictId_Once);
    ASSERT_TRUE(ih::AppCore::thePC_ScnArea->theDistrict);
    EXPECT_EQ(ih::AppCore::thePC_ScnArea->theDistrict->ccvDistrictId, 1);
    EXPECT_FALSE(ih::AppCore::thePC_ScnArea->ccvIsLoadFromPlayerPrefs);

    // The floor the world builders will lay, under the whole district.
    eng::GameObject* g = eng::currentScene().createObject("goGround");
    g->transform().setPosition({0, -0.5f, 0});
    g->transform().setLocalScale({3000, 1, 3000});
    g->addComponent<eng::BoxCollider>();
    g->setTag("Ground");

    ih::User* user = ih::AppCore::theUser;
    ASSERT_NE(user, nullptr);
    ASSERT_TRUE(user->isFocused());
    ih::MbvVehicle* car = user->scrVehicle.get();
    EXPECT_EQ(car->ccvUnitKindDetailId, ih::UnitKindDetail::CAR_01);
    EXPECT_TRUE(car->bhpFocus.isFocused);
    EXPECT_EQ(user->ccvPlayerMoveMode, ih::PlayerMoveMode::FOCUSED_TO_VEHICLE);
    ih::MbvCamera_ScnArea* cam = ih::AppCore::crArea->theCamera.get();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->gameObject().parent(), &car->gameObject());
    EXPECT_GT(ih::AppCore::thePC_Units->Get_Units().size(), 10u);

    const glm::vec3 start = car->transform().position();
    const glm::vec3 forward = car->transform().forward();
    for (int i = 0; i < 200; ++i) frames.runFrame(dt);
    EXPECT_TRUE(cam->theHelmVals.isDragging_Helm);
    EXPECT_FALSE(car->bhpMove.isBreak);
    for (int i = 0; i < 60; ++i) frames.runFrame(dt);  // W held for four seconds in all
    const glm::vec3 moved = car->transform().position() - start;
    EXPECT_GT(glm::dot(moved, forward), 2.0f);
    EXPECT_LT(std::abs(car->transform().position().y), 0.5f);  // on its wheels, not falling
    EXPECT_GT(car->theSoundStatus.pitchCur, 0.5f);
}

}  // namespace
