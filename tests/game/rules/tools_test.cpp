/*
 * Checks the small rule helpers of Lib_Tools one family at a time: races and language, the
 * mappings from model and ammo ids, object tests, vectors, random draws and text objects. Helpers
 * that depend on the player read the global AppCore::theUser, so those tests use a fixture that
 * points it at a User of their own and then change its fields. Random helpers are drawn thousands
 * of times from a fixed seed and judged by the range they cover, not by exact values. Many cases
 * pin the fall-back for null, unknown or out-of-range input, which is as much a part of each
 * helper's contract as its normal result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <set>

#include "engine/render/text_mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/euler.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/core/AppCore.h"
#include "game/core/User.h"
#include "game/rules/GameEnums.h"
#include "game/rules/Lib_Tools.h"
#include "tests/game_test.h"

namespace ih {
namespace {

// Points the global AppCore::theUser at the fixture's own record, so a test changes what Lib_Tools
// sees by writing to user's fields. The pointer is set after the base SetUp, so nothing done there
// can replace it.
class LibToolsWithUser : public ihtest::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        AppCore::theUser = &user;
    }
    User user{2};
};

TEST(LibTools, EnemiesAreAllOtherRaces) {
    EXPECT_FALSE(Lib_Tools::is_Race_Enemy(2, 2));
    EXPECT_TRUE(Lib_Tools::is_Race_Enemy(1, 3));
    EXPECT_TRUE(Lib_Tools::is_Race_Enemy(2, 1));
}

TEST_F(LibToolsWithUser, DefaultEnemyFollowsThePlayersRace) {
    // Only race 1 gets 2 as its default enemy; the others tried here, 0 included, get 1.
    const struct { int player, enemy; } cases[] = {{2, 1}, {1, 2}, {3, 1}, {0, 1}};
    for (const auto& c : cases) {
        user.RaceId = c.player;
        EXPECT_EQ(Lib_Tools::get_Default_Enemy_RaceId(), c.enemy) << c.player;
        EXPECT_TRUE(Lib_Tools::is_Race_My(c.player));
        EXPECT_FALSE(Lib_Tools::is_Race_My(c.player + 1));
    }
}

TEST_F(LibToolsWithUser, LanguageCodeFollowsThePlayersLanguage) {
    user.LangTypeId = LangType::TURKISH;
    EXPECT_EQ(Lib_Tools::getLangTextCode(), "TR");
    user.LangTypeId = LangType::ENGLISH;
    EXPECT_EQ(Lib_Tools::getLangTextCode(), "EN");
    // With no user the helpers must not follow the pointer: the language falls back to English and
    // the default enemy to race 1.
    AppCore::theUser = nullptr;  // before the player record exists
    EXPECT_EQ(Lib_Tools::getLangTextCode(), "EN");
    EXPECT_EQ(Lib_Tools::get_Default_Enemy_RaceId(), 1);
}

TEST(LibTools, ModelMappings) {
    using U = UnitKindDetail;
    // One row is checked against three lookups, which must agree on the same model id. Ids that
    // name no model, such as 999 and 105, answer exactly like NONE: kind 0, type 0 and the name
    // "NONE", so callers get a value they can test instead of an error.
    const struct {
        int model, kind, type;
        const char* name;
    } cases[] = {
        {U::DRONE_02, UnitKind::DRONE, UnitType::VEHICLE, "DRONE_02"},
        {U::LAUNCHER_05, UnitKind::LAUNCHER, UnitType::VEHICLE, "LAUNCHER_05"},
        {U::CAR_01, UnitKind::CAR, UnitType::VEHICLE, "CAR_01"},
        {U::TANK_01, UnitKind::TANK, UnitType::VEHICLE, "TANK_01"},
        {U::ENERGY_02, UnitKind::ENERGY, UnitType::BUILDING, "ENERGY_02"},
        {U::CENTER_01, UnitKind::CENTER, UnitType::BUILDING, "CENTER_01"},
        {U::CARSERVICE_01, UnitKind::CARSERVICE, UnitType::BUILDING, "CARSERVICE_01"},
        {U::HIVE_01, UnitKind::HIVE, UnitType::BUILDING, "HIVE_01"},
        {U::PORTAL_01, UnitKind::PORTAL, UnitType::BUILDING, "PORTAL_01"},
        {U::GIFTUNIT_01, UnitKind::GIFTUNIT, UnitType::GIFTUNIT, "GIFTUNIT_01"},
        {U::NONE, 0, 0, "NONE"},
        {999, 0, 0, "NONE"},
        {105, 0, 0, "NONE"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Lib_Tools::Get_UnitKind_By_UnitKindDetail(c.model), c.kind) << c.model;
        EXPECT_EQ(Lib_Tools::Get_UnitType_By_UnitKindDetail(c.model), c.type) << c.model;
        EXPECT_EQ(Lib_Tools::Get_UnitKindDetailName_By_UnitKindDetail(c.model), c.name);
    }
}

TEST(LibTools, AmmoTypesAndWhichVehiclesMove) {
    EXPECT_EQ(Lib_Tools::Get_AmmoType_By_AmmoKind(AmmoKind::LASER_05), AmmoType::LASER);
    EXPECT_EQ(Lib_Tools::Get_AmmoType_By_AmmoKind(AmmoKind::MISSILE_01), AmmoType::MISSILE);
    // An id outside the known ammo kinds gives 0, the same answer as NONE.
    EXPECT_EQ(Lib_Tools::Get_AmmoType_By_AmmoKind(206), 0);
    EXPECT_EQ(Lib_Tools::Get_AmmoType_By_AmmoKind(AmmoKind::NONE), 0);

    for (int kind : {UnitKind::DRONE, UnitKind::TANK, UnitKind::CAR}) {
        EXPECT_TRUE(Lib_Tools::is_Vehicle_CanMove(kind)) << kind;
        EXPECT_TRUE(Lib_Tools::is_Vehicle_CanTurn(kind)) << kind;
    }
    // Movement goes by kind, not by type: a launcher has the type VEHICLE in the mappings above,
    // yet it may neither move nor turn.
    for (int kind : {UnitKind::LAUNCHER, UnitKind::ENERGY, UnitKind::PORTAL, UnitKind::NONE}) {
        EXPECT_FALSE(Lib_Tools::is_Vehicle_CanMove(kind)) << kind;
        EXPECT_FALSE(Lib_Tools::is_Vehicle_CanTurn(kind)) << kind;
    }
}

// Two empty component types: one is put on the object and the other never is, so the test shows
// that is_Object_Unit looks for exactly the type given as its template argument.
struct FakeUnitPart : eng::Component {};
struct OtherPart : eng::Component {};

TEST(LibTools, SceneObjectTestsLookForTheComponentOrTheGroundTag) {
    eng::Scene scene("t");
    eng::GameObject* go = scene.createObject("goUnit");
    go->addComponent<FakeUnitPart>();
    EXPECT_TRUE(Lib_Tools::is_Object_Unit<FakeUnitPart>(go));
    EXPECT_FALSE(Lib_Tools::is_Object_Unit<OtherPart>(go));
    EXPECT_FALSE(Lib_Tools::is_Object_Unit<FakeUnitPart>(nullptr));

    EXPECT_FALSE(Lib_Tools::is_Object_Ground(go));
    // The tag alone decides: the same object, with its component unchanged, becomes ground once
    // the tag is set.
    go->setTag("Ground");
    EXPECT_TRUE(Lib_Tools::is_Object_Ground(go));
    EXPECT_FALSE(Lib_Tools::is_Object_Ground(nullptr));
}

TEST(LibTools, SmallGeometry) {
    // The sign is never 0: zero counts as positive, and so does -0.0f, because it is not less than
    // zero. There is no tolerance either, as -0.001f already gives -1.
    EXPECT_EQ(Lib_Tools::getSignByValue(0.0f), 1);
    EXPECT_EQ(Lib_Tools::getSignByValue(-0.0f), 1);
    EXPECT_EQ(Lib_Tools::getSignByValue(-0.001f), -1);
    EXPECT_EQ(Lib_Tools::getSignByValue(3.0f), 1);
    EXPECT_FLOAT_EQ(Lib_Tools::get_Distance({1, 2, 3}, {4, 6, 3}), 5.0f);
    EXPECT_EQ(Lib_Tools::AddVectorToVector({1, 2, 3}, {-1, 0.5f, 4}), glm::vec3(0, 2.5f, 7));
}

// Draws of the random source, each test on a stream of its own (a fresh engine with its seed).
class LibToolsDraws : public ihtest::EngineTest {};

// Over many draws: offsets are whole tenths from 0.1 to scatter - 0.1, both ends reached, both
// directions taken, the height untouched.
TEST_F(LibToolsDraws, ScatterStaysInsideItsBoundsOverManyDraws) {
    eng::resetEngine(7);
    // A scatter of 1 allows 0.1 to 0.9, nine sizes per axis; 5 allows 0.1 to 4.9, forty-nine
    // sizes. With 4000 even draws, missing either end is practically impossible, so the end checks
    // below do not depend on a lucky seed.
    for (int scatter : {1, 2, 5}) {
        const glm::vec3 from(10.0f, 3.5f, -20.0f);
        // Sizes are kept in whole tenths without their sign. The set is ordered, so its first
        // element is the smallest offset seen and its last the largest.
        std::set<int> tenthsX, tenthsZ;
        bool negX = false, posX = false, negZ = false, posZ = false;
        for (int i = 0; i < 4000; ++i) {
            const glm::vec3 p = Lib_Tools::ScatterPos(from, scatter);
            ASSERT_EQ(p.y, from.y);
            const float dx = p.x - from.x, dz = p.z - from.z;
            // Subtracting floats near 10 or -20 does not give an exact tenth, so the offset is
            // rounded to the nearest one, and the check below then requires the unrounded value to
            // lie within a thousandth of a tenth of it.
            const int tx = static_cast<int>(std::lround(std::fabs(dx) * 10.0f));
            const int tz = static_cast<int>(std::lround(std::fabs(dz) * 10.0f));
            ASSERT_NEAR(std::fabs(dx) * 10.0f, tx, 1e-3);
            ASSERT_GE(tx, 1);
            ASSERT_LE(tx, 10 * scatter - 1);
            ASSERT_GE(tz, 1);
            ASSERT_LE(tz, 10 * scatter - 1);
            tenthsX.insert(tx);
            tenthsZ.insert(tz);
            (dx < 0 ? negX : posX) = true;
            (dz < 0 ? negZ : posZ) = true;
        }
        EXPECT_EQ(*tenthsX.begin(), 1) << scatter;
        EXPECT_EQ(*tenthsX.rbegin(), 10 * scatter - 1) << scatter;
        EXPECT_EQ(*tenthsZ.rbegin(), 10 * scatter - 1) << scatter;
        // No offset is zero, since each was found to be at least one tenth, so every draw set a
        // negative or a positive flag on both axes.
        EXPECT_TRUE(negX && posX && negZ && posZ) << scatter;
    }
}

TEST(LibTools, ScatterOfNothingLeavesThePosition) {
    const glm::vec3 from(1, 2, 3);
    // Zero and negative scatter would make the range of tenths empty (1 to -1 for zero), so the
    // position must come back unchanged, compared exactly.
    EXPECT_EQ(Lib_Tools::ScatterPos(from, 0), from);
    EXPECT_EQ(Lib_Tools::ScatterPos(from, -4), from);
}

TEST_F(LibToolsDraws, RandomDelayIsOneToNinetyNineHundredthsOfTheMultiplier) {
    eng::resetEngine(11);
    // The limits start far outside the possible delays, so the first draw replaces both.
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 3000; ++i) {
        const float d = Lib_Tools::getRandomDelay(2.0f);
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
    // With a multiplier of 2 the smallest delay is 2 * 0.01 and the largest 2 * 0.99. The delay is
    // never zero and never the full multiplier.
    EXPECT_FLOAT_EQ(lo, 0.02f);
    EXPECT_FLOAT_EQ(hi, 1.98f);
}

// Gives an object away from the origin, turned and scaled, so that using world axes or letting the
// scale in would show up as a wrong point. The scene owns the object; go is only a pointer to it.
class CornerPos : public ::testing::Test {
  protected:
    void SetUp() override {
        go = scene.createObject("goTurned");
        go->transform().setPosition({10.0f, 1.0f, 5.0f});
        go->transform().setEulerAngles({0.0f, 90.0f, 0.0f});
        go->transform().setLocalScale({3.0f, 3.0f, 3.0f});  // scale is ignored
    }
    eng::Scene scene{"t"};
    eng::GameObject* go = nullptr;
};

TEST_F(CornerPos, CentreOffsetIsTakenAlongTheObjectsOwnAxes) {
    // Turned 90 degrees about the vertical axis, its forward is world +x.
    const glm::vec3 p = Lib_Tools::Get_Corner_Pos(go, {0, 0, 1}, "center", 5.0f);
    // The offset of 1 along forward moves x from 10 to 11. Had the scale of 3 counted, x would be
    // 13, and the distance of 5 has no effect for "center". The comparison allows a small error
    // because the turn is computed in floats.
    EXPECT_NEAR(glm::distance(p, glm::vec3(11.0f, 1.0f, 5.0f)), 0.0f, 1e-5f);
}

TEST_F(CornerPos, EachCornerMovesAlongOneAxis) {
    // forward = +x, right = -z, up = +y for this object
    const struct {
        const char* name;
        glm::vec3 expected;
    } cases[] = {
        {"forward", {12, 1, 5}}, {"back", {8, 1, 5}},     {"right", {10, 1, 3}},
        {"left", {10, 1, 7}},    {"up", {10, 3, 5}},      {"down", {10, -1, 5}},
        {"center", {10, 1, 5}},  {"Forward", {10, 1, 5}}, {"", {10, 1, 5}},
    };
    // With a distance of 2, "right" goes along -z, from 5 to 3. Names are matched by case:
    // "Forward" and the empty name are unknown and leave the point at the centre.
    for (const auto& c : cases) {
        const glm::vec3 p = Lib_Tools::Get_Corner_Pos(go, {0, 0, 0}, c.name, 2.0f);
        EXPECT_NEAR(glm::distance(p, c.expected), 0.0f, 1e-5f) << c.name;
    }
    // A null object gives the zero position; the offset (1, 1, 1) is not returned in its place.
    EXPECT_EQ(Lib_Tools::Get_Corner_Pos(nullptr, {1, 1, 1}, "up", 2.0f), glm::vec3(0.0f));
}

// The turning units' probe distances are those of Get_Corner_Pos's points, to the bit, whatever
// the object's place (zero and negative zero coordinates included) and the target's.
TEST_F(CornerPos, ProbeDistancesAreThoseOfTheCornerPoints) {
    const glm::vec3 places[] = {{10, 1, 5}, {0, 0, 0}, {-0.0f, 2, -0.0f}, {-3.5f, 0, 1e-7f}};
    const glm::vec3 targets[] = {{0, 0, 0}, {-0.0f, 1, 7}, {40, -2, -0.5f}};
    const struct {
        const char *behind, *ahead;
        glm::vec3 (eng::Transform::*axis)() const;
    } axes[] = {{"left", "right", &eng::Transform::right},
                {"down", "up", &eng::Transform::up},
                {"back", "forward", &eng::Transform::forward}};
    for (const glm::vec3& at : places) {
        go->transform().setPosition(at);
        const eng::Transform& t = go->transform();
        for (const glm::vec3& target : targets)
            for (const auto& a : axes) {
                SCOPED_TRACE(a.ahead);
                // Get_Probe_Distances needs only the position and one axis and answers for both
                // sides at once: x is the distance from the point behind, y from the point ahead.
                // Equality is exact, so a change in the order of its float arithmetic can break
                // this test even when the result is just as accurate.
                const glm::vec2 d =
                    Lib_Tools::Get_Probe_Distances(t.position(), (t.*a.axis)(), 0.1f, target);
                EXPECT_EQ(d.x,
                          Lib_Tools::get_Distance(
                              Lib_Tools::Get_Corner_Pos(go, {0, 0, 0}, a.behind, 0.1f), target));
                EXPECT_EQ(d.y,
                          Lib_Tools::get_Distance(
                              Lib_Tools::Get_Corner_Pos(go, {0, 0, 0}, a.ahead, 0.1f), target));
            }
    }
}

TEST(LibTools, GetArrayValueFallsBackOutsideTheArray) {
    const std::vector<std::string> arr{"a", "b"};
    EXPECT_EQ(Lib_Tools::GetArrayValue(arr, 0, "d"), "a");
    EXPECT_EQ(Lib_Tools::GetArrayValue(arr, 1, "d"), "b");
    // Index 2 equals the size and is the first one outside. Negative indexes and an empty array
    // take the default too.
    EXPECT_EQ(Lib_Tools::GetArrayValue(arr, 2, "d"), "d");
    EXPECT_EQ(Lib_Tools::GetArrayValue(arr, -1, "d"), "d");
    EXPECT_EQ(Lib_Tools::GetArrayValue({}, 0, "0"), "0");
}

// A 3D text on its own child "goText", placed as asked (the advisor's words, with a mirrored
// scale so that they read once turned to the camera).
TEST_F(LibToolsWithUser, AddTextMakesAPlacedTextChild) {
    eng::GameObject* parent = eng::currentScene().createObject("goArrowMesh");
    const glm::quat rot = eng::quatFromEuler({0.0f, 90.0f, 0.0f});
    eng::TextMesh* text = Lib_Tools::AddText(
        parent, {0.0f, 0.0f, 0.82f}, {-0.13f, 0.13f, 0.13f}, rot, {0.0f, 1.0f, 1.0f, 1.0f}, "", 25,
        eng::HorizontalAlign::Center, eng::TextAlign::MiddleCenter, "This way");
    // Stops the test here on null, as the next line follows the pointer.
    ASSERT_NE(text, nullptr);
    eng::GameObject& go = text->gameObject();
    EXPECT_EQ(go.name(), "goText");
    EXPECT_EQ(go.parent(), parent);
    EXPECT_EQ(go.transform().localPosition(), glm::vec3(0.0f, 0.0f, 0.82f));
    EXPECT_EQ(go.transform().localScale(), glm::vec3(-0.13f, 0.13f, 0.13f));
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1 instead of the components.
    EXPECT_NEAR(std::abs(glm::dot(go.transform().localRotation(), rot)), 1.0f, 1e-5f);
    EXPECT_EQ(text->text(), "This way");
    EXPECT_EQ(text->fontSize(), 25);
    EXPECT_EQ(text->color(), glm::vec4(0.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(text->alignment(), eng::HorizontalAlign::Center);
    EXPECT_EQ(text->anchor(), eng::TextAlign::MiddleCenter);
    // Without a parent no text is made and the result is null.
    EXPECT_EQ(
        Lib_Tools::AddText(nullptr, {}, glm::vec3(1.0f), glm::quat(1, 0, 0, 0), glm::vec4(1.0f), "",
                           13, eng::HorizontalAlign::Left, eng::TextAlign::UpperLeft, ""),
        nullptr);
}

}  // namespace
}  // namespace ih
