// The unit model table agrees with itself and with the assembly: a model has resources exactly
// when it has an assembly entry (whose meshes the asset generator builds), the shadows the
// entry casts are the ones the table names a picture for, and every model has a balance the
// game can play with. Its names in both languages are checked with the sentences (lang_test),
// its resources against the generated folder (catalogue_assets_test).

#include <gtest/gtest.h>

#include <set>

#include "game/rules/data/UnitModelTable.h"
#include "game/units/UnitModelEntry.h"

namespace ih {
namespace {

using models::kUnitModels;
using models::UnitModelRow;

TEST(UnitModelTable, AModelHasResourcesExactlyWhenItHasAnAssemblyEntry) {
    for (const UnitModelRow& row : kUnitModels)
        EXPECT_EQ(!row.base.empty(), UnitModels::Get_UnitModelEntry(row.unitKindDetail) != nullptr)
            << row.name;
    std::set<int> assembled;
    for (const UnitModelEntry& entry : UnitModels::All()) {
        EXPECT_TRUE(assembled.insert(entry.ccvUnitKindDetail).second) << entry.ccvUnitKindDetail;
        EXPECT_NE(models::findUnitModel(entry.ccvUnitKindDetail), nullptr)
            << "assembly entry " << entry.ccvUnitKindDetail << " has no row";
    }
}

TEST(UnitModelTable, EveryShadowTheAssemblyCastsHasItsPicture) {
    for (const UnitModelRow& row : kUnitModels) {
        const UnitModelEntry* entry = UnitModels::Get_UnitModelEntry(row.unitKindDetail);
        if (!entry) {
            EXPECT_TRUE(row.bodyShadow.empty() && row.turretShadow.empty() &&
                        row.propellerShadow.empty())
                << row.name;
            continue;
        }
        const bool turret = !entry->turrets.empty() && entry->turrets[0].shadow.isUsing;
        const bool propeller = !entry->propellers.empty() && entry->propellers[0].shadow.isUsing;
        EXPECT_EQ(entry->unitShadow.isUsing, !row.bodyShadow.empty()) << row.name;
        EXPECT_EQ(turret, !row.turretShadow.empty()) << row.name;
        EXPECT_EQ(propeller, !row.propellerShadow.empty()) << row.name;
        // A model's own pictures lie beside its mesh.
        const std::string_view folder = row.base.substr(0, row.base.rfind('/') + 1);
        for (std::string_view path : {row.turretShadow, row.propellerShadow})
            EXPECT_TRUE(path.empty() || path.substr(0, folder.size()) == folder) << row.name;
    }
}

TEST(UnitModelTable, EveryModelHasAKindATypeAndABalance) {
    for (const UnitModelRow& row : kUnitModels) {
        EXPECT_NE(row.unitKind, UnitKind::NONE) << row.name;
        EXPECT_NE(row.unitType, UnitType::NONE) << row.name;
        EXPECT_GE(row.health, 1) << row.name;
        EXPECT_GE(row.strAtt, 0) << row.name;
        EXPECT_GE(row.strDef, 0) << row.name;
        EXPECT_GE(row.earn.so1, 0) << row.name;
        EXPECT_GE(row.earn.so2, 0) << row.name;
        EXPECT_GE(row.earn.so3, 0) << row.name;
        EXPECT_GT(row.miniMapIcon, 0.0f) << row.name;
    }
}

}  // namespace
}  // namespace ih
