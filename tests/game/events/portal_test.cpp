// Portals: activation by proximity and by contact, the portal dialog with its statuses and the
// pause, the teleport, and the portal list of the save applied to a resumed district.

#include <cmath>

#include "EventsFixture.h"
#include "engine/scene/collision.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/core/MbvGeneral.h"
#include "game/lang/PrsCore_Lang.h"
#include "game/ui/Mbv_Ui_LangText.h"
#include "game/ui/Mbv_Ui_Portal.h"
#include "game/ui/Mbv_Ui_PortalItem.h"
#include "game/units/MbvBuilding.h"

namespace eventstest {
namespace {

using ih::UnitKindDetail;

class Portals : public EventsFixture {
  protected:
    ih::DisPropPortal& addPortal(glm::vec3 pos, float rotY = 225.0f) {
        return district->AddPortal(-1)->DeployOnMap(pos, UnitKindDetail::PORTAL_01, rotY);
    }
    ih::PrsCore_Portal& service() { return *ih::AppCore::thePC_Portal; }
    // The building's light object, or none.
    eng::GameObject* light(const ih::DisPropPortal& p) {
        return ih::AppCore::scrGeneral->Find_Object_By_Name(&p.scrBuilding->gameObject(),
                                                            "ply_ProtalLight_A_001");
    }
    ih::Mbv_Ui_PortalItem* item(ih::Mbv_Ui_Portal& dialog, int id) {
        return dialog.dicPortalItems.at(id).get();
    }
    static float yaw(const ih::MbvUnit* u) {
        const glm::vec3 f = u->transform().forward();
        const float deg = glm::degrees(std::atan2(f.x, f.z));
        return deg < 0 ? deg + 360.0f : deg;
    }
};

TEST_F(Portals, OnlyTheFirstPortalInReachIsActivatedEveryFourSecondsWhileThePlayerDrives) {
    ih::DisPropPortal& p1 = addPortal({0, 0, 0});
    ih::DisPropPortal& p2 = addPortal({4, 0, 0});
    ih::DisPropPortal& far = addPortal({100, 0, 0});
    service().Gen_By_DisPropPortals();
    ASSERT_TRUE(p1.scrBuilding && p2.scrBuilding && far.scrBuilding);
    EXPECT_EQ(p1.scrBuilding->ccvUnitKind, ih::UnitKind::PORTAL);
    EXPECT_FALSE(p1.scrBuilding->isSaveble);
    ASSERT_NE(light(p1), nullptr);
    EXPECT_FALSE(light(p1)->activeSelf());

    // No vehicle, no check.
    second(10);
    service().timerCheck_OneSec();
    EXPECT_FALSE(p1.isActive);

    ih::MbvVehicle* car = playerCar({2, 0, 7});  // 7.3 from p1, 7.0 from p2
    second(13);
    service().timerCheck_OneSec();  // only 3 seconds since the last check
    EXPECT_FALSE(p1.isActive);
    second(14);
    service().timerCheck_OneSec();
    EXPECT_TRUE(p1.isActive);
    EXPECT_TRUE(light(p1)->activeSelf());
    EXPECT_FALSE(p2.isActive);
    // The first in reach is already active: the second is not looked at.
    second(18);
    service().timerCheck_OneSec();
    EXPECT_FALSE(p2.isActive);
    EXPECT_FALSE(far.isActive);
    (void)car;
}

TEST_F(Portals, TouchingAPortalOpensThePausingDialogAndAnActivePortalIsTheOnlyDestination) {
    ih::DisPropPortal& p1 = addPortal({0, 0, 0});
    ih::DisPropPortal& p2 = addPortal({50, 0, 0}, 225.0f);
    ih::DisPropPortal& p3 = addPortal({-50, 0, 0});
    ih::MbvUi_ScnArea* ui = buildUi();
    ih::Mbv_Ui_Portal* dialog = ui->scr_Ui_Portal.get();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isVisible());
    service().Gen_By_DisPropPortals();
    ih::MbvVehicle* car = playerCar({0, 0, -5});

