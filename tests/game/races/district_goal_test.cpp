// The goal of the fight in every playable district: which enemy units decide it, the marker
// over each, the line that counts them and the arrow to the nearest, and what destroying one
// does to all of them.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../units/DistrictRun.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "game/core/MbvCore_ScnArea.h"
#include "game/core/User.h"
#include "game/events/MbvAdvisor.h"
#include "game/events/MbvGoalMarker.h"
#include "game/events/PrsCore_Advisor.h"
#include "game/races/PrsCore_Races.h"
#include "game/rules/GameEnums.h"
#include "game/rules/Lib_Tools.h"
#include "game/ui/MbvUi_ScnArea.h"
#include "game/ui/Mbv_Ui_GoalInfo.h"
#include "game/units/MbvUnit.h"
#include "game/units/MbvVehicle.h"
#include "game/units/PrsCore_Units.h"

namespace {

struct GoalCase {
    int ccvDistrictId;
    int ccvDeciding;  // enemy units that count for the end of the fight at the start
};

class DistrictGoal : public ::testing::TestWithParam<GoalCase> {};

// Markers are found by name under the area's advisors group: unit 36 has goGoalMarker_36. The
// answer is null both without a group and without a marker.
const eng::GameObject* markerOf(const ih::MbvUnit& prmUnit) {
    const eng::GameObject* group = ih::AppCore::crArea->genoAdvisors.get();
    return group ? group->findChild("goGoalMarker_" + std::to_string(prmUnit.ccvUnitId)) : nullptr;
}

// A missing object on the way gives a text that matches no expected line, so the comparison fails
// with a readable message instead of a null access.
std::string goalLine() {
    const ih::Mbv_Ui_GoalInfo* info = ih::AppCore::crArea->theUi->scr_Ui_GoalInfo.get();
    const eng::Text* txt = info ? info->txtGoal.get() : nullptr;
    return txt ? txt->text : std::string("(no goal line)");
}

TEST_P(DistrictGoal, EveryDecidingUnitIsMarkedCountedAndPointedAt) {
    const GoalCase& c = GetParam();
    unittest::DistrictRun run("ironhive_district_goal_" + std::to_string(c.ccvDistrictId),
                              c.ccvDistrictId, "");
    const float dt = 0.1f;
    ASSERT_TRUE(run.reachArea(dt));
    run.layFloor();
    // Plays until the game second reaches 2. The cap of 200 frames, 20 simulated seconds at 0.1
    // each, keeps a clock that stands still from hanging the test.
    for (int n = 0; ih::AppCore::getSecond() < 2 && n < 200; ++n) run.frames.runFrame(dt);

    ih::PrsCore_Races* races = ih::AppCore::thePC_Races;
    const std::vector<ih::MbvUnit*> deciding = races->Get_DecidingUnits();
    // Stops here on a wrong count, as the first element is taken further down and the list must
    // not be empty.
    ASSERT_EQ(static_cast<int>(deciding.size()), c.ccvDeciding);
    EXPECT_EQ(races->Get_DecidingUnitsLeft(), c.ccvDeciding);
    for (const ih::MbvUnit* u : deciding) {
        EXPECT_TRUE(u->isCountedForFinishGame);
        EXPECT_FALSE(ih::Lib_Tools::is_Race_My(u->ccvRaceId));
        const eng::GameObject* marker = markerOf(*u);
        ASSERT_NE(marker, nullptr) << "unit " << u->ccvUnitId;
        EXPECT_EQ(marker->getComponent<ih::MbvGoalMarker>()->scrUnit.get(), u);
        const auto* diamond = marker->findChild("goDiamond");
        ASSERT_NE(diamond, nullptr);
        // Drawn over walls, trees and hills.
        EXPECT_EQ(diamond->getComponent<eng::MeshRenderer>()->material()->renderQueue(),
                  eng::queues::kOverlay);
    }
    EXPECT_EQ(goalLine(),
              "Destroy the enemy commanders: " + std::to_string(c.ccvDeciding) + " left");

    // The arrow around the car points at the nearest of them (the car stands far from every
    // mission line at the start).
    const ih::MbvVehicle* car = ih::AppCore::theUser->scrVehicle.get();
    ASSERT_NE(car, nullptr);
    const ih::MbvAdvisor* arrow = ih::AppCore::thePC_Advisor->scrGoalAdvisor.get();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->ccvAdvisorTypeId, ih::AdvisorType::GOAL_01);
    const ih::MbvUnit* nearest = races->Get_Nearest_DecidingUnit(car->transform().position());
    ASSERT_NE(nearest, nullptr);
    EXPECT_EQ(arrow->vecTarget, nearest->transform().position());

