/*
 * Checks User with no real race, vehicle or console behind it: the hooks it calls are replaced by
 * lambdas over plain variables, and an observer records what is announced. UserTest puts a device
 * of a known language and a captured log in place; GiftTest builds on it and wires the hooks a
 * gift passes through, from opening its event to refreshing the health. A test prepares the hooks
 * and variables first, calls User, then compares the variables, the recorded values and, for
 * gifts, the log.
 */
#include "game/core/User.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "engine/scene/scene.h"
#include "game/core/AppCore.h"
#include "game/rules/GameEnums.h"
#include "tests/game/core/AmmoGains.h"
#include "tests/game_test.h"

namespace ih {
namespace {

class UserTest : public ihtest::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        setDeviceLanguage(eng::SystemLanguage::English);
        eng::log::setCapture(true);
        eng::log::clearCaptured();
    }
    // The fresh device goes in last, so a language forced by a test does not reach the next one.
    void TearDown() override {
        GameTest::TearDown();
        eng::setDevice(std::make_unique<eng::DesktopDevice>());
    }
    static void setDeviceLanguage(eng::SystemLanguage l) {
        // The language is set while the device is still held here, because setDevice takes over
        // ownership.
        auto d = std::make_unique<eng::DesktopDevice>();
        d->setLanguage(l);
        eng::setDevice(std::move(d));
    }
};

TEST_F(UserTest, LanguageComesFromTheDeviceAndDevelopmentBuildsReadEnglish) {
    const struct {
        eng::SystemLanguage device;
        bool developer;
        int expected;
    } cases[] = {
        {eng::SystemLanguage::Turkish, false, LangType::TURKISH},
        {eng::SystemLanguage::English, false, LangType::ENGLISH},
        {eng::SystemLanguage::Other, false, LangType::ENGLISH},
        {eng::SystemLanguage::Turkish, true, LangType::ENGLISH},
    };
    // Device and start mode must both be in place before the User is made: LangTypeId is read
    // straight after construction. The first and last rows share a Turkish device and differ in
    // the developer flag alone, so it is the flag that turns the result to English.
    for (const auto& c : cases) {
        setDeviceLanguage(c.device);
        AppCore::Reset(ihtest::DeveloperStart(c.developer));
        User u(2);
        EXPECT_EQ(u.LangTypeId, c.expected) << static_cast<int>(c.device) << " " << c.developer;
    }
}

TEST_F(UserTest, StartsFreeWithTheGivenRace) {
    User u(2);
    EXPECT_EQ(u.RaceId, 2);
    EXPECT_EQ(u.UnitId, 0);
    EXPECT_EQ(u.ccvPlayerMoveMode, PlayerMoveMode::FREE_MOVE);
    EXPECT_EQ(u.ccvPlayerStrength, 0);
    EXPECT_EQ(u.ccvDisPropRevivePointIndex, 0);
    EXPECT_EQ(u.myRace, nullptr);
    EXPECT_FALSE(u.isFocused());
}

TEST_F(UserTest, FocusToFreeWithoutAVehicleOnlyResetsUnitAndMode) {
    User u(2);
    u.UnitId = 17;
    u.ccvPlayerMoveMode = PlayerMoveMode::FOCUSED_TO_VEHICLE;
    // The strength and the revive point get values other than their starting 0, so that a
    // FocusToFree that cleared them too would fail the checks below.
    u.ccvPlayerStrength = 1500;
    u.ccvDisPropRevivePointIndex = 3;
    u.FocusToFree();
    EXPECT_EQ(u.UnitId, 0);
    EXPECT_EQ(u.ccvPlayerMoveMode, PlayerMoveMode::FREE_MOVE);
    EXPECT_EQ(u.ccvPlayerStrength, 1500);
    EXPECT_EQ(u.ccvDisPropRevivePointIndex, 3);
    EXPECT_FALSE(u.isFocused());
}

TEST_F(UserTest, FocusOnAnObjectWithoutAVehicleChangesNothing) {
    User u(2);
    eng::Scene scene("t");
    eng::GameObject* go = scene.createObject("goHive");
    u.FocusToVehicle(go);  // not wired yet
    int asked = 0;
    // Counts how often User asks for a vehicle and answers with an empty one. Of the three calls
    // in this test, the first comes before the hook is set and the last passes null, so just the
    // middle one may reach it and the count ends at 1.
    User::theHooks.takeVehicle = [&](eng::GameObject&) {
        ++asked;
        return FocusedVehicle{};
    };
    u.FocusToVehicle(go);
    u.FocusToVehicle(nullptr);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(u.UnitId, 0);
    EXPECT_EQ(u.ccvPlayerMoveMode, PlayerMoveMode::FREE_MOVE);
    EXPECT_FALSE(u.isFocused());
}