    // Nothing else active: every other portal is inactive and the hint is grey.
    ih::MbvUnit& b1 = *p1.scrBuilding;
    car->onCollisionEnter(eng::Collision{&b1.gameObject(), {eng::ContactPoint{}}, {}});
    EXPECT_TRUE(p1.isActive);
    EXPECT_TRUE(light(p1)->activeSelf());
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_TRUE(paused());
    EXPECT_EQ(dialog->curDisPropPortal, &p1);
    EXPECT_EQ(dialog->txtHeader->text, "Portal 1");
    EXPECT_EQ(item(*dialog, 1)->txtStatus->text, "Current Portal");
    EXPECT_EQ(item(*dialog, 2)->txtStatus->text, "Inactive");
    EXPECT_FLOAT_EQ(item(*dialog, 2)->imgIcon->color.a, 0.3f);
    EXPECT_FALSE(item(*dialog, 2)->btnTeleport->interactable());
    EXPECT_TRUE(item(*dialog, 2)->txtDescFooter->gameObject().activeSelf());
    EXPECT_FALSE(item(*dialog, 2)->txtTeleport->gameObject().activeSelf());
    EXPECT_EQ(dialog->txtDesc2->text, "There is no active portal that you can teleport to.");
    // An inactive portal cannot be a destination, from the dialog or directly.
    const glm::vec3 before = car->transform().position();
    item(*dialog, 2)->Click_Teleport();
    service().TeleportTo(p3);
    EXPECT_EQ(car->transform().position(), before);
    EXPECT_TRUE(dialog->isVisible());
    dialog->Click_Close();
    EXPECT_FALSE(paused());

    // Portal 2 reached earlier: from portal 1 it is offered and takes the vehicle 3.5 in
    // front of its building, heading 225 - 180.
    p2.ActivateOnMap();
    service().ShowPortalUi(p1);
    EXPECT_EQ(item(*dialog, 2)->txtStatus->text, "Active");
    EXPECT_TRUE(item(*dialog, 2)->btnTeleport->interactable());
    EXPECT_TRUE(item(*dialog, 2)->txtTeleport->gameObject().activeSelf());
    EXPECT_FALSE(item(*dialog, 2)->txtDescFooter->gameObject().activeSelf());
    EXPECT_EQ(item(*dialog, 3)->txtStatus->text, "Inactive");
    EXPECT_EQ(dialog->txtDesc2->text, "Please select the portal you want to teleport");
    item(*dialog, 2)->btnTeleport->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(paused());
    const glm::vec3 front =
        p2.scrBuilding->transform().position() + 3.5f * p2.scrBuilding->transform().forward();
    EXPECT_LT(ih::Lib_Tools::get_Distance(car->transform().position(), front), 0.01f);
    EXPECT_NEAR(yaw(car), 45.0f, 0.01f);

