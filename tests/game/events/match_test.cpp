// Energy capsule matches: the states with their signs and capsule, the notifier near sign 1,
// the starter's health requirement and pause, the end by the capsule's destruction with its
// single payout, and the match list of the save applied to a resumed district.

#include "EventsFixture.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "game/districts/content/ContentBuilder.h"
#include "game/events/MatchEnergy.h"
#include "game/events/PrsCore_MatchEnergy.h"
#include "game/lang/MbvLangFollower.h"
#include "game/races/Race.h"
#include "game/rules/Lib_Amounts.h"
#include "game/services/PrsCore_Analytic.h"
#include "game/ui/Mbv_Ui_MatchNotifier.h"
#include "game/ui/Mbv_Ui_MatchStarter.h"
#include "game/units/MbvBuilding.h"
#include "game/world/MbvRoadSign.h"

namespace eventstest {
namespace {

using ih::MatchStatus;
using ih::UnitKindDetail;

const ih::ContentTables::MatchUnits kUnits[] = {{UnitKindDetail::DRONE_03, 1},
                                                {UnitKindDetail::DRONE_04, 2}};
// Centre (30, -18); both signs at the centre; capsule at (33, 0, -19).
const ih::ContentTables::Match kMatch{.x = 30,
                                      .z = -18,
                                      .playerStart = {-5, 0, 5},
                                      .playerRotY = 130,
                                      .invMatch = 30,
                                      .reward = {150, 1, 0},
                                      .reqHealthMax = 3000,
                                      .signDz = 0,
                                      .signRotY = 270,
                                      .units = kUnits};
const glm::vec3 kSign{30, 0, -18};

class Matches : public EventsFixture {
  protected:
    void SetUp() override {
        EventsFixture::SetUp();
        ih::ContentBuilder::AddMatch(*district, kMatch);
    }
    ih::PrsCore_MatchEnergy& service() { return *ih::AppCore::thePC_MatchEnergy; }
    ih::MatchEnergy& match() { return *service().Get_MatchEnergy(1); }
    ih::MbvBuilding* capsule() { return match().scrBuilding.get(); }
    std::string sign1Text() { return match().scrRoadSign1->txtMesh->text(); }
    bool shown(const eng::Weak<ih::MbvRoadSign>& s) {
        eng::GameObject* shadow = s->theLowPoly.goShadow.get();
        return s->gameObject().activeSelf() && (!shadow || shadow->activeSelf());
    }
    void run(int64_t from, int64_t to) {
        for (int64_t s = from; s <= to; ++s) {
            second(s);
            service().timerCheck_OneSec();
        }
    }
    // A player car with that maximum health, beside sign 1.
    ih::MbvVehicle* playerNearSign(int prmHealthMax) {
        ih::MbvVehicle* car = playerCar(kSign + glm::vec3(2, 0, 2));
        car->ccvHealthMax = car->ccvHealth = prmHealthMax;
        return car;
    }
};

TEST_F(Matches, AFreshMatchWaitsAtSecondZeroAndIsReadyAtSecondOne) {
    service().ResetComp(ih::SceneType::AREA);
    ASSERT_EQ(service().dictMatchEnergies.size(), 1u);
    EXPECT_EQ(match().ccvMatchStatus, MatchStatus::WAITING_FOR_READY);
    EXPECT_TRUE(shown(match().scrRoadSign1));
    EXPECT_FALSE(shown(match().scrRoadSign2));
    EXPECT_EQ(sign1Text(), "New Capsule\nwill be generated in\n30 sec");
    EXPECT_EQ(match().scrRoadSign2->txtMesh->text(), "An Energy\nCapsule Generated");
    ASSERT_NE(capsule(), nullptr);
    EXPECT_EQ(capsule()->bhpEnergy.ccvMatchStatus, MatchStatus::WAITING_FOR_READY);
    EXPECT_FALSE(capsule()->isSaveble);
    EXPECT_FALSE(capsule()->isCountedForFinishGame);
    run(0, 0);  // the clock has not advanced yet
    EXPECT_EQ(match().ccvMatchStatus, MatchStatus::WAITING_FOR_READY);
    run(1, 1);
    EXPECT_EQ(match().ccvMatchStatus, MatchStatus::READY_TO_START);
    EXPECT_FALSE(shown(match().scrRoadSign1));
    EXPECT_TRUE(shown(match().scrRoadSign2));
    EXPECT_EQ(capsule()->getMiniMapPostFixText(), "_Capsule");
    EXPECT_FALSE(capsule()->bhpEnergy.isProcessingToTop);
    // A language switch rewrites the standing sign at once.
    ih::AppCore::theUser->LangTypeId = ih::LangType::TURKISH;
    ih::MbvLangFollower::RefreshAll(eng::currentScene());
    EXPECT_EQ(match().scrRoadSign2->txtMesh->text(),
              ih::AppCore::thePC_Lang->GetSent("MATCH_ENERGY_SIGNTXT2", ih::LangType::TURKISH));
    EXPECT_NE(match().scrRoadSign2->txtMesh->text(), "An Energy\nCapsule Generated");
}

TEST_F(Matches, TheNotifierShowsNearSignOneAndTheStarterNeedsTheMaximumHealth) {
    ih::MbvUi_ScnArea* ui = buildUi();
    ih::Mbv_Ui_MatchNotifier* notifier = ui->scr_Ui_MatchNotifier.get();
    ih::Mbv_Ui_MatchStarter* starter = ui->scr_Ui_MatchStarter.get();
    ASSERT_TRUE(notifier && starter);
    service().ResetComp(ih::SceneType::AREA);
    ih::MbvVehicle* car = playerNearSign(2999);
    run(1, 1);  // ready now; the notifier comes with the next check
    EXPECT_FALSE(notifier->isVisible());
    run(2, 2);
    ASSERT_TRUE(notifier->isVisible());
    EXPECT_EQ(notifier->theMatchEnergy.lock().get(), &match());
    EXPECT_FALSE(paused());  // the notifier does not pause
    // Ten seconds beside the ready capsule: ten "MatchNotifier" events, one a check.
    const int events = ih::AppCore::thePC_Analytic->ccvEventsAsked;
    run(3, 12);
    EXPECT_EQ(ih::AppCore::thePC_Analytic->ccvEventsAsked, events + 10);
    // Out of the 5-unit range it goes at the next check, and comes back with the car.
    const glm::vec3 near = car->transform().position();
    ih::PrsCore_ScnArea::SetUnitPos(car, kSign + glm::vec3(5, 0, 0), 0.0f);
    run(13, 13);
    EXPECT_FALSE(notifier->isVisible());
    ih::PrsCore_ScnArea::SetUnitPos(car, near, 0.0f);
    run(14, 14);
    EXPECT_TRUE(notifier->isVisible());

    // Short of the required maximum health: the red line and no start button.
    notifier->Click_Open();
    ASSERT_TRUE(starter->isVisible());
    EXPECT_TRUE(paused());
    eng::GameObject* content = starter->pnlSubCont_MatchStarter.get();
    ASSERT_NE(content, nullptr);
    EXPECT_NE(content->findChild("txtLabel_B4"), nullptr);
    EXPECT_EQ(content->findChild("btnStartMatch"), nullptr);
    starter->Click_StartMatch();  // no way around the button
    EXPECT_EQ(match().ccvMatchStatus, MatchStatus::READY_TO_START);
    starter->Click_Close();
    EXPECT_FALSE(paused());

    // With the health the button is there; its click starts the match and closes both panels.
    car->ccvHealthMax = 3000;
    notifier->Click_Open();
    content = starter->pnlSubCont_MatchStarter.get();
    EXPECT_EQ(content->findChild("txtLabel_B4"), nullptr);
    eng::GameObject* btn = content->findChild("btnStartMatch");
    ASSERT_NE(btn, nullptr);
    second(40);
    btn->getComponent<eng::Button>()->click();
    EXPECT_FALSE(starter->isVisible());
    EXPECT_FALSE(notifier->isVisible());
    EXPECT_FALSE(paused());
    EXPECT_EQ(match().ccvMatchStatus, MatchStatus::STARTTED);
    EXPECT_EQ(match().tmcMatchStart, 40);
    EXPECT_TRUE(capsule()->bhpEnergy.isProcessingToTop);
    EXPECT_FALSE(shown(match().scrRoadSign1));
    EXPECT_FALSE(shown(match().scrRoadSign2));
    // The player at the start spot, the match's units around the centre.
    EXPECT_LT(ih::Lib_Tools::get_Distance(car->transform().position(), {25, 0, -13}), 0.01f);
    EXPECT_EQ(countNear(UnitKindDetail::DRONE_03, kSign, 40), 1);
    EXPECT_EQ(countNear(UnitKindDetail::DRONE_04, kSign, 40), 2);
    EXPECT_EQ(race(1).ccvCountableCount, 0);  // they do not decide the fight
}

TEST_F(Matches, DestroyingTheRunningCapsulePaysOnceBuriesANewOneAndCountsDownAgain) {
    service().ResetComp(ih::SceneType::AREA);
    run(1, 1);
    playerNearSign(5000);
    ih::MbvBuilding* running = capsule();
    second(500);
    match().SetMatchStatus(MatchStatus::STARTTED);
    ASSERT_EQ(match().ccvMatchStatus, MatchStatus::STARTTED);
    const ih::Price before = *race(2).theSouCur_Area;

    second(1000);
    units().ProcessDestroyUnit(running);
    const ih::Price reward =
        ih::Lib_Amounts::Get_PriceEarn_By_UnitKindDetail(UnitKindDetail::ENERGY_01);
    EXPECT_EQ(race(2).theSouCur_Area->Area_So1, before.Area_So1 + reward.Area_So1 + 150);
    EXPECT_EQ(race(2).theSouCur_Area->Area_So2, before.Area_So2 + reward.Area_So2 + 1);
    EXPECT_EQ(match().ccvMatchStatus, MatchStatus::WAITING_FOR_READY);
    EXPECT_EQ(match().tmcMatchEnd, 1000);
    EXPECT_EQ(match().ccvEndCount, 1);
    EXPECT_EQ(service().Get_EndedMatchCount(), 1);
    ih::MbvBuilding* fresh = capsule();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, running);
    EXPECT_EQ(fresh->bhpEnergy.ccvMatchStatus, MatchStatus::WAITING_FOR_READY);
    EXPECT_EQ(fresh->bhpEnergy.theMatchEnergy.get(), &match());
    EXPECT_EQ(sign1Text(), "New Capsule\nwill be generated in\n30 sec");
    driver.runFrame(eng::Time::kFixedDeltaTime);