    // One destroyed: one fewer counted, its marker gone, the line counts down.
    ih::MbvUnit* victim = deciding.front();
    // The id is copied first because the unit may be gone once it has been destroyed, and the
    // marker's name needs it.
    const int victimId = victim->ccvUnitId;
    ih::AppCore::thePC_Units->ProcessDestroyUnit(victim);
    run.frames.runFrame(dt);
    EXPECT_EQ(races->Get_DecidingUnitsLeft(), c.ccvDeciding - 1);
    EXPECT_EQ(static_cast<int>(races->Get_DecidingUnits().size()), c.ccvDeciding - 1);
    EXPECT_EQ(
        ih::AppCore::crArea->genoAdvisors->findChild("goGoalMarker_" + std::to_string(victimId)),
        nullptr);
    // District 2 goes from 10 to "9 left". Where a single unit decides, the count reaches zero and
    // the line changes to its closing text.
    if (c.ccvDeciding > 1)
        EXPECT_EQ(goalLine(),
                  "Destroy the enemy commanders: " + std::to_string(c.ccvDeciding - 1) + " left");
    else
        EXPECT_EQ(goalLine(), "Every enemy commander is destroyed");
}

INSTANTIATE_TEST_SUITE_P(Districts, DistrictGoal,
                         ::testing::Values(GoalCase{1, 1}, GoalCase{2, 10}, GoalCase{3, 1},
                                           GoalCase{903, 1}),
                         [](const auto& info) {
                             // GoogleTest allows letters and digits in these names, so the id is
                             // joined to a word, as in District903.
                             return "District" + std::to_string(info.param.ccvDistrictId);
                         });

}  // namespace

namespace {

// Whether the segment from a to b passes through the box (its object's local space).
bool segmentHitsBox(const glm::vec3& a, const glm::vec3& b, const glm::vec3& lo,
                    const glm::vec3& hi) {
    // Clips the segment against the box one axis at a time. t0 and t1 are the fractions of the way
    // from a to b between which it lies inside every pair of faces tried so far. From z -2 to z 2
    // through a box reaching from -1 to 1, the z axis gives 0.25 and 0.75, which is a hit.
    // Starting from 0 and 1 leaves out anything beyond the two ends.
    float t0 = 0.0f, t1 = 1.0f;
    const glm::vec3 d = b - a;
    for (int i = 0; i < 3; ++i) {
        // Running parallel to these faces, the segment is either between them all the way or
        // never, and the division below would be by almost zero.
        if (std::abs(d[i]) < 1e-6f) {
            if (a[i] < lo[i] || a[i] > hi[i]) return false;
            continue;
        }
        float u = (lo[i] - a[i]) / d[i], v = (hi[i] - a[i]) / d[i];
        // Going in the negative direction the far face is met first, so the two are put in order.
        if (u > v) std::swap(u, v);
        t0 = std::max(t0, u);
        t1 = std::min(t1, v);
        // No part is left inside. A mere touch, with t0 equal to t1, still counts as a hit.
        if (t0 > t1) return false;
    }
    return true;
}

TEST(GoalArrow, TheCameraSeesTheArrowPastTheCarWhicheverWayItPoints) {
    unittest::DistrictRun run("ironhive_goal_arrow", 903, "");
    const float dt = 0.1f;
    ASSERT_TRUE(run.reachArea(dt));
    run.layFloor();
    for (int n = 0; ih::AppCore::getSecond() < 2 && n < 200; ++n) run.frames.runFrame(dt);
    ih::MbvAdvisor* arrow = ih::AppCore::thePC_Advisor->scrGoalAdvisor.get();
    ASSERT_NE(arrow, nullptr);
    const ih::MbvVehicle* car = ih::AppCore::theUser->scrVehicle.get();
    std::vector<eng::BoxCollider*> boxes;
    car->gameObject().getComponentsInChildren(boxes);
    // Without boxes the loop below would check nothing and pass.
    ASSERT_FALSE(boxes.empty());

    struct Way {
        const char* name;
        glm::vec3 dir;  // in the car's own frame
    } ways[] = {
        {"ahead", {0, 0, 1}}, {"behind", {0, 0, -1}}, {"left", {-1, 0, 0}}, {"right", {1, 0, 0}}};
    for (const Way& w : ways) {
        // The zero in the fourth component turns the direction with the car but leaves out the
        // car's position, which is added separately.
        const glm::vec3 target =
            car->transform().position() +
            glm::vec3(car->transform().localToWorldMatrix() * glm::vec4(w.dir * 60.0f, 0.0f));
        arrow->Set_Target(target);
        run.frames.runFrame(dt);
        const glm::vec3 cam = ih::AppCore::getCamPosition();
        const glm::vec3 tip = arrow->goArrowMesh->transform().position();
        for (const eng::BoxCollider* box : boxes) {
            // In the box's own space its faces lie along the axes however the car stands, as
            // segmentHitsBox needs. The 1 in the fourth component marks these as points, so the
            // translation applies.
            const glm::mat4 toLocal = box->gameObject().transform().worldToLocalMatrix();
            const glm::vec3 a(toLocal * glm::vec4(cam, 1)), b(toLocal * glm::vec4(tip, 1));
            const glm::vec3 half = box->size() * 0.5f;
            EXPECT_FALSE(segmentHitsBox(a, b, box->center() - half, box->center() + half))
                << "the car hides the arrow pointing " << w.name;
        }
    }
}

}  // namespace
