// District 1 played headless through the frame driver, as a run with --district 1 does it:
// the player's car exists, the camera follows it, and holding W drives it forward.

#include "DistrictRun.h"
#include "game/core/MbvCore_ScnArea.h"
#include "game/core/User.h"
#include "game/districts/District.h"
#include "game/rules/GameEnums.h"
#include "game/ui/MbvCamera_ScnArea.h"
#include "game/units/MbvVehicle.h"
#include "game/units/PrsCore_Units.h"

namespace {

TEST(DistrictDrive, DistrictOneOpensAndTheCarDrivesForwardUnderW) {
    unittest::DistrictRun run("ironhive_district_drive_test", 1, "0.5 down W\n4.5 up W");
    eng::FrameDriver& frames = run.frames;
    const float dt = 1.0f / 60.0f;
    ASSERT_TRUE(run.reachArea(dt));
    EXPECT_FALSE(ih::PrsCore_ScnArea::ccvOpenDistrictId_Once);
    ASSERT_TRUE(ih::AppCore::thePC_ScnArea->theDistrict);
    EXPECT_EQ(ih::AppCore::thePC_ScnArea->theDistrict->ccvDistrictId, 1);
    EXPECT_FALSE(ih::AppCore::thePC_ScnArea->ccvIsLoadFromPlayerPrefs);
    run.layFloor();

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
    EXPECT_TRUE(ih::AppCore::crArea->thePlayerHelm.Vals().isDragging_Helm);
    EXPECT_FALSE(car->bhpMove.isBreak);
    for (int i = 0; i < 60; ++i) frames.runFrame(dt);  // W held for four seconds in all
    const glm::vec3 moved = car->transform().position() - start;
    EXPECT_GT(glm::dot(moved, forward), 2.0f);
    EXPECT_LT(std::abs(car->transform().position().y), 0.5f);  // on its wheels, not falling
    EXPECT_GT(car->theSoundStatus.pitchCur, 0.5f);
}

}  // namespace