    // The buried capsule destroyed before its match runs pays its kind's reward only.
    const ih::Price mid = *race(2).theSouCur_Area;
    units().ProcessDestroyUnit(fresh);
    EXPECT_EQ(race(2).theSouCur_Area->Area_So1, mid.Area_So1 + reward.Area_So1);
    EXPECT_EQ(match().ccvEndCount, 1);
    EXPECT_EQ(match().ccvMatchStatus, MatchStatus::WAITING_FOR_READY);
    // The countdown: 30, 29, ... and ready at 1030.
    run(1001, 1001);
    EXPECT_EQ(sign1Text(), "New Capsule\nwill be generated in\n29 sec");
    run(1002, 1029);
    EXPECT_EQ(match().ccvMatchStatus, MatchStatus::WAITING_FOR_READY);
    EXPECT_EQ(sign1Text(), "New Capsule\nwill be generated in\n1 sec");
    run(1030, 1030);
    EXPECT_EQ(match().ccvMatchStatus, MatchStatus::READY_TO_START);
}

TEST_F(Matches, TheSavedTimesComeBackAndAStartedMatchWaitsAFullRoundAfterTheResume) {
    ih::ContentTables::Match second2 = kMatch;
    second2.x = -60;
    ih::ContentBuilder::AddMatch(*district, second2);
    service().ResetComp(ih::SceneType::AREA);
    second(300);
    service().Get_MatchEnergy(1)->SetMatchStatus(MatchStatus::STARTTED);
    const std::string saved =
        ih::PrsCore_PlayerPrefs::Convert_MatchEnergies_To_Pref(service().Get_MatchRecords());
    EXPECT_EQ(saved, "1_300_0#2_0_0#");

    // Resumed at second 320 (with a record of a match the district lacks, and an end before its
    // start): rebuilt buried, waiting; the started one waits 30 seconds, the other is ready.
    setPref("LAVMatchEnergies", "1_300_250#2_0_0#5_1_1#");
    ih::AppCore::thePC_ScnArea->ccvIsLoadFromPlayerPrefs = true;
    second(320);
    service().ResetComp(ih::SceneType::AREA);
    ih::MatchEnergy& m1 = *service().Get_MatchEnergy(1);
    ih::MatchEnergy& m2 = *service().Get_MatchEnergy(2);
    EXPECT_EQ(m1.tmcMatchStart, 300);
    EXPECT_EQ(m1.tmcMatchEnd, 320);  // the wait starts over at the resume
    EXPECT_EQ(m1.ccvMatchStatus, MatchStatus::WAITING_FOR_READY);
    EXPECT_FALSE(m1.scrBuilding->bhpEnergy.isProcessingToTop);
    EXPECT_EQ(service().Get_MatchEnergy(5), nullptr);
    run(321, 321);
    EXPECT_EQ(m1.ccvMatchStatus, MatchStatus::WAITING_FOR_READY);
    EXPECT_EQ(m2.ccvMatchStatus, MatchStatus::READY_TO_START);
    run(322, 350);
    EXPECT_EQ(m1.ccvMatchStatus, MatchStatus::READY_TO_START);

    ih::MatchEnergy restored(nullptr);
    restored.InitTimes(300, 250);
    EXPECT_EQ(restored.tmcMatchEnd, 300);
}

// Both signs' texts, in both languages and with a three-digit countdown, stay on the sign's
// panel: measured on the real sign model and the real interface font.
TEST_F(Matches, TheSignTextsStayOnTheirPanelsInBothLanguages) {
    if (eng::resources().assetRoot().empty()) GTEST_SKIP() << "needs the generated assets";
    service().ResetComp(ih::SceneType::AREA);
    ASSERT_NE(ih::AppCore::theUser, nullptr);
    // Points of an object's mesh, in the sign's own frame.
    auto extent = [](ih::MbvRoadSign& sign, eng::GameObject& go, const eng::Mesh& mesh) {
        const glm::mat4 toSign = sign.gameObject().transform().worldToLocalMatrix();
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (const eng::Vertex& v : mesh.vertices()) {
            const glm::vec3 p = toSign * glm::vec4(go.transform().transformPoint(v.position), 1);
            lo = glm::min(lo, glm::vec2(p));
            hi = glm::max(hi, glm::vec2(p));
        }
        return std::make_pair(lo, hi);
    };
    for (int lang : {ih::LangType::ENGLISH, ih::LangType::TURKISH}) {
        ih::AppCore::theUser->LangTypeId = lang;
        match().SetTextCountDown(600);
        const std::string second = ih::AppCore::thePC_Lang->GetSent("MATCH_ENERGY_SIGNTXT2");
        match().scrRoadSign2->SetText(second);
        for (ih::MbvRoadSign* sign : {match().scrRoadSign1.get(), match().scrRoadSign2.get()}) {
            ASSERT_NE(sign, nullptr);
            eng::GameObject* head = sign->goChest->child(0)->findChild("goHead");
            ASSERT_NE(head, nullptr);
            auto* headRenderer = head->getComponent<eng::MeshRenderer>();
            ASSERT_TRUE(headRenderer && headRenderer->mesh());
            const auto [headLo, headHi] = extent(*sign, *head, *headRenderer->mesh());
            const std::shared_ptr<eng::Mesh>& glyphs = sign->txtMesh->mesh();
            ASSERT_TRUE(glyphs && !glyphs->vertices().empty()) << sign->txtMesh->text();
            const auto [textLo, textHi] = extent(*sign, *sign->goText.get(), *glyphs);
            EXPECT_GE(textLo.x, headLo.x) << sign->txtMesh->text();
            EXPECT_LE(textHi.x, headHi.x) << sign->txtMesh->text();
            EXPECT_GE(textLo.y, headLo.y) << sign->txtMesh->text();
            EXPECT_LE(textHi.y, headHi.y) << sign->txtMesh->text();
        }
    }
}

}  // namespace
}  // namespace eventstest
