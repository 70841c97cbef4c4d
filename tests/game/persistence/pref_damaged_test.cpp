// Hand-edited or half-written values: a field that is not a number never crashes a decoder; the
// record is skipped or the documented default applies, and a warning line says so.

#include <gtest/gtest.h>

#include <functional>

#include "engine/platform/log.h"
#include "game/persistence/PrefCodec_AmmoStatus.h"
#include "game/persistence/PrefCodec_GiftEvents.h"
#include "game/persistence/PrefCodec_MatchEnergies.h"
#include "game/persistence/PrefCodec_Patrols.h"
#include "game/persistence/PrefCodec_Portals.h"
#include "game/persistence/PrefCodec_Price.h"
#include "game/persistence/PrefCodec_Strength.h"
#include "game/persistence/PrefCodec_Units.h"
#include "game/persistence/PrsCore_PlayerPrefs.h"

namespace ih {
namespace {

// Runs a table of damaged texts through the decoders, one test case per row. A row holds its text,
// a check that decodes it and compares the result, and the number of log lines this must cause.
// The test body captures the log around the check and then requires exactly that number of lines,
// each starting with "warning: ". Because the check itself does the decoding, a row that decodes
// its text twice has to count the warnings of both calls.
struct Damaged {
    const char* name;
    const char* text;
    std::function<void(const std::string&)> check;
    // An exact count for the whole check, not a minimum; 0 demands that the decoder stays silent.
    size_t warnings;
};

class DamagedValueTest : public ::testing::TestWithParam<Damaged> {};

TEST_P(DamagedValueTest, DecodesWithAWarning) {
    eng::log::setCapture(true);
    // Drops lines left by earlier cases, which would otherwise be added to this row's count.
    eng::log::clearCaptured();
    GetParam().check(GetParam().text);
    eng::log::setCapture(false);
    // The captured lines stay readable after capture is switched off.
    const auto& lines = eng::log::captured();
    EXPECT_EQ(lines.size(), GetParam().warnings);
    // A search backwards from position 0 can only match at the very start, so this tests the
    // prefix.
    for (const auto& line : lines) EXPECT_EQ(line.rfind("warning: ", 0), 0u) << line;
}

std::vector<int> unitIds(const std::string& t) {
    std::vector<int> ids;
    for (const auto& r : PrefCodec_Units::Decode(t)) ids.push_back(r.ccvUnitId);
    return ids;
}

// The row's name becomes part of the test's name. GoogleTest wants these unique and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedValueTest,
    ::testing::Values(
        Damaged{"PriceAmountNotANumber", "0_0_x_250_3_1",
                [](const std::string& t) { EXPECT_EQ(PrefCodec_Price::Decode(t), PriceAmounts()); },
                1},
        Damaged{"PriceAmountOutOfRange", "0_0_0_99999999999_3_1",
                [](const std::string& t) { EXPECT_EQ(PrefCodec_Price::Decode(t), PriceAmounts()); },
                1},
        Damaged{"AmmoRequiredPartDamaged", "10;abc;30",
                [](const std::string& t) {
                    EXPECT_EQ(PrefCodec_AmmoStatus::Decode(t), std::nullopt);
                    // Decodes the same text a second time, hence two warnings for the row. The
                    // damaged status is replaced as a whole by the fallback passed in; the
                    // readable 10 and 30 are not mixed into it.
                    EXPECT_EQ(PrsCore_PlayerPrefs::Convert_Prefs_To_PlayerAmmoStatus(
                                  t, PlayerAmmoStatus(-1, 5, 2, 2, 2)),
                              PlayerAmmoStatus(-1, 5, 2, 2, 2));
                },
                2},
        Damaged{
            "AmmoFewerThanThreeParts", "10;20",
            [](const std::string& t) { EXPECT_EQ(PrefCodec_AmmoStatus::Decode(t), std::nullopt); },
            1},
        Damaged{"AmmoOptionalPartDamaged", "10;20;30;x;7",
                [](const std::string& t) {
                    // Only the damaged fourth part falls back to 4; the 7 after it is still read.
                    EXPECT_EQ(PrefCodec_AmmoStatus::Decode(t), PlayerAmmoStatus(10, 20, 30, 4, 7));
                },
                1},
        Damaged{"StrengthNotANumber", "12a",
                [](const std::string& t) {
                    // The leading 12 is not accepted as a number: the field must be numeric to its
                    // end, or the fallback of 100 is returned.
                    EXPECT_EQ(PrsCore_PlayerPrefs::Convert_Prefs_To_PlayerStrength(t, 100), 100);
                },
                1},
        Damaged{"MatchRecordDamaged", "1_5_9#x_5_9#2_6_8#",
                [](const std::string& t) {
                    // A bad record costs only itself. The ones before and after it are kept, in
                    // their order.
                    EXPECT_EQ(PrefCodec_MatchEnergies::Decode(t),
                              (std::vector<MatchEnergyRecord>{{1, 5, 9}, {2, 6, 8}}));
                },
                1},
        Damaged{"GiftRecordDamaged", "1_abc_3#2_4",
                [](const std::string& t) { EXPECT_TRUE(PrefCodec_GiftEvents::Decode(t).empty()); },
                2},
        Damaged{"PatrolRecordDamaged", "3_2_118_1_40_0_zz_#4_0_0_0_0_0_0_#",
                [](const std::string& t) {
                    const auto p = PrefCodec_Patrols::Decode(t);
                    // A failed ASSERT leaves only this lambda, so the warning count in the test
                    // body is still checked.
                    ASSERT_EQ(p.size(), 1u);
                    EXPECT_EQ(p[0].ccvPartolId, 4);
                },
                1},
        Damaged{"PortalFieldsDamaged",
                "1_601_(1, y, 3)_0_1_1#2_601_(4, 5)_90_1_0#3_601_(1, 2, 3)_0_yes_1#",
                [](const std::string& t) {
                    const auto p = PrefCodec_Portals::Decode(t);
                    // Portal 1 is dropped because y is no number, while portal 2, with a position
                    // that is merely too short, is kept. A bad flag does not cost portal 3 its
                    // record either.
                    ASSERT_EQ(p.size(), 2u);
                    EXPECT_EQ(p[0].ccvPortalId, 2);
                    EXPECT_EQ(p[0].vecPos, glm::vec3(0));  // fewer than three components
                    EXPECT_TRUE(p[0].isDeployed);
                    EXPECT_EQ(p[1].ccvPortalId, 3);
                    EXPECT_FALSE(p[1].isDeployed);  // "yes" is no flag
                    // The flag after the damaged one is still read from its own field.
                    EXPECT_TRUE(p[1].isActive);
                },
                2},
        Damaged{"UnitRequiredFieldDamaged",
                "17_1_201_a_0_85_0_270_0_120_120_1_0#18_1_201_1_0_2_0_0_0_5_5#",
                [](const std::string& t) { EXPECT_EQ(unitIds(t), std::vector<int>{18}); }, 1},
        Damaged{"UnitOptionalFieldsDamaged", "18_1_201_1_0_2_0_0_0_5_5_q_z#",
                [](const std::string& t) {
                    const auto u = PrefCodec_Units::Decode(t);
                    ASSERT_EQ(u.size(), 1u);
                    // Each optional field falls back on its own, q to false and z to 0, with a
                    // warning for each.
                    EXPECT_FALSE(u[0].isCountedForFinishGame);
                    EXPECT_EQ(u[0].ccvPatrolId, 0);
                },
                2},
        Damaged{"UnitHalfWritten", "17_1_201_-40_0_85_0_270_0_120_120_1_0#18_1_2",
                [](const std::string& t) { EXPECT_EQ(unitIds(t), std::vector<int>{17}); }, 1},
        Damaged{"UnitNotFiniteNumbers", "17_1_201_nan_0_inf_0_270_0_120_120_1_0#",
                [](const std::string& t) { EXPECT_TRUE(unitIds(t).empty()); }, 1},
        Damaged{"SpacesAreNoDamage", " 250 _ 3_1_0_0_0",
                [](const std::string& t) {
                    // Blanks around a number are accepted: " 250 " reads as 250 and " 3" as 3.
                    EXPECT_EQ(PrefCodec_Price::Decode(t), (PriceAmounts{250, 3, 1, 0, 0, 0}));
                },
                0}),
    [](const ::testing::TestParamInfo<Damaged>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ih