// What the area's observers are told of the player's amounts and gains.
struct PlayerGains : AreaObserver {
    // Race and amount are pushed together, so entries with the same index in raceIds and shown
    // belong to the same announcement.
    void OnPlayerPriceEarned(int prmRaceId, const Price& prmEarned) override {
        raceIds.push_back(prmRaceId);
        shown.push_back(prmEarned);
    }
    void OnPlayerHealthSparkle(const HealthSparkle& prmSparkle) override {
        sparkles.push_back(prmSparkle);
    }
    std::vector<int> raceIds;
    std::vector<Price> shown;
    std::vector<HealthSparkle> sparkles;
};

TEST_F(UserTest, EarnPriceAddsToTheRaceAndShowsTheEarnedAmounts) {
    User u(2);
    Price raceCur = Price().Fill_Area(10, 1, 0);
    PlayerGains told;
    std::vector<Price>& shown = told.shown;
    // Hands out the address of the local price, so EarnPrice changes raceCur in place: 10, 1, 0
    // plus 25, 0, 2 gives 35, 1, 2. What is announced is the earned 25, 0, 2 and not the new
    // total.
    User::theHooks.playerAreaPrice = [&] { return &raceCur; };

    u.EarnPrice(Price().Fill_Area(25, 0, 2));
    EXPECT_EQ(raceCur, Price().Fill_Area(35, 1, 2));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], Price().Fill_Area(25, 0, 2));
    EXPECT_EQ(told.raceIds, std::vector<int>{2});

    // No race: nothing is earned and nothing floats.
    User::theHooks.playerAreaPrice = [] { return static_cast<Price*>(nullptr); };
    u.EarnPrice(Price().Fill_Area(5, 0, 0));
    EXPECT_EQ(raceCur, Price().Fill_Area(35, 1, 2));
    EXPECT_EQ(shown.size(), 1u);
}

// A stand-in for the gift unit component: the four values the record reads.
struct GiftUnitStandIn {
    // EarnGift_By_GiftUnit takes a pointer to this unrelated type, so it finds the values by
    // member name: the names must match the real component's. The order matters as well, since the
    // tests fill it by position: event, health, ammunition kind, count.
    int ccvDisPropGiftEventId = 0;
    int ccvGiftVal_Health = 0;
    int ccvGiftAmmo_AmmoKind = 0;
    int ccvGiftAmmo_Count = 0;
};

class GiftTest : public UserTest {
  protected:
    void SetUp() override {
        UserTest::SetUp();
        auto& h = User::theHooks;
        // Just the id in existingEvent can be opened; another id returns false and leaves no entry
        // in openedAt, so an empty openedAt means that no event was opened.
        h.openGiftEvent = [this](int id, int64_t second) {
            if (id != existingEvent) return false;
            openedAt.push_back(second);
            return true;
        };
        // An empty optional stands for a player with no vehicle, which differs from a vehicle
        // whose health is 0.
        h.playerVehicleHealth = [this]() -> std::optional<int> {
            return hasVehicle ? std::optional<int>(health) : std::nullopt;
        };
        // The area lifecycle's health refresh: capped at the maximum.
        h.refreshPlayerHealth = [this](int v) { health = std::min(v, healthMax); };
    }
    int existingEvent = 4;
    bool hasVehicle = true;
    int health = 980;
    int healthMax = 1000;
    std::vector<int64_t> openedAt;
    PlayerGains told;
    // A reference into told, which must therefore stay declared above it; the same holds for ammo
    // and gains.
    std::vector<HealthSparkle>& sparkles = told.sparkles;
    ihtest::AmmoGains gains;
    std::vector<std::pair<int, int>>& ammo = gains.lstGains;
    // Built with the fixture, before SetUp wires the hooks, so these tests also rely on User
    // looking the hooks up at the time of a call.
    User u{2};
};

