// District 3 played headless through the frame driver: both minimaps are made from the
// district's records and the services' objects at the area start, follow their units every
// game second, and drop a destroyed unit's icon at once.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/frame_setup.h"
#include "engine/input/input.h"
#include "engine/input/input_script_driver.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/paths.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/memory_store.h"
#include "engine/store/prefs_store.h"
#include "engine/time/frame_driver.h"
#include "engine/time/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/core/AppCore.h"
#include "game/core/GameScenes.h"
#include "game/core/MbvCore_ScnArea.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/core/User.h"
#include "game/districts/District.h"
#include "game/rules/GameEnums.h"
#include "game/rules/Lib_Tools.h"
#include "game/ui/MbvUi_ScnArea.h"
#include "game/ui/Mbv_Ui_LangText.h"
#include "game/ui/Mbv_Ui_MiniMap.h"
#include "game/ui/Mbv_Ui_MiniMapItem.h"
#include "game/units/MbvUnit.h"
#include "game/units/MbvVehicle.h"
#include "game/units/PrsCore_Units.h"
#include "game/world/PrsCore_Roads.h"
#include "game/world/PrsCore_Walls.h"
#include "tests/game/units/DistrictRun.h"

namespace {

using ih::MiniMapItemType;

TEST(MiniMapArea, DistrictThreesMapsFollowTheGameAndDropADestroyedUnit) {
    unittest::DistrictRun play("ironhive_minimap_area_test", 3, "");
    eng::FrameDriver& frames = play.frames;
    const float dt = 0.25f;
    ASSERT_TRUE(play.reachArea(dt));
    ih::MbvUi_ScnArea* ui = ih::AppCore::crArea->theUi.get();
    ASSERT_NE(ui, nullptr);
    const ih::District& d = *ih::AppCore::thePC_ScnArea->theDistrict;
    ASSERT_EQ(d.ccvDistrictId, 3);
    ih::PrsCore_Units* units = ih::AppCore::thePC_Units;

    // Every unit but the portals has an icon; every road piece and wall its picture; every
    // region its label; every mission line its item.
    auto unitIcons = [](ih::Mbv_Ui_MiniMap* m) {
        size_t n = 0;
        for (const auto& [key, item] : m->dictMiniMapItems)
            n += item && item->ccvMiniMapItemType == MiniMapItemType::UNIT;
        return n;
    };
    size_t portals = 0;
    for (ih::MbvUnit* u : units->Get_Units()) portals += u->ccvUnitKind == ih::UnitKind::PORTAL;
    for (ih::Mbv_Ui_MiniMap* m : {ui->scr_Ui_MiniMap_Small.get(), ui->scr_Ui_MiniMap_Big.get()}) {
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(unitIcons(m), units->Get_Units().size() - portals);
        EXPECT_EQ(m->genoEnvs->childCount(), ih::AppCore::thePC_Roads->dictRoads.size() +
                                                 ih::AppCore::thePC_Walls->dictWalls.size());
        EXPECT_EQ(m->genoRegions->childCount(), d.lstDisPropRegions.size());
        EXPECT_EQ(m->dictMiniMapItems.size() - unitIcons(m),
                  d.enDisPropRace.lstDisPropMissionLines.size());
        EXPECT_EQ(m->genoBorders->childCount(), 8u);
    }

    // The region labels are read in the player's language and follow a switch made in play.
    auto regionLabels = [&d](ih::Mbv_Ui_MiniMap* m) {
        std::vector<std::string> labels;
        for (const auto& r : d.lstDisPropRegions) {
            eng::GameObject* go = m->genoRegions->findChild(
                "goRegion_" + std::to_string(r->ccvRegionId) + "/txtLabel");
            labels.push_back(go ? go->getComponent<eng::Text>()->text : "<none>");
        }
        return labels;
    };
    const std::vector<std::string> english{"Region-A", "Region-B", "Gorge"};
    const std::vector<std::string> turkish{"A Bölgesi", "B Bölgesi", "Geçit"};
    ih::User* player = ih::AppCore::theUser;
    const int lang = player->LangTypeId;
    for (ih::Mbv_Ui_MiniMap* m : {ui->scr_Ui_MiniMap_Small.get(), ui->scr_Ui_MiniMap_Big.get()})
        EXPECT_EQ(regionLabels(m), english);
    player->LangTypeId = ih::LangType::TURKISH;
    ih::Mbv_Ui_LangText::RefreshAll(ui->gameObject());
    for (ih::Mbv_Ui_MiniMap* m : {ui->scr_Ui_MiniMap_Small.get(), ui->scr_Ui_MiniMap_Big.get()})
        EXPECT_EQ(regionLabels(m), turkish);
    player->LangTypeId = lang;
    ih::Mbv_Ui_LangText::RefreshAll(ui->gameObject());

    // Each game second the maps follow: the player's icon in the middle, others where their
    // units are.
    const ih::User* user = ih::AppCore::theUser;
    ASSERT_TRUE(user && user->isFocused());
    ih::MbvUnit* enemy = nullptr;
    for (ih::MbvUnit* u : units->Get_Units())
        if (u->ccvRaceId == ih::Lib_Tools::get_Default_Enemy_RaceId() &&
            u->ccvUnitType == ih::UnitType::VEHICLE)
            enemy = u;
    ASSERT_NE(enemy, nullptr);
    enemy->transform().setPosition({d.vecBorderA.x + 3.0f, 0.0f, d.vecBorderA.y + 3.0f});
    const int64_t second = ih::AppCore::crArea->ccvSceneSecond;
    for (int n = 0; ih::AppCore::crArea->ccvSceneSecond < second + 2 && n < 100; ++n)
        frames.runFrame(dt);
    ih::Mbv_Ui_MiniMap* small = ui->scr_Ui_MiniMap_Small.get();
    const glm::vec3 me = user->scrVehicle->transform().position();
    EXPECT_NEAR(small->genoAll->transform().localPosition().x, -me.x * 4 - 115, 0.5f);
    EXPECT_NEAR(small->genoAll->transform().localPosition().y, -me.z * 4 - 115, 0.5f);
    const glm::vec3 at = enemy->transform().position();
    const glm::vec3 icon = small->Get_MiniMapItem(MiniMapItemType::UNIT, enemy->ccvUnitId)
                               ->transform()
                               .localPosition();
    EXPECT_NEAR(icon.x, at.x * 4, 0.5f);
    EXPECT_NEAR(icon.y, at.z * 4, 0.5f);

    // A fatal hit takes the unit off both maps in the same step.
    const int id = enemy->ccvUnitId;
    units->DamageUnit(nullptr, enemy, nullptr, 1000000);
    for (ih::Mbv_Ui_MiniMap* m : {small, ui->scr_Ui_MiniMap_Big.get()})
        EXPECT_EQ(m->Get_MiniMapItem(MiniMapItemType::UNIT, id), nullptr);
}

}  // namespace