    // A dialog already open stays as it is when another portal is touched.
    service().ShowPortalUi(p1);
    service().ShowPortalUi(p2);
    EXPECT_EQ(dialog->curDisPropPortal, &p1);
    dialog->HideComp();
}

// A language switch made in the settings reaches every word of the dialog: the texts made once
// at the start follow at once, the statuses at the next showing.
TEST_F(Portals, TheDialogsWordsFollowALanguageSwitch) {
    ih::DisPropPortal& p1 = addPortal({0, 0, 0});
    ih::DisPropPortal& p2 = addPortal({50, 0, 0});
    addPortal({-50, 0, 0});
    ih::MbvUi_ScnArea* ui = buildUi();
    ih::Mbv_Ui_Portal* dialog = ui->scr_Ui_Portal.get();
    ASSERT_NE(dialog, nullptr);
    service().Gen_By_DisPropPortals();
    playerCar({0, 0, -5});
    p2.ActivateOnMap();
    service().ShowPortalUi(p1);
    dialog->HideComp();

    ih::AppCore::theUser->LangTypeId = ih::LangType::TURKISH;
    ih::Mbv_Ui_LangText::RefreshAll(ui->gameObject());
    service().ShowPortalUi(p1);
    EXPECT_EQ(dialog->txtInfo1->text,
              "Bu portal yardımıyla başka bir aktif portala ışınlanabilirsin. Bir portalı "
              "aktifleştirmek için onun yakınına gitmelisin");
    EXPECT_EQ(dialog->txtDesc2->text, "Lütfen ışınlamak istediğin portalı seç");
    const struct {
        int id;
        const char* status;
    } items[] = {{1, "Bulunduğun Portal"}, {2, "Aktif"}, {3, "Aktif Değil"}};
    for (const auto& c : items) {
        EXPECT_EQ(item(*dialog, c.id)->txtStatus->text, c.status) << c.id;
        EXPECT_EQ(item(*dialog, c.id)->txtDescFooter->text,
                  "Bu portalı aktifleştirmek için yakınına gitmelisin")
            << c.id;
        EXPECT_EQ(item(*dialog, c.id)->txtTeleport->text, "Işınlan") << c.id;
    }
    dialog->HideComp();
}

TEST_F(Portals, TheSavedListBringsActivePortalsBackLitAndAddsPortalsTheDistrictLacks) {
    ih::DisPropPortal& p1 = addPortal({120, 0, -35}, 225.0f);
    addPortal({18, 0, 7}, 90.0f);
    p1.ActivateOnMap();
    district->AddPortal(-1);  // declared, never deployed
    const std::string saved =
        ih::PrsCore_PlayerPrefs::Convert_Portals_To_Pref(service().Get_PortalRecords());
    EXPECT_EQ(saved, "1_540_(120, 0, -35)_225_1_1#2_540_(18, 0, 7)_90_1_0#3_0_(0, 0, 0)_0_0_0#");

    // The resumed district declares portals 1 and 2 only, portal 3 undeployed; the save adds
    // portal 7 and holds a damaged record, and marks portal 3 active though not deployed.
    district = std::make_shared<ih::District>();
    ih::AppCore::thePC_ScnArea->theDistrict = district;
    ih::DisPropPortal& r1 = addPortal({120, 0, -35}, 225.0f);
    ih::DisPropPortal& r2 = addPortal({18, 0, 7}, 90.0f);
    ih::DisPropPortal& r3 = *district->AddPortal(-1);
    setPref("LAVPortals", "3_540_(5, 0, 5)_0_0_1#" + saved.substr(0, saved.find("#3_") + 1) +
                              "7_540_(-20, 0, 4)_180_1_1#8_540_(1, 2)#");
    ih::AppCore::thePC_ScnArea->ccvIsLoadFromPlayerPrefs = true;
    service().ResetComp(ih::SceneType::AREA);
    service().Gen_By_DisPropPortals();
    EXPECT_TRUE(r1.isActive);
    ASSERT_TRUE(r1.scrBuilding);
    EXPECT_TRUE(light(r1)->activeSelf());
    EXPECT_FALSE(r2.isActive);
    EXPECT_FALSE(light(r2)->activeSelf());
    EXPECT_FALSE(r3.isDeployed);
    EXPECT_FALSE(r3.isActive);
    EXPECT_FALSE(r3.scrBuilding);
    ih::DisPropPortal* r7 = service().Get_DisPropPortal_By_PortalId(7);
    ASSERT_NE(r7, nullptr);
    EXPECT_EQ(r7->vecPos, glm::vec3(-20, 0, 4));
    EXPECT_TRUE(r7->isActive);
    EXPECT_EQ(service().Get_DisPropPortal_By_PortalId(8), nullptr);
    EXPECT_EQ(district->lstDisPropPortals.size(), 4u);
    // Each building is found by its unit id; a unit that is no portal's finds nothing.
    EXPECT_EQ(service().Get_DisPropPortal_By_UnitId(r7->scrBuilding->ccvUnitId), r7);
    ih::MbvVehicle* car = playerCar({0, 0, 0});
    EXPECT_EQ(service().Get_DisPropPortal_By_UnitId(car->ccvUnitId), nullptr);
}

}  // namespace
}  // namespace eventstest