TEST_F(GiftTest, HealthGiftIsCappedButTheFloatingValueShowsTheWholeGift) {
    const GiftUnitStandIn gift{4, 50, AmmoKind::NONE, 0};
    u.EarnGift_By_GiftUnit(&gift);
    EXPECT_EQ(openedAt, std::vector<int64_t>{0});
    // 980 + 50 would be 1030, and the refresh hook cuts it to 1000. The player gains 20, yet the
    // floating value checked below still says 50.
    EXPECT_EQ(health, 1000);
    ASSERT_EQ(sparkles.size(), 1u);
    const HealthSparkle& s = sparkles[0];
    EXPECT_EQ(s.ccvValue, 50);
    EXPECT_EQ(s.ccvSparkleEarnValueType, SparkleEarnValueType::MAINTENANCE);
    EXPECT_EQ(s.ccvUnitValueType, UnitValueType::HEALTH);
    EXPECT_FLOAT_EQ(s.ccvScale, 0.7f);
    EXPECT_EQ(s.vecPos, glm::vec2(120, 0));
    EXPECT_EQ(s.vecTarget, glm::vec2(-40, 0));
    EXPECT_FLOAT_EQ(s.spdMove, 250.0f);
    EXPECT_TRUE(ammo.empty());
}

TEST_F(GiftTest, GiftWhoseEventIsGoneGrantsNothingAndLogsNothing) {
    // Health, kind and count would all be granted if event 9 could be opened, so the missing event
    // alone holds them back.
    const GiftUnitStandIn gift{9, 50, AmmoKind::MISSILE_01, 5};
    u.EarnGift_By_GiftUnit(&gift);
    u.EarnGift_By_GiftUnit(static_cast<const GiftUnitStandIn*>(nullptr));
    EXPECT_TRUE(openedAt.empty());
    EXPECT_EQ(health, 980);
    EXPECT_TRUE(sparkles.empty());
    EXPECT_TRUE(ammo.empty());
    EXPECT_TRUE(eng::log::captured().empty());
}

TEST_F(GiftTest, AmmunitionGiftGoesToTheConsoleOnlyWithAKindAndACount) {
    const struct {
        int kind, count;
        bool added;
    } cases[] = {
        {AmmoKind::MISSILE_01, 5, true},
        {AmmoKind::MISSILE_02, 0, false},
        {AmmoKind::LASER_01, -3, false},
        {AmmoKind::NONE, 5, false},
    };
    // The list and the log are cleared for each row so that the sizes below count one gift. The
    // log line is expected for refused gifts as well, with the kind and count as given, even a
    // count of -3.
    for (const auto& c : cases) {
        ammo.clear();
        eng::log::clearCaptured();
        const GiftUnitStandIn gift{4, 0, c.kind, c.count};
        u.EarnGift_By_GiftUnit(&gift);
        EXPECT_EQ(ammo.size(), c.added ? 1u : 0u) << c.kind << " " << c.count;
        if (c.added) {
            EXPECT_EQ(ammo[0], std::make_pair(c.kind, c.count));
        }
        ASSERT_EQ(eng::log::captured().size(), 1u);
        EXPECT_EQ(eng::log::captured()[0],
                  "info: EarnGift_By_GiftUnit AmmoKind: " + std::to_string(c.kind) +
                      " Count: " + std::to_string(c.count));
    }
    EXPECT_EQ(health, 980);  // no health in these gifts
    EXPECT_TRUE(sparkles.empty());
}

TEST_F(GiftTest, WithoutAVehicleTheHealthIsNotRaised) {
    hasVehicle = false;
    u.EarnGift({4, 50, AmmoKind::NONE, 0});
    EXPECT_EQ(health, 980);
    // The event is still opened once: a missing vehicle stops the health gain, not the gift
    // itself.
    EXPECT_EQ(openedAt.size(), 1u);
}

TEST_F(GiftTest, ShieldGainFloatsAtTheMaximumHealthLine) {
    // Called directly, without a gift or an event; the amount is shown as given and marked as a
    // gain of maximum health instead of health.
    u.AddSparkleToHealthMax(200);
    ASSERT_EQ(sparkles.size(), 1u);
    EXPECT_EQ(sparkles[0].ccvUnitValueType, UnitValueType::HEALTHMAX);
    // The shield line's own icon, as on the card's Shield line.
    EXPECT_EQ(sparkles[0].ccvSparkleEarnValueType, SparkleEarnValueType::STRENGTH);
    EXPECT_EQ(sparkles[0].ccvValue, 200);
}

}  // namespace
}  // namespace ih
