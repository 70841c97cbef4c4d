#pragma once
// The units' area fixture with a district of the test's own as the current district, the
// preference items in a memory store and the area interface built over it, so that patrols,
// portals and their dialog run against real units, real panels and the real save items.

#include <memory>
#include <string>

#include "../units/UnitsFixture.h"
#include "engine/resources/resources.h"
#include "engine/resources/template_registration.h"
#include "engine/store/memory_store.h"
#include "engine/store/prefs_store.h"
#include "engine/ui/ui_system.h"
#include "game/core/PrsCore_GamePauser.h"
#include "game/districts/District.h"
#include "game/events/PrsCore_Patrol.h"
#include "game/events/PrsCore_Portal.h"
#include "game/lang/PrsCore_Lang.h"
#include "game/persistence/PrsCore_PlayerPrefs.h"
#include "game/ui/MbvUi_ScnArea.h"
#include "game/ui/PrsCore_Ui.h"
#include "game/units/MbvVehicle.h"
#include "game/world/PrsCore_RoadSigns.h"

namespace eventstest {

class EventsFixture : public unittest::UnitsFixture {
  protected:
    // The random stream the events tests were written against.
    EventsFixture() { seed = 17; }
    void SetUp() override {
        UnitsFixture::SetUp();
        eng::setPrefsStore(std::make_unique<eng::MemoryStore>());
        ih::AppCore::thePC_PlayerPrefs->InitComp();
        ih::AppCore::thePC_Ui->InitComp();
        ih::AppCore::thePC_Lang->InitComp();
        ih::AppCore::thePC_ScnArea->theDistrict = district;
        ih::AppCore::thePC_Races->ResetComp(ih::SceneType::AREA);
        ih::AppCore::thePC_RoadSigns->ResetComp(ih::SceneType::AREA);
        // Real meshes (the portal's light is a part of its mesh) when the assets are there.
        if (!eng::resources().assetRoot().empty()) eng::installResourceTemplates();
        second(0);
    }
    void TearDown() override {
        UnitsFixture::TearDown();
        eng::setPrefsStore(std::make_unique<eng::MemoryStore>());
    }
    void second(int64_t s) { ih::AppCore::ccvSecond = s; }
    // The area interface over the current district (the portal dialog lists its portals).
    ih::MbvUi_ScnArea* buildUi() {
        auto* ui = scene().createObject("cvsUi")->addComponent<ih::MbvUi_ScnArea>();
        area->theUi = ui;
        ui->InitComp();
        return ui;
    }
    // A car of the player's race at the place, driven by the player.
    ih::MbvVehicle* playerCar(glm::vec3 pos) {
        auto* car = genAs<ih::MbvVehicle>(ih::UnitKindDetail::CAR_01, 2, pos);
        ih::AppCore::thePC_ScnArea->FocusToVehicle(&car->gameObject());
        return car;
    }
    std::string pref(const char* key) {
        return ih::AppCore::thePC_PlayerPrefs->Get_PreItemStr(key)->curValue;
    }
    void setPref(const char* key, const std::string& value) {
        ih::AppCore::thePC_PlayerPrefs->Get_PreItemStr(key)->curValue = value;
    }
    bool paused() { return ih::AppCore::thePC_GamePauser->IsGamePaused(); }
    // Units of the model standing within the radius of the place (any race).
    int countNear(int prmModel, glm::vec3 prmPos, int prmRadius, int prmRaceId = 1) {
        return units().Get_UnitCount_NearToPos(prmPos, prmRadius, prmRaceId, ih::UnitKind::NONE,
                                               prmModel);
    }

    std::shared_ptr<ih::District> district = std::make_shared<ih::District>();
};

}  // namespace eventstest
