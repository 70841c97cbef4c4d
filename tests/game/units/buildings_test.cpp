// Buildings and gift units: the buried capsule and its rise, the minimap suffix, the gift
// unit's spin and the gift it carries.

#include <cmath>

#include "UnitsFixture.h"
#include "game/districts/GiftEventItem.h"
#include "game/rules/Lib_ImagePaths.h"
#include "game/units/MbvBuilding.h"
#include "game/units/MbvGiftUnit.h"

namespace unittest {
namespace {

using ih::MatchStatus;
using ih::UnitKindDetail;

// Works on units generated into the fixture's scene and reads their parts back. A capsule's state
// is changed by SetMatchStatus and its rise is then played out by frames, so a test must run
// frames before it can expect a new height. The helpers take collider 0 as the column and collider
// 1 as the base, an order the first test backs by asserting that there are two.
class Buildings : public UnitsFixture {
  protected:
    ih::MbvBuilding* capsule(glm::vec3 pos = glm::vec3(0.0f)) {
        return genAs<ih::MbvBuilding>(UnitKindDetail::ENERGY_01, 1, pos);
    }
    static bool columnOn(ih::MbvBuilding* b) { return b->lstColliders[0]->enabled(); }
    static bool baseOn(ih::MbvBuilding* b) { return b->lstColliders[1]->enabled(); }
    // This is the world height, so it includes the scale of the parents and the building's own
    // position, which the local position of goTopAll does not.
    static float groupY(ih::MbvBuilding* b) {
        return b->bhpEnergy.goTopAll->transform().position().y;
    }
    // Frames of a fixed length until the capsule stops rising; returns how many ran.
    int riseFrames(ih::MbvBuilding* b, float dt, int cap = 1000) {
        // The cap turns a rise that never ends into a wrong count instead of a hanging test. A
        // capsule that is not rising gives 0.
        int n = 0;
        while (b->bhpEnergy.isProcessingToTop && n < cap) {
            driver.runFrame(dt);
            ++n;
        }
        return n;
    }
};

TEST_F(Buildings, ANewCapsuleStandsBuriedWithItsColumnOff) {
    ih::MbvBuilding* b = capsule();
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->lstColliders.size(), 2u);
    EXPECT_EQ(b->bhpEnergy.scrBuilding, b);
    EXPECT_EQ(b->bhpEnergy.ccvMatchStatus, MatchStatus::NONE);
    EXPECT_FALSE(columnOn(b));
    EXPECT_TRUE(baseOn(b));
    // The offset is local: -1.2 under a scale of 1.5 gives the world height of -1.8 checked next.
    EXPECT_EQ(b->bhpEnergy.goTopAll->transform().localPosition(), glm::vec3(0, -1.2f, 0));
    // goBody's scale 1.5 puts the group 1.8 below the building's origin.
    EXPECT_NEAR(groupY(b), -1.8f, 1e-4f);
    EXPECT_FALSE(b->bhpEnergy.isProcessingToTop);
    steps(5);  // frames alone raise nothing
    EXPECT_NEAR(groupY(b), -1.8f, 1e-4f);
    EXPECT_FALSE(columnOn(b));
}

TEST_F(Buildings, AStartedMatchRaisesTheCapsuleAtThreeUnitsASecondUntilHeightZero) {
    ih::MbvBuilding* b = capsule();
    b->bhpEnergy.SetMatchStatus(MatchStatus::STARTTED);
    // The column's collider is on as soon as the status is set, before a frame has lifted the
    // group.
    EXPECT_TRUE(columnOn(b));
    EXPECT_TRUE(baseOn(b));
    EXPECT_TRUE(b->bhpEnergy.isProcessingToTop);
    // 1.8 units at 3 per second: about 0.6 s; 0.07 s frames rise 0.21 each, so the ninth
    // frame is the first at height 0 or more.
    const int frames = riseFrames(b, 0.07f);
    // Eight frames give 8 x 0.21 = 1.68, still 0.12 short of the 1.8 needed; the ninth brings it
    // to 1.89.
    EXPECT_EQ(frames, 9);
    EXPECT_GE(groupY(b), 0.0f);
    // The stop may overshoot by less than one frame's step, so the final height depends on the
    // frame length and is bounded here rather than fixed.
    EXPECT_LT(groupY(b), 0.21f);
    const float top = groupY(b);
    driver.runFrame(0.07f);
    EXPECT_FLOAT_EQ(groupY(b), top);  // stopped
    EXPECT_TRUE(columnOn(b));
}

TEST_F(Buildings, TheRiseStopsOnAbsoluteWorldHeightNotHeightAboveTheBuilding) {
    ih::MbvBuilding* b = capsule({0, 1.0f, 0});  // the group starts at 1 - 1.8 = -0.8
    b->bhpEnergy.SetMatchStatus(MatchStatus::STARTTED);
    // Three frames reach -0.8 + 0.63 = -0.17 and the fourth 0.04. A rise of the full 1.8 above the
    // building would take nine, as in the test before.
    EXPECT_EQ(riseFrames(b, 0.07f), 4);  // 0.8 / 0.21 rounded up
    EXPECT_GE(groupY(b), 0.0f);
}

TEST_F(Buildings, StatusesBuryOrRaiseAndSetTheMinimapSuffix) {
    struct Case {
        int status;
        bool column;
        const char* suffix;
    };
    ih::MbvBuilding* b = capsule();
    // One capsule goes through the whole list, so the order matters: the second WAITING_FOR_READY
    // shows that the suffix is cleared again, and ENDED follows STARTTED to show that the column
    // stays on while the suffix goes.
    for (const Case& c :
         {Case{MatchStatus::WAITING_FOR_READY, false, ""},
          Case{MatchStatus::READY_TO_START, false, "_Capsule"},
          Case{MatchStatus::WAITING_FOR_READY, false, ""},
          Case{MatchStatus::READY_TO_START, false, "_Capsule"},
          Case{MatchStatus::STARTTED, true, "_Capsule"}, Case{MatchStatus::ENDED, true, ""}}) {
        b->bhpEnergy.SetMatchStatus(c.status);
        EXPECT_EQ(b->bhpEnergy.ccvMatchStatus, c.status);
        EXPECT_EQ(columnOn(b), c.column) << c.status;
        EXPECT_EQ(b->getMiniMapPostFixText(), c.suffix) << c.status;
        // The height is checked just for the two statuses that bury. The loop runs no frames, so a
        // rise begun by STARTTED has no time to show here.
        if (c.status != MatchStatus::STARTTED && c.status != MatchStatus::ENDED) {
            EXPECT_NEAR(groupY(b), -1.8f, 1e-4f) << c.status;
        }
    }
}

TEST_F(Buildings, BuryingAHalfRisenCapsuleLeavesTheRiseFlagAlone) {
    ih::MbvBuilding* b = capsule();
    b->bhpEnergy.SetMatchStatus(MatchStatus::STARTTED);
    // A tenth of a second lifts the group by 0.3, to -1.5, so the -1.8 found below comes from the
    // new status and not from a capsule that never moved.
    driver.runFrame(0.1f);
    b->bhpEnergy.SetMatchStatus(MatchStatus::READY_TO_START);
    EXPECT_NEAR(groupY(b), -1.8f, 1e-4f);
    EXPECT_FALSE(columnOn(b));
    // Burying resets the height and the column but not this flag, so a set flag does not mean that
    // the column's collider is on.
    EXPECT_TRUE(b->bhpEnergy.isProcessingToTop);
}

TEST_F(Buildings, BuildingsThatAreNoCapsuleKeepNoneAndShowNoSuffix) {
    for (int model :
         {UnitKindDetail::HIVE_01, UnitKindDetail::CARSERVICE_01, UnitKindDetail::PORTAL_01}) {
        auto* b = genAs<ih::MbvBuilding>(model);
        ASSERT_NE(b, nullptr) << model;
        // These models carry bhpEnergy too, as a member of the same class, so it has to stay idle
        // for them.
        EXPECT_EQ(b->bhpEnergy.ccvMatchStatus, MatchStatus::NONE);
        EXPECT_EQ(b->getMiniMapPostFixText(), "");
        for (auto& c : b->lstColliders) EXPECT_TRUE(c->enabled()) << model;
        steps(3);
        EXPECT_FALSE(b->bhpEnergy.isProcessingToTop);
    }
}

TEST_F(Buildings, AGiftUnitTurnsTwentyFiveDegreesASecondAndItsShadowTurnsWithIt) {
    ground();
    auto* g = genAs<ih::MbvGiftUnit>(UnitKindDetail::GIFTUNIT_01, 1, {4, 0, 2});
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(g->goShadow);
    // 3.6 s of 0.05 s frames.
    for (int i = 0; i < 72; ++i) driver.runFrame(0.05f);
    // 72 frames of 0.05 s are 3.6 s, and 25 x 3.6 = 90 degrees. The angle is measured from +z
    // toward +x.
    const glm::vec3 f = g->transform().forward();
    EXPECT_NEAR(glm::degrees(std::atan2(f.x, f.z)), 90.0f, 0.5f);
    const glm::vec3 sf = g->goShadow->transform().forward();
    // Two unit vectors with a dot product of 1 point the same way, so the shadow has the same
    // heading as the unit.
    EXPECT_NEAR(glm::dot(f, sf), 1.0f, 1e-4f);
    const glm::vec3 sp = g->goShadow->transform().position();
    EXPECT_NEAR(sp.x, g->transform().position().x, 1e-4f);
    EXPECT_FLOAT_EQ(sp.y, 0.0f);
}

TEST_F(Buildings, AGiftPutOutAtAStationCarriesTheItemsGiftForTheEnemyRace) {
    // One item carries health and no ammunition, the other ammunition and no health, so each pair
    // of gift values is checked on its own.
    const ih::GiftEventItem health(UnitKindDetail::GIFTUNIT_01, {0, 0, 6}, ih::Price(), 400, 7,
                                   ih::AmmoKind::NONE, 0);
    const ih::GiftEventItem ammo(UnitKindDetail::GIFTUNIT_01, {-6, 0, 0}, ih::Price(), 0, 0,
                                 ih::AmmoKind::MISSILE_05, 5);
    ih::MbvGiftUnit* a = units().Gen_GiftUnit(3, health, {100, 0, 50});
    ih::MbvGiftUnit* b = units().Gen_GiftUnit(3, ammo, {100, 0, 50});
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->ccvRaceId, ih::Lib_Tools::get_Default_Enemy_RaceId());
    EXPECT_FALSE(a->isSaveble);
    EXPECT_FALSE(a->isCountedForFinishGame);
    EXPECT_EQ(a->ccvDisPropGiftEventId, 3);
    EXPECT_EQ(a->ccvGiftVal_Health, 400);
    EXPECT_EQ(a->ccvGiftVal_HealthMax, 7);
    EXPECT_EQ(b->ccvGiftAmmo_AmmoKind, ih::AmmoKind::MISSILE_05);
    EXPECT_EQ(b->ccvGiftAmmo_Count, 5);
    // The items' own positions are offsets from the station: both units are found within 20 of
    // {100, 0, 50}, while {0, 0, 6} taken as a world position would lie over 100 away.
    EXPECT_EQ(units().Get_UnitCount_NearToPos({100, 0, 50}, 20, 1, ih::UnitKind::GIFTUNIT,
                                              UnitKindDetail::NONE),
              2);
    // An item whose kind is NONE puts out no unit, even with health to give, and the caller gets
    // null.
    const ih::GiftEventItem notAUnit(UnitKindDetail::NONE, {}, ih::Price(), 400, 0, 0, 0);
    EXPECT_EQ(units().Gen_GiftUnit(3, notAUnit, {}), nullptr);
}

TEST_F(Buildings, GiftFacesFollowTheGift) {
    using P = ih::Lib_ImagePaths;
    const std::string base = "Meshes/Units/Units/GiftUnits/GiftUnit_01/GiftUnit_Icon_01_";
    // Health is looked at before ammunition: 200 health together with MISSILE_04 still shows face
    // a. Without health, MISSILE_04 gives b, while MISSILE_05 and NONE share c.
    EXPECT_EQ(P::Get_ImagePath_By_GiftUnit_Face(200, ih::AmmoKind::MISSILE_04), base + "a");
    EXPECT_EQ(P::Get_ImagePath_By_GiftUnit_Face(0, ih::AmmoKind::MISSILE_04), base + "b");
    EXPECT_EQ(P::Get_ImagePath_By_GiftUnit_Face(0, ih::AmmoKind::MISSILE_05), base + "c");
    EXPECT_EQ(P::Get_ImagePath_By_GiftUnit_Face(0, ih::AmmoKind::NONE), base + "c");
}

}  // namespace
}  // namespace unittest
