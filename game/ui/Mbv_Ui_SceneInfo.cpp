/*
 * Builds six lines of text and a close button on its own object, then overwrites those lines as
 * values arrive. InitComp must run first: it fills the weak text references that the setters and
 * RefreshAreaValues test, so a call before it, or after a text is gone, changes nothing. The
 * counts are pulled from the AppCore services, while frame rate and second are pushed in by the
 * caller.
 */
#include "game/ui/Mbv_Ui_SceneInfo.h"

#include "engine/platform/device.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/AppCore.h"
#include "game/ui/UiDiagKit.h"
#include "game/ui/UiNumbers.h"
#include "game/units/PrsCore_Units.h"
#include "game/world/PrsCore_Envs.h"
#include "game/world/PrsCore_RoadLights.h"
#include "game/world/PrsCore_RoadSigns.h"
#include "game/world/PrsCore_Roads.h"
#include "game/world/PrsCore_Walls.h"

namespace ih {

void Mbv_Ui_SceneInfo::InitComp() {
    UiDiagKit::Gen_Close(gameObject(), {-10, -10}, {30, 30}, [this] { Click_Close(); });
    auto text = [&](const char* name, float y, const char* colour, const std::string& initial) {
        return UiDiagKit::Gen_Line(gameObject(), name, {10, y}, {150, 30}, colour, 15,
                                   eng::TextAlign::MiddleLeft, initial);
    };
    const eng::Device& d = eng::device();
    txtFps = text("txtFps", -50, "#4CCBFF", "Fps:");
    txtSecond = text("txtSecond", -75, "#BDFFAA", "Sec: ");
    // The size is read from the device once, while the panel is being built.
    txtScreenSize =
        text("txtScreenSize", -100, "#AACBFF",
             "Scn: " + std::to_string(d.screenWidth()) + " " + std::to_string(d.screenHeight()));
    // The three "Ar" texts are placeholders: RefreshAreaValues replaces the whole string, so "Ar1:
    // " becomes for example "Un: 12 Env: 40".
    txtAreaVals1 = text("txtAreaVals1", -125, "#FFED45", "Ar1: ");
    txtAreaVals2 = text("txtAreaVals2", -150, "#FFED45", "Ar2: ");
    txtAreaVals3 = text("txtAreaVals3", -175, "#FFED45", "Ar3: ");
}

void Mbv_Ui_SceneInfo::SetFps(const std::string& prmValue) {
    if (eng::Text* t = txtFps.get()) t->text = "Fps: " + prmValue;
}

void Mbv_Ui_SceneInfo::SetSecond(int64_t prmValue) {
    if (eng::Text* t = txtSecond.get()) t->text = "Sec: " + UiNumbers::Whole(prmValue);
}

void Mbv_Ui_SceneInfo::RefreshAreaValues() {
    // Taking a pointer to member lets one lambda count containers of different services. A service
    // that does not exist counts as "0".
    auto n = [](const auto* svc, const auto& member) {
        return svc ? std::to_string((svc->*member).size()) : std::string("0");
    };
    if (eng::Text* t = txtAreaVals1.get())
        t->text = "Un: " +
                  std::to_string(AppCore::thePC_Units ? AppCore::thePC_Units->Get_UnitCount() : 0) +
                  " Env: " + n(AppCore::thePC_Envs, &PrsCore_Envs::dictEnvs);
    if (eng::Text* t = txtAreaVals2.get())
        t->text = "Ro: " + n(AppCore::thePC_Roads, &PrsCore_Roads::dictRoads) +
                  " Wa: " + n(AppCore::thePC_Walls, &PrsCore_Walls::dictWalls);
    if (eng::Text* t = txtAreaVals3.get())
        t->text = "Si: " + n(AppCore::thePC_RoadSigns, &PrsCore_RoadSigns::dictRoadSigns) +
                  " Li: " + n(AppCore::thePC_RoadLights, &PrsCore_RoadLights::dictRoadLights);
}

void Mbv_Ui_SceneInfo::ShowComp() {
    gameObject().setActive(true);
    RefreshAreaValues();
}

void Mbv_Ui_SceneInfo::HideComp() {
    gameObject().setActive(false);
}

}  // namespace ih
