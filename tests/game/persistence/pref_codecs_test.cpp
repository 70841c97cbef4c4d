// Round trips of every save encoding, the exact texts they write, and the decoding rules for
// short records and optional fields.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/persistence/PrefCodec_AmmoStatus.h"
#include "game/persistence/PrefCodec_GiftEvents.h"
#include "game/persistence/PrefCodec_MatchEnergies.h"
#include "game/persistence/PrefCodec_Patrols.h"
#include "game/persistence/PrefCodec_Portals.h"
#include "game/persistence/PrefCodec_Price.h"
#include "game/persistence/PrefCodec_Strength.h"
#include "game/persistence/PrefCodec_Units.h"
#include "game/persistence/PrefText.h"
#include "game/rules/GameEnums.h"

namespace ih {
namespace {

// Compares save texts and record values directly, without a preference store or a scene. Encode is
// first held to literal texts, then chained with Decode so that a record must come back equal, and
// after that Decode alone gets short or overlong input. The helper here builds the unit records
// for these cases, and its arguments follow the order of the encoded fields, from unit id to
// patrol id. It leaves ccvUnitKindId and isSaveble at the record's defaults, so a test that
// depends on them sets them afterwards.
UnitRecord unit(int id, int race, int kind, glm::vec3 pos, glm::vec3 euler, int health, int max,
                bool counted, int patrol) {
    UnitRecord r;
    r.ccvUnitId = id;
    r.ccvRaceId = race;
    r.ccvUnitKindDetailId = kind;
    r.vecPos = pos;
    r.vecEuler = euler;
    r.ccvHealth = health;
    r.ccvHealthMax = max;
    r.isCountedForFinishGame = counted;
    r.ccvPatrolId = patrol;
    return r;
}

TEST(PrefCodecs, WriteTheDocumentedTexts) {
    EXPECT_EQ(PrefCodec_Price::Encode({0, 0, 0, 250, 3, 1}), "0_0_0_250_3_1");
    EXPECT_EQ(PrefCodec_AmmoStatus::Encode({0, 25, 4, 4, 4}), "0;25;4;4;4");
    EXPECT_EQ(PrefCodec_Strength::Encode(-15), "-15");
    // Only the last three of the six listed numbers reach the text: {0, 0, 0, 40, 0, 0} gives
    // 40_0_0. Each number is followed by an underscore, so one also stands before the closing #.
    EXPECT_EQ(PrefCodec_Patrols::Encode({{3, 2, 118, 1, {0, 0, 0, 40, 0, 0}}}),
              "3_2_118_1_40_0_0_#");
    EXPECT_EQ(PrefCodec_MatchEnergies::Encode({{4, 10, 70}, {5, 0, 0}}), "4_10_70#5_0_0#");
    EXPECT_EQ(PrefCodec_GiftEvents::Encode({{2, 33, 36}}), "2_33_36#");
    // Fractions are lost on saving: 120.2 becomes 120, -34.5 becomes -35 and the angle 89.6
    // becomes 90. The two flags are written as 1 and 0.
    EXPECT_EQ(PrefCodec_Portals::Encode({{7, 601, {120.2f, 0.0f, -34.5f}, 89.6f, true, false}}),
              "7_601_(120, 0, -35)_90_1_0#");
    EXPECT_EQ(PrefCodec_Units::Encode(
                  {unit(17, 1, 201, {-40.4f, 0.0f, 85.0f}, {0, 270, 0}, 120, 120, true, 0)}),
              "17_1_201_-40_0_85_0_270_0_120_120_1_0#");
    // Empty lists are the empty text.
    EXPECT_EQ(PrefCodec_Units::Encode({}), "");
    EXPECT_EQ(PrefCodec_Patrols::Encode({}), "");
}

TEST(PrefCodecs, RoundHalvesAwayFromZero) {
    // -0.4 must give "0" and not "-0", and a NaN or an infinity also gives "0", so these inputs
    // still leave a plain whole number in the save.
    const struct {
        float value;
        const char* text;
    } cases[] = {{2.5f, "3"},          {-2.5f, "-3"},
                 {1.5f, "2"},          {0.49f, "0"},
                 {-0.4f, "0"},         {-0.5f, "-1"},
                 {359.6f, "360"},      {-40.0f, "-40"},
                 {std::nanf(""), "0"}, {std::numeric_limits<float>::infinity(), "0"}};
    for (const auto& c : cases) EXPECT_EQ(PrefText::FormatRounded(c.value), c.text) << c.value;
}

TEST(PrefCodecs, RoundTrips) {
    // Both ends of the 32-bit int range have to survive. The minimum is written as -2147483647 - 1
    // because 2147483648 does not fit an int literal.
    const PriceAmounts price{-1, 2, 3, 2147483647, -2147483647 - 1, 0};
    EXPECT_EQ(PrefCodec_Price::Decode(PrefCodec_Price::Encode(price)), price);

    const PlayerAmmoStatus ammo(-1, 25, 0, 7, 1000);
    EXPECT_EQ(PrefCodec_AmmoStatus::Decode(PrefCodec_AmmoStatus::Encode(ammo)), ammo);

    EXPECT_EQ(PrefCodec_Strength::Decode(PrefCodec_Strength::Encode(350)), 350);

    // 9000000000 is beyond 32 bits, so this fails if the field is narrowed on writing or on
    // reading.
    const std::vector<MatchEnergyRecord> matches{{1, 0, 0}, {2, 9000000000LL, -1}};
    EXPECT_EQ(PrefCodec_MatchEnergies::Decode(PrefCodec_MatchEnergies::Encode(matches)), matches);

    const std::vector<GiftEventRecord> gifts{{1, 5, 8}, {3, 9000000001LL, 9000000002LL}};
    EXPECT_EQ(PrefCodec_GiftEvents::Decode(PrefCodec_GiftEvents::Encode(gifts)), gifts);

    // The first three listed numbers stay 0 because the text does not carry them; other values
    // there would not come back.
    const std::vector<PatrolRecord> patrols{{3, 2, 118, 1, {0, 0, 0, 40, 5, 6}},
                                            {4, 0, 9000000000LL, -1, {0, 0, 0, 0, 0, 0}}};
    EXPECT_EQ(PrefCodec_Patrols::Decode(PrefCodec_Patrols::Encode(patrols)), patrols);

    // Positions and angles are whole numbers here, since encoding rounds them and a fraction would
    // break the equality.
    const std::vector<PortalRecord> portals{{1, 601, {120, 0, -35}, 90, true, true},
                                            {2, 602, {0, 0, 0}, 0, false, true}};
    EXPECT_EQ(PrefCodec_Portals::Decode(PrefCodec_Portals::Encode(portals)), portals);

    // The second unit has health 0 and must still come back: a dead unit is not filtered out by
    // the codec.
    const std::vector<UnitRecord> units{
        unit(17, 2, 201, {-40, 0, 85}, {0, 270, 0}, 120, 120, true, 0),
        unit(18, 1, 101, {3, 4, -5}, {10, 359, 1}, 0, 60, false, 3)};
    EXPECT_EQ(PrefCodec_Units::Decode(PrefCodec_Units::Encode(units)), units);
}

TEST(PrefCodecs, PriceNeedsSixParts) {
    EXPECT_EQ(PrefCodec_Price::Decode("0_0_0_250_3_1"), (PriceAmounts{0, 0, 0, 250, 3, 1}));
    // Too few parts give the default price as a whole; the three readable numbers are not used. A
    // seventh part, as in the last case, is ignored.
    EXPECT_EQ(PrefCodec_Price::Decode("250_3_1"), PriceAmounts());
    EXPECT_EQ(PrefCodec_Price::Decode(""), PriceAmounts());
    EXPECT_EQ(PrefCodec_Price::Decode("1_2_3_4_5_6_7"), (PriceAmounts{1, 2, 3, 4, 5, 6}));
}

TEST(PrefCodecs, AmmoStatusPartsFourAndFiveDefaultToFour) {
    EXPECT_EQ(PrefCodec_AmmoStatus::Decode("10;20;30"), PlayerAmmoStatus(10, 20, 30, 4, 4));
    EXPECT_EQ(PrefCodec_AmmoStatus::Decode("10;20;30;5"), PlayerAmmoStatus(10, 20, 30, 5, 4));
    EXPECT_EQ(PrefCodec_AmmoStatus::Decode("10;20;30;5;6;99"), PlayerAmmoStatus(10, 20, 30, 5, 6));
    // Empty text yields no status at all instead of one filled with defaults, so the caller can
    // tell it from a saved status.
    EXPECT_EQ(PrefCodec_AmmoStatus::Decode(""), std::nullopt);
}

TEST(PrefCodecs, ShortRecordsAreSkipped) {
    EXPECT_EQ(PrefCodec_MatchEnergies::Decode("1_2#3_4_5#"),
              (std::vector<MatchEnergyRecord>{{3, 4, 5}}));
    // The last record needs no closing #: 1_2_3 at the end of the text is still read, while the
    // lone 7 is dropped.
    EXPECT_EQ(PrefCodec_GiftEvents::Decode("7#1_2_3"), (std::vector<GiftEventRecord>{{1, 2, 3}}));
    // The first patrol has six numbers where seven are needed; only the second one is kept.
    EXPECT_EQ(PrefCodec_Patrols::Decode("3_2_118_1_40_0#4_1_2_1_5_6_7_#").size(), 1u);
    EXPECT_EQ(PrefCodec_Portals::Decode("1_601_(1, 2, 3)_0_1#").size(), 0u);
    // Ten fields, ending with the health: one short of the eleven a unit needs.
    EXPECT_EQ(PrefCodec_Units::Decode("17_1_201_-40_0_85_0_270_0_120#").size(), 0u);
    EXPECT_TRUE(PrefCodec_Units::Decode("").empty());
}

TEST(PrefCodecs, UnitFieldsTwelveAndThirteenAreOptional) {
    const auto eleven = PrefCodec_Units::Decode("17_1_201_-40_0_85_0_270_0_120_120#");
    ASSERT_EQ(eleven.size(), 1u);
    EXPECT_FALSE(eleven[0].isCountedForFinishGame);
    EXPECT_EQ(eleven[0].ccvPatrolId, 0);
    EXPECT_EQ(eleven[0].ccvHealthMax, 120);

    const auto twelve = PrefCodec_Units::Decode("17_1_201_-40_0_85_0_270_0_120_120_1#");
    ASSERT_EQ(twelve.size(), 1u);
    EXPECT_TRUE(twelve[0].isCountedForFinishGame);
    EXPECT_EQ(twelve[0].ccvPatrolId, 0);
}

TEST(PrefCodecs, PortalPositionAndFlags) {
    EXPECT_EQ(PrefCodec_Portals::ParsePosition("(3, 0, -7)"), glm::vec3(3, 0, -7));
    // Two components give the zero vector, not (3, 0, 0).
    EXPECT_EQ(PrefCodec_Portals::ParsePosition("(3,0)"), glm::vec3(0));
    // Deployed 0 with active 1 stays undeployed (the applier activates only deployed portals).
    const auto portals = PrefCodec_Portals::Decode("5_601_(1, 2, 3)_45_0_1#");
    ASSERT_EQ(portals.size(), 1u);
    EXPECT_FALSE(portals[0].isDeployed);
    EXPECT_TRUE(portals[0].isActive);
}

TEST(PrefCodecs, EnergyAndUnsavableUnitsAreNotWritten) {
    UnitRecord energy = unit(1, 1, UnitKindDetail::ENERGY_01, {}, {}, 10, 10, true, 0);
    energy.ccvUnitKindId = UnitKind::ENERGY;
    UnitRecord unsavable = unit(2, 1, 101, {}, {}, 10, 10, true, 0);
    // Apart from its id this unit equals the kept one, so the flag alone must keep it out of the
    // text.
    unsavable.isSaveble = false;
    const UnitRecord kept = unit(3, 1, 101, {}, {}, 10, 10, true, 0);
    const auto decoded =
        PrefCodec_Units::Decode(PrefCodec_Units::Encode({energy, unsavable, kept}));
    ASSERT_EQ(decoded.size(), 1u);
    EXPECT_EQ(decoded[0].ccvUnitId, 3);
}

TEST(PrefCodecs, PlayerRaceRecreatesOnlyThePlayersVehicle) {
    // Units 17 and 18 belong to race 2, units 20 and 21 to race 1.
    const std::vector<UnitRecord> saved{
        unit(17, 2, 201, {}, {}, 1, 1, true, 0), unit(18, 2, 201, {}, {}, 1, 1, true, 0),
        unit(20, 1, 101, {}, {}, 1, 1, true, 0), unit(21, 1, 101, {}, {}, 1, 1, false, 4)};
    auto ids = [](const std::vector<UnitRecord>& list) {
        std::vector<int> out;
        for (const auto& r : list) out.push_back(r.ccvUnitId);
        return out;
    };
    // The arguments after the list are the player's vehicle id, the race wanted and the player's
    // race. When the two races match, only the vehicle with that id is selected, so 18 is left
    // out.
    EXPECT_EQ(ids(PrefCodec_Units::SelectForRace(saved, 17, 2, 2)), std::vector<int>{17});
    // No saved unit has id 99, so the player's race gets nothing, not even its other units.
    EXPECT_EQ(ids(PrefCodec_Units::SelectForRace(saved, 99, 2, 2)), std::vector<int>{});
    EXPECT_EQ(ids(PrefCodec_Units::SelectForRace(saved, 17, 1, 2)), (std::vector<int>{20, 21}));
    // With the player in race 1, race 2 is an ordinary race and the vehicle id no longer narrows
    // it.
    EXPECT_EQ(ids(PrefCodec_Units::SelectForRace(saved, 17, 2, 1)), (std::vector<int>{17, 18}));
}

}  // namespace
}  // namespace ih
