// What the buildings and the mission lines tell the two minimaps: a capsule's icon follows its
// match, a paused line counts down on its items, and a line that never comes back leaves.

#include <memory>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/districts/District.h"
#include "game/rules/Lib_ImagePaths.h"
#include "game/ui/Mbv_Ui_MiniMap.h"
#include "game/ui/Mbv_Ui_MiniMapItem.h"
#include "game/units/MbvBuilding.h"
#include "tests/game/ui/area_ui_fixture.h"

namespace {

using ih::MiniMapItemType;
using ih::UnitKindDetail;

// Checks that changes in the game's records reach both minimaps by themselves, with no refresh in
// between. A building whose match status changes swaps the picture of its icons, and a mission
// line writes to, clears and hides the items it holds. BeforeUi puts a district with one line in
// place before the interface is built, because the maps make the line's items from it and the line
// keeps a pointer to each. The first test adds a bare building to the maps by hand; the second
// works through the line alone.
class MiniMapMissions : public uitest::AreaUiFixture {
  protected:
    void BeforeUi() override {
        district = std::make_shared<ih::District>();
        district->vecBorderA = {-50.0f, -50.0f};
        district->vecBorderB = {50.0f, 50.0f};
        // The returned record is kept because the second test drives the line through it. Its spot
        // at (10, 10) lies inside the borders of -50 to 50.
        line = district->enDisPropRace.AddMissionLine(4, ih::MissionLineType::HIVE, {10, 0, 10}, 10,
                                                      UnitKindDetail::HIVE_01, true, true, true,
                                                      true, false, 5, 60, ih::Price(), nullptr);
        ih::AppCore::thePC_ScnArea->theDistrict = district;
    }
    // A missing item or image gives an empty path, so the comparison fails without following a
    // null pointer.
    static std::string iconOf(ih::Mbv_Ui_MiniMap* m, int id) {
        ih::Mbv_Ui_MiniMapItem* item = m->Get_MiniMapItem(MiniMapItemType::UNIT, id);
        const eng::Image* img = item ? item->gameObject().getComponent<eng::Image>() : nullptr;
        return img ? img->sprite : "";
    }
    static const eng::Text* infoOf(ih::Mbv_Ui_MiniMapItem* item) {
        return item ? item->txtInfo.get() : nullptr;
    }

    std::shared_ptr<ih::District> district;
    std::shared_ptr<ih::DisPropMissionLine> line;
};

TEST_F(MiniMapMissions, ACapsuleIconTakesItsCapsulePictureOnlyWhileItsMatchIsReadyOrRunning) {
    ih::Mbv_Ui_MiniMap* small = ui->scr_Ui_MiniMap_Small.get();
    ih::Mbv_Ui_MiniMap* big = ui->scr_Ui_MiniMap_Big.get();
    ASSERT_TRUE(small && big);
    eng::GameObject* go = eng::currentScene().createObject("goUnit_ENERGY_01_5");
    auto* b = go->addComponent<ih::MbvBuilding>();
    // No unit service fills this building in, so its fields are set by hand before Add_Unit, which
    // registers the icon under the unit id and picks its picture by model and race.
    b->ccvUnitId = 5;
    b->ccvRaceId = 1;
    b->ccvUnitKindDetailId = UnitKindDetail::ENERGY_01;
    b->ccvUnitKind = ih::UnitKind::ENERGY;
    b->bhpEnergy.InitComp(b);
    small->Add_Unit(b);
    big->Add_Unit(b);
    const std::string plain =
        ih::Lib_ImagePaths::Get_ImagePath_By_MiniMap_Item(UnitKindDetail::ENERGY_01, 1, "");
    const std::string capsule =
        ih::Lib_ImagePaths::Get_ImagePath_By_MiniMap_Item(UnitKindDetail::ENERGY_01, 1, "_Capsule");
    // If both paths were the same, the loop below would pass without any swap.
    ASSERT_NE(plain, capsule);
    struct Step {
        int status;
        const std::string& icon;
    };
    // The status goes back to waiting once, to show that the plain picture returns, and the last
    // step shows that starting the match keeps the capsule.
    for (const Step& s : {Step{ih::MatchStatus::WAITING_FOR_READY, plain},
                          Step{ih::MatchStatus::READY_TO_START, capsule},
                          Step{ih::MatchStatus::WAITING_FOR_READY, plain},
                          Step{ih::MatchStatus::READY_TO_START, capsule},
                          Step{ih::MatchStatus::STARTTED, capsule}}) {
        // The icons are read straight after the status is set, so the building itself has to
        // update both maps.
        b->bhpEnergy.SetMatchStatus(s.status);
        EXPECT_EQ(iconOf(small, 5), s.icon) << s.status;
        EXPECT_EQ(iconOf(big, 5), s.icon) << s.status;
    }
}

TEST_F(MiniMapMissions, APausedLineCountsDownOnBothItemsAndALineThatEndsLeavesBothMaps) {
    // The line got these pointers while the interface was built; everything below goes through
    // them.
    ASSERT_TRUE(line->scr_Ui_MiniMapItem_Small);
    ASSERT_TRUE(line->scr_Ui_MiniMapItem_Big);
    // The caller words the whole text, seconds and line breaks included, and the items must show
    // it unchanged.
    line->ShowInfo("New Hive will\nbe generated in\n42 sec");
    for (ih::Mbv_Ui_MiniMapItem* item :
         {line->scr_Ui_MiniMapItem_Small.get(), line->scr_Ui_MiniMapItem_Big.get()}) {
        ASSERT_NE(infoOf(item), nullptr);
        EXPECT_TRUE(infoOf(item)->gameObject().activeSelf());
        EXPECT_EQ(infoOf(item)->text, "New Hive will\nbe generated in\n42 sec");
    }
    // Restarting hides the info text but leaves the items themselves on the maps.
    line->RestartMission();
    for (ih::Mbv_Ui_MiniMapItem* item :
         {line->scr_Ui_MiniMapItem_Small.get(), line->scr_Ui_MiniMapItem_Big.get()})
        EXPECT_FALSE(infoOf(item)->gameObject().activeSelf());

    line->Destroy_Unit();  // not continuous: off both maps
    // The items are switched off, not destroyed, so the line's pointers can still be followed
    // here.
    EXPECT_FALSE(line->scr_Ui_MiniMapItem_Small->gameObject().activeSelf());
    EXPECT_FALSE(line->scr_Ui_MiniMapItem_Big->gameObject().activeSelf());
    EXPECT_TRUE(line->isPaused);
}

}  // namespace
