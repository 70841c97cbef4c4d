// The small and the big minimap over a small district of their own, at 1280 x 720: where unit
// icons are drawn on screen, what a refresh does with a destroyed unit, opening, dragging and
// closing the big map (button, Escape, the controller's B), and the openings count.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/euler.h"
#include "engine/store/memory_store.h"
#include "engine/store/prefs_store.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_elements.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/districts/District.h"
#include "game/lang/PrsCore_Lang.h"
#include "game/persistence/PlayerSettings.h"
#include "game/persistence/PrefItemInt.h"
#include "game/persistence/PrsCore_PlayerPrefs.h"
#include "game/rules/Lib_ImagePaths.h"
#include "game/services/PrsCore_Analytic.h"
#include "game/ui/Mbv_Ui_LangText.h"
#include "game/ui/Mbv_Ui_MiniMap.h"
#include "game/ui/Mbv_Ui_MiniMapIndicator.h"
#include "game/ui/Mbv_Ui_MiniMapItem.h"
#include "game/ui/Mbv_Ui_Price.h"
#include "game/ui/Mbv_Ui_PriceItem.h"
#include "game/ui/Mbv_Ui_Settings.h"
#include "game/ui/MiniMapLayout.h"
#include "game/units/MbvUnit.h"
#include "tests/game/ui/area_ui_fixture.h"

namespace {

using ih::MiniMapItemType;
using ih::UnitKindDetail;

class MiniMapTest : public uitest::AreaUiFixture {
  protected:
    void BeforeUi() override {
        // The openings count lives in the preference store.
        eng::setPrefsStore(std::make_unique<eng::MemoryStore>());
        ih::AppCore::thePC_PlayerPrefs->InitComp();
        district = std::make_shared<ih::District>();
        district->ccvDistrictId = 7;
        // 50 x 25 world units: 200 x 100 on the maps, so every corner fits on both.
        district->vecBorderA = {-20.0f, -10.0f};
        district->vecBorderB = {30.0f, 15.0f};
        ih::AppCore::thePC_ScnArea->theDistrict = district;
    }
    void SetUp() override {
        AreaUiFixture::SetUp();
        small = ui->scr_Ui_MiniMap_Small.get();
        big = ui->scr_Ui_MiniMap_Big.get();
        ASSERT_NE(small, nullptr);
        ASSERT_NE(big, nullptr);
    }

    // A bare unit of that model and race, on both maps.
    ih::MbvUnit* unitAt(int id, const glm::vec3& pos, float yaw = 0.0f,
                        int model = UnitKindDetail::DRONE_01, int race = 1) {
        eng::GameObject* go = eng::currentScene().createObject("goUnit_" + std::to_string(id));
        auto* u = go->addComponent<ih::MbvUnit>();
        u->ccvUnitId = id;
        u->ccvRaceId = race;
        u->ccvUnitKindDetailId = model;
        u->ccvUnitKind = model / 100;
        go->transform().setPosition(pos);
        go->transform().setRotation(eng::quatFromEuler({0.0f, yaw, 0.0f}));
        small->Add_Unit(u);
        big->Add_Unit(u);
        return u;
    }
    // The player's car at the district's middle, both maps centred on it.
    void playerAtMiddle() {
        unitAt(1, {5.0f, 0.0f, 2.5f}, 0.0f, UnitKindDetail::CAR_01, 2);
        user->UnitId = 1;
        ui->Refresh_MiniMaps();
    }
    static std::string picture(int model, int race) {
        return ih::Lib_ImagePaths::Get_ImagePath_By_MiniMap_Item(model, race, "");
    }
    // Where the picture is drawn this frame on the map whose clipping box is that wide: the
    // centre of its rectangle in window pixels (y down); (-1, -1) when it is not drawn.
    static glm::vec2 drawnAt(const std::string& texture, float clipWidth) {
        eng::ui().update(eng::currentScene());
        for (const eng::UiDrawCommand& c : eng::ui().drawList().commands)
            if (c.texture == texture && c.clip && std::abs(c.clipRect.z - clipWidth) < 0.5f)
                return (c.corners[0] + c.corners[1] + c.corners[2] + c.corners[3]) / 4.0f;
        return {-1.0f, -1.0f};
    }
    static glm::vec3 local(const eng::GameObject* go) { return go->transform().localPosition(); }
    void click(float x, float y) {
        frame([&](eng::Input& in) {
            in.setMousePosition({x, y});
            in.setMouseButton(0, true);
        });
        frame([&](eng::Input& in) { in.setMouseButton(0, false); });
    }
    void key(eng::Key k, eng::InputSource source = eng::InputSource::Keyboard) {
        frame([&](eng::Input& in) { in.setKey(k, true, source); });
        frame([&](eng::Input& in) { in.setKey(k, false, source); });
    }
    int openings() const {
        return ih::AppCore::thePC_PlayerPrefs->Get_PreItemInt("STATVCntOpenMiniMap")->curValue;
    }
    bool cornersShown() const {
        for (const char* n : {"goMiniMapBigCorner_West", "goMiniMapBigCorner_North",
                              "goMiniMapBigCorner_East", "goMiniMapBigCorner_South"})
            if (!ui->gameObject().findChild(n)->activeSelf()) return false;
        return true;
    }

    std::shared_ptr<ih::District> district;
    ih::Mbv_Ui_MiniMap* small = nullptr;
    ih::Mbv_Ui_MiniMap* big = nullptr;
};

TEST_F(MiniMapTest, UnitsAtTheDistrictCornersAreDrawnWhereWorkedOutByHand) {
    playerAtMiddle();
    // One model per corner, so that each icon's picture tells it apart.
    struct Corner {
        glm::vec3 pos;
        int model;
        glm::vec2 onSmall, onBig;  // window pixels: the maps' middles are (1163, 117), (640, 360)
    } corners[] = {
        {{-20, 0, -10}, UnitKindDetail::DRONE_01, {1063, 167}, {540, 410}},
        {{30, 0, -10}, UnitKindDetail::DRONE_03, {1263, 167}, {740, 410}},
        {{30, 0, 15}, UnitKindDetail::DRONE_04, {1263, 67}, {740, 310}},
        {{-20, 0, 15}, UnitKindDetail::LAUNCHER_01, {1063, 67}, {540, 310}},
    };
    int id = 10;
    for (const Corner& c : corners) unitAt(++id, c.pos, 0.0f, c.model);
    ui->Refresh_MiniMaps();
    ui->Click_MiniMap();  // the big map is drawn only while open
    for (const Corner& c : corners) {
        const std::string tex = picture(c.model, 1);
        const glm::vec2 s = drawnAt(tex, 230.0f), b = drawnAt(tex, 1280.0f);
        EXPECT_NEAR(s.x, c.onSmall.x, 0.01f) << tex;
        EXPECT_NEAR(s.y, c.onSmall.y, 0.01f) << tex;
        EXPECT_NEAR(b.x, c.onBig.x, 0.01f) << tex;
        EXPECT_NEAR(b.y, c.onBig.y, 0.01f) << tex;
    }
    // The player's own icon sits in each map's middle.
    const glm::vec2 me = drawnAt(picture(UnitKindDetail::CAR_01, 2), 230.0f);
    EXPECT_NEAR(me.x, 1163.0f, 0.01f);
    EXPECT_NEAR(me.y, 117.0f, 0.01f);
}

TEST_F(MiniMapTest, ContentGroupFollowsThePlayerAndIconsTurnWithTheirUnits) {
    unitAt(1, {100, 0, 0}, 0.0f, UnitKindDetail::CAR_01, 2);
    user->UnitId = 1;
    ih::MbvUnit* drone = unitAt(2, {10, 0, -5}, 90.0f);
    ui->Refresh_MiniMaps();
    EXPECT_EQ(local(small->genoAll.get()), glm::vec3(-515, -115, 0));
    EXPECT_EQ(local(big->genoAll.get()), glm::vec3(-400, 0, 0));
    for (ih::Mbv_Ui_MiniMap* m : {small, big}) {
        eng::GameObject& icon = m->Get_MiniMapItem(MiniMapItemType::UNIT, 2)->gameObject();
        EXPECT_EQ(icon.name(), "imgUnit_2");
        EXPECT_EQ(local(&icon), glm::vec3(40, -20, 0));
        EXPECT_NEAR(icon.transform().localEulerAngles().z, 270.0f, 1e-3f);  // turned to -90
        EXPECT_EQ(eng::RectTransform::of(icon)->sizeDelta(), glm::vec2(22, 22));
    }
    // The next second the icon follows the unit.
    drone->transform().setPosition({-2, 0, 3});
    ui->Refresh_MiniMaps();
    EXPECT_EQ(local(&small->Get_MiniMapItem(MiniMapItemType::UNIT, 2)->gameObject()),
              glm::vec3(-8, 12, 0));
}

TEST_F(MiniMapTest, ADestroyedUnitsIconIsGoneAfterTheNextRefresh) {
    playerAtMiddle();
    ih::MbvUnit* gone = unitAt(5, {0, 0, 0});
    ih::MbvUnit* dropped = unitAt(6, {1, 0, 1}, 0.0f, UnitKindDetail::DRONE_03);
    const std::string tex = picture(UnitKindDetail::DRONE_01, 1);
    EXPECT_NE(drawnAt(tex, 230.0f).x, -1.0f);

    // The unit object goes without telling the maps: the refresh finds it gone.
    eng::currentScene().destroy(&gone->gameObject());
    EXPECT_NE(small->Get_MiniMapItem(MiniMapItemType::UNIT, 5), nullptr);
    ui->Refresh_MiniMaps();
    for (ih::Mbv_Ui_MiniMap* m : {small, big}) {
        EXPECT_EQ(m->Get_MiniMapItem(MiniMapItemType::UNIT, 5), nullptr);
        EXPECT_EQ(m->Get_MiniMapItemCount(), 2u);  // the player and the other drone
    }
    EXPECT_EQ(drawnAt(tex, 230.0f).x, -1.0f);

    // Destruction tells the maps directly; a second Add_Unit of a registered unit adds nothing.
    small->Add_Unit(dropped);
    EXPECT_EQ(small->Get_MiniMapItemCount(), 2u);
    small->Destroy_Unit(dropped);
    EXPECT_EQ(small->Get_MiniMapItem(MiniMapItemType::UNIT, 6), nullptr);
    EXPECT_EQ(drawnAt(picture(UnitKindDetail::DRONE_03, 1), 230.0f).x, -1.0f);
}

TEST_F(MiniMapTest, BigMapOpensDragsWithinTheDistrictAndCloses) {
    playerAtMiddle();
    eng::GameObject& bigGo = big->gameObject();
    eng::GameObject* content = big->genoAll.get();
    const glm::vec3 centred(-20, -10, 0);
    EXPECT_EQ(local(content), centred);

    // btnMiniMap: 60 x 60, its top right corner 190 left of and 180 below the canvas's.
    click(1060, 210);
    ASSERT_TRUE(bigGo.activeSelf());
    EXPECT_TRUE(small->gameObject().activeSelf());
    EXPECT_TRUE(cornersShown());
    EXPECT_EQ(openings(), 1);
    click(1060, 210);  // lands on the big map, which covers the button
    EXPECT_TRUE(bigGo.activeSelf());

    // Dragging moves the content with the pointer (window y grows downwards).
    frame([](eng::Input& in) {
        in.setMousePosition({640, 360});
        in.setMouseButton(0, true);
    });
    frame([](eng::Input& in) { in.setMousePosition({700, 330}); });
    EXPECT_TRUE(big->mmDrag.isDraging);
    EXPECT_EQ(local(content), centred + glm::vec3(60, 30, 0));
    // A refresh during the drag moves icons, not the content.
    ui->Refresh_MiniMaps();
    EXPECT_EQ(local(content), centred + glm::vec3(60, 30, 0));
    // However far the pointer goes, the map's middle stays over the district: x from -80 to
    // 120, y from -40 to 60 on the map.
    frame([](eng::Input& in) { in.setMousePosition({9000, -5000}); });
    EXPECT_EQ(local(content), glm::vec3(80, 40, 0));
    frame([](eng::Input& in) { in.setMousePosition({-9000, 5000}); });
    EXPECT_EQ(local(content), glm::vec3(-120, -60, 0));
    // Letting go leaves the view where the pointer took it, refresh after refresh.
    frame([](eng::Input& in) { in.setMouseButton(0, false); });
    EXPECT_FALSE(big->mmDrag.isDraging);
    EXPECT_EQ(local(content), glm::vec3(-120, -60, 0));
    ui->Refresh_MiniMaps();
    EXPECT_EQ(local(content), glm::vec3(-120, -60, 0));

    // The close button, top left: 50 x 50 at (20, -70).
    click(45, 95);
    EXPECT_FALSE(bigGo.activeSelf());
    EXPECT_TRUE(small->gameObject().activeSelf());
    EXPECT_FALSE(cornersShown());
    EXPECT_EQ(openings(), 1);

    // Escape closes the open map and leaves the menu shut. (The next opening starts on the
    // player again.)
    ui->Click_MiniMap();
    EXPECT_EQ(local(content), centred);
    key(eng::Key::Escape);
    EXPECT_FALSE(bigGo.activeSelf());
    EXPECT_FALSE(ui->Get_Panel("pnlMenuMain")->activeSelf());
    // The controller's B closes it and fires nothing; the keyboard's L still fires.
    ui->Click_MiniMap();
    key(eng::GamepadKeys::kEast, eng::InputSource::Gamepad);
    EXPECT_FALSE(bigGo.activeSelf());
    EXPECT_TRUE(ui->fired.empty());
    key(eng::Key::L);
    EXPECT_EQ(ui->fired, std::vector<int>{3});
    // With the map shut, Escape is the menu key again.
    key(eng::Key::Escape);
    EXPECT_TRUE(ui->Get_Panel("pnlMenuMain")->activeSelf());
}

TEST_F(MiniMapTest, OnAScaledPhoneScreenTheMapFollowsTheFinger) {
    build("AndroidPlayer", 2560, 1440);  // two screen pixels per interface unit
    small = ui->scr_Ui_MiniMap_Small.get();
    big = ui->scr_Ui_MiniMap_Big.get();
    playerAtMiddle();
    ui->Click_MiniMap();
    eng::GameObject* content = big->genoAll.get();
    frame([](eng::Input& in) { in.touchDown(3, {1280, 720}); });
    frame([](eng::Input& in) { in.touchMove(3, {1380, 660}); });
    EXPECT_TRUE(big->mmDrag.isDraging);
    // 100 pixels right and 60 up are 50 and 30 interface units.
    EXPECT_EQ(local(content), glm::vec3(-20 + 50, -10 + 30, 0));
    frame([](eng::Input& in) { in.touchUp(3, {1380, 660}); });
    EXPECT_FALSE(big->mmDrag.isDraging);
    EXPECT_EQ(local(content), glm::vec3(-20 + 50, -10 + 30, 0));
}

TEST_F(MiniMapTest, TheBigMapZoomsOutToTheWholeDistrictAndBackWithButtonsWheelAndPinch) {
    district->vecBorderA = {-250.0f, -70.0f};
    district->vecBorderB = {500.0f, 70.0f};
    playerAtMiddle();
    ui->Click_MiniMap();
    ASSERT_FLOAT_EQ(big->ccvZoom, 1.0f);
    // The whole district, 3000 x 560 interface units, fits 1280 x 720 at 0.92 x 1280 / 3000.
    const float fit = 0.92f * 1280.0f / 3000.0f;
    EXPECT_NEAR(big->Get_FitZoom(), fit, 1e-4f);
    for (int i = 0; i < 6; ++i) click(50, 340);  // the zoom-out button
    EXPECT_NEAR(big->ccvZoom, fit, 1e-4f);
    // Zoomed out, the district stands in the middle of the map, and an icon keeps its size.
    EXPECT_NEAR(local(big->genoAll.get()).x, -(-250.0f + 500.0f) / 2.0f * 4.0f * fit, 1e-2f);
    EXPECT_NEAR(big->genoUnits->child(0)->transform().lossyScale().x /
                    big->gameObject().transform().lossyScale().x,
                1.0f, 1e-4f);
    click(50, 270);  // the zoom-in button
    EXPECT_NEAR(big->ccvZoom, fit * 1.6f, 1e-4f);
    // A wheel notch towards the user goes out a step, one away comes in.
    // (This fixture runs the components it needs: the map's own frame step here.)
    auto mapFrame = [&](auto&& feed) {
        frame(feed);
        big->update();
    };
    mapFrame([](eng::Input& in) { in.addScroll(-1.0f); });
    EXPECT_NEAR(big->ccvZoom, fit, 1e-4f);
    mapFrame([](eng::Input& in) { in.addScroll(2.0f); });
    EXPECT_NEAR(big->ccvZoom, fit * 1.6f * 1.6f, 1e-4f);
    // Two fingers twice as far apart double it (up to the closest view, 2).
    const float before = big->ccvZoom;
    mapFrame([](eng::Input& in) {
        in.touchDown(1, {600, 360});
        in.touchDown(2, {680, 360});
    });
    mapFrame([](eng::Input& in) {
        in.touchMove(1, {560, 360});
        in.touchMove(2, {720, 360});
    });
    EXPECT_NEAR(big->ccvZoom, std::min(2.0f, before * 2.0f), 1e-3f);
    mapFrame([](eng::Input& in) {
        in.touchUp(1, {560, 360});
        in.touchUp(2, {720, 360});
    });
}

TEST_F(MiniMapTest, OnAWidePhoneScreenTheBigMapCoversTheWholeCanvas) {
    build("AndroidPlayer", 2400, 1080);  // 20:9: the canvas is 1600 x 720 interface units
    big = ui->scr_Ui_MiniMap_Big.get();
    frame();
    ui->Click_MiniMap();
    for (eng::GameObject* go : {&big->gameObject(), big->goBack.get()}) {
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(eng::RectTransform::of(*go)->size(), glm::vec2(1600, 720)) << go->name();
    }
}

TEST_F(MiniMapTest, EveryPressOfTheMapButtonCountsAndTheFirstNineAreReported) {
    ih::PrsCore_Analytic* analytics = ih::AppCore::thePC_Analytic;
    const int before = analytics->ccvEventsAsked;
    for (int i = 0; i < 10; ++i) ui->Click_MiniMap();  // five openings, five closings
    EXPECT_EQ(openings(), 10);
    EXPECT_EQ(analytics->ccvEventsAsked - before, 9);
    EXPECT_FALSE(big->gameObject().activeSelf());
    EXPECT_FALSE(cornersShown());  // a closing press leaves the edge lines off
}

TEST_F(MiniMapTest, OutsideTheDistrictIsCoveredAndDescriptionsToggleOnBothMaps) {
    district->vecBorderA = {-250.0f, -70.0f};
    district->vecBorderB = {500.0f, 70.0f};
    eng::GameObject* go = eng::currentScene().createObject("pnlTestMap", &ui->gameObject());
    auto* map = go->addComponent<ih::Mbv_Ui_MiniMap>();
    map->InitComp(ih::MiniMapType::SMALL, 230, 230);
    eng::GameObject* borders = map->genoBorders.get();
    EXPECT_EQ(local(borders->findChild("goBorder_Border_West")).x, -2998.0f);
    EXPECT_EQ(local(borders->findChild("goBorder_Full_West")).x, -3000.0f);
    EXPECT_EQ(local(borders->findChild("goBorder_Border_North")).y, 2278.0f);
    EXPECT_EQ(local(borders->findChild("goBorder_Full_East")).x, 4000.0f);
    // The layers, bottom to top.
    const char* layers[] = {"genoEnvs",        "genoBorders", "genoPortals", "genoRegions",
                            "genoMisionLines", "genoDesc",    "genoRoute",   "genoUnits"};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(map->genoAll->child(i)->name(), layers[i]);

    big->Click_ToggleDesc();
    for (ih::Mbv_Ui_MiniMap* m : {small, big}) {
        EXPECT_FALSE(m->genoDesc->activeSelf());
        EXPECT_FALSE(m->genoMisionLines->activeSelf());
    }
    big->Click_ToggleDesc();
    EXPECT_TRUE(small->genoDesc->activeSelf());
}

// Mission lines and event indicators on maps made from a district with a hive line and a
// defend-unit line whose launcher is not there.
class MiniMapLinesTest : public MiniMapTest {
  protected:
    void BeforeUi() override {
        MiniMapTest::BeforeUi();
        ih::AppCore::thePC_Lang->InitComp();
        hive = district->enDisPropRace.AddMissionLine(
            1, ih::MissionLineType::HIVE, {10, 0, 10}, 10, UnitKindDetail::HIVE_01, true, true,
            true, true, true, 5, 60, ih::Price{0, 0, 0, 100, 0, 1}, nullptr);
        defend = district->enDisPropRace.AddMissionLine(
            2, ih::MissionLineType::DEFEND_UNIT, {-10, 0, 5}, 8, UnitKindDetail::LAUNCHER_04, true,
            true, true, true, false, 0, 60, ih::Price(), nullptr);
    }
    std::shared_ptr<ih::DisPropMissionLine> hive, defend;
};

TEST_F(MiniMapLinesTest, ADefendLineWithoutItsUnitIsHiddenAndTheHiveLineShowsItsReward) {
    ui->ConfigMiniMaps();
    for (ih::Mbv_Ui_MiniMap* m : {small, big}) {
        ih::Mbv_Ui_MiniMapItem* h = m->Get_MiniMapItem(MiniMapItemType::MISSION_LINE, 1);
        ih::Mbv_Ui_MiniMapItem* dl = m->Get_MiniMapItem(MiniMapItemType::MISSION_LINE, 2);
        ASSERT_TRUE(h && dl);
        EXPECT_TRUE(h->gameObject().activeSelf());
        EXPECT_FALSE(dl->gameObject().activeSelf());
        // The range circle: the radius is 10 world units, 80 across on the map.
        EXPECT_EQ(eng::RectTransform::of(h->gameObject())->sizeDelta(), glm::vec2(80, 80));
        EXPECT_EQ(local(&h->gameObject()), glm::vec3(40, 40, 0));
    }
    EXPECT_EQ(hive->scr_Ui_MiniMapItem_Small.get(),
              small->Get_MiniMapItem(MiniMapItemType::MISSION_LINE, 1));
    // Descriptions are on the big map only; the defend line's is hidden with it.
    EXPECT_EQ(small->genoDesc->childCount(), 0u);
    eng::GameObject* desc = big->genoDesc->findChild("pnlDescMission_2");
    ASSERT_NE(desc, nullptr);
    EXPECT_FALSE(desc->activeSelf());
    EXPECT_EQ(desc->findChild("txtHeader")->getComponent<eng::Text>()->text,
              "Destroy enemy Tars Launcher unit and clear area");
    eng::GameObject* ind = big->genoDesc->findChild("pnlIndicator_Mission_HIVE");
    ASSERT_NE(ind, nullptr);
    EXPECT_EQ(ind->findChild("pnlDesc/txtHeader")->getComponent<eng::Text>()->text,
              "Destroy Hive and earn");
    const auto* price = ind->findChild("pnlDesc/pnlPrice")->getComponent<ih::Mbv_Ui_Price>();
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->thePrice, hive->thePrice);
}

TEST_F(MiniMapLinesTest, TheDefendedUnitsMissionFollowsALanguageSwitchMadeInPlay) {
    ui->ConfigMiniMaps();
    eng::GameObject* desc = big->genoDesc->findChild("pnlDescMission_2/txtHeader");
    ASSERT_NE(desc, nullptr);
    const auto words = [desc] { return desc->getComponent<eng::Text>()->text; };
    EXPECT_EQ(words(), "Destroy enemy Tars Launcher unit and clear area");
    // System (English here) -> English -> Turkish -> System, on the settings page.
    ih::Mbv_Ui_Settings* s = ui->scr_Ui_Settings.get();
    s->Click_Step(ih::Mbv_Ui_Settings::RowOf(ih::PlayerSettings::kLanguage), 1);
    s->Click_Step(ih::Mbv_Ui_Settings::RowOf(ih::PlayerSettings::kLanguage), 1);
    EXPECT_EQ(words(),
              "D\xC3\xBC\xC5\x9Fman Tars Roketatar birimini yok et ve alan\xC4\xB1 temizle");
    s->Click_Step(ih::Mbv_Ui_Settings::RowOf(ih::PlayerSettings::kLanguage), 1);
    EXPECT_EQ(words(), "Destroy enemy Tars Launcher unit and clear area");
}

TEST_F(MiniMapLinesTest, TheRewardRowsOfTheBigMapsDescriptionsLieInsideTheirBoxes) {
    ui->ConfigMiniMaps();
    auto match = district->AddMatchEnergy(1, {20, 0, -5}, {}, 0.0f, nullptr, nullptr, nullptr,
                                          nullptr, 30, ih::Price{0, 0, 0, 150, 1, 0}, 0);
    ih::MbvUnit* capsule = unitAt(9, {20, 0, -5}, 0.0f, UnitKindDetail::ENERGY_01);
    ASSERT_NE(big->Add_Indicator_MathchEnergy(*match, capsule), nullptr);
    big->gameObject().setActive(true);
    const auto elements = eng::describeUi(eng::currentScene(), {1280.0f, 720.0f});
    const auto rectOf = [&](const std::string& path) -> const eng::UiRect* {
        for (const eng::UiElementInfo& e : elements)
            if (e.path == "cvsUi/pnlMiniMap_Big/genoAll/genoDesc/" + path) return &e.rect;
        return nullptr;
    };
    for (const std::string& indicator :
         {std::string("pnlIndicator_Mission_HIVE"),
          "pnlIndicator_MatchEnergy_" + std::to_string(match->ccvDisPropMatchEnergyId)}) {
        const std::string box = indicator + "/pnlDesc";
        const eng::UiRect* desc = rectOf(box);
        ASSERT_NE(desc, nullptr) << box;
        const auto* price =
            big->genoDesc->findChild(box + "/pnlPrice")->getComponent<ih::Mbv_Ui_Price>();
        // Each shown amount starts inside the box; the row ends inside it.
        float end = 0.0f;
        int shown = 0;
        for (const auto& [kind, item] : price->dictPriceItems) {
            const eng::UiRect* r = rectOf(box + "/pnlPrice/pnlPriceItem_" + std::to_string(kind));
            if (!r) continue;
            ++shown;
            EXPECT_GE(r->min.x, desc->min.x) << box << " " << kind;
            end = std::max(end, r->min.x + item->GetWidth() * ih::MiniMapLayout::ccvIndPriceScale);
        }
        EXPECT_EQ(shown, 2) << box;
        EXPECT_LE(end, desc->min.x + desc->size.x) << box;
    }
}

TEST_F(MiniMapLinesTest, AMatchGetsItsIndicatorRecordOnceAndLosesItsIndicatorsByName) {
    auto match = district->AddMatchEnergy(1, {20, 0, -5}, {}, 0.0f, nullptr, nullptr, nullptr,
                                          nullptr, 30, ih::Price{0, 0, 0, 50, 0, 0}, 0);
    EXPECT_EQ(small->Add_Indicator_MathchEnergy(*match, nullptr), nullptr);
    ih::MbvUnit* capsule = unitAt(9, {20, 0, -5}, 0.0f, UnitKindDetail::ENERGY_01);
    const int before = district->ccvLast_DisPropMapIndicatorId;
    ih::Mbv_Ui_MiniMapIndicator* s = small->Add_Indicator_MathchEnergy(*match, capsule);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(match->theDisPropMapIndicator);
    const ih::DisPropMapIndicator* record = match->theDisPropMapIndicator.get();
    EXPECT_EQ(record->ccvDisPropMapIndicatorId, before + 1);
    ASSERT_NE(big->Add_Indicator_MathchEnergy(*match, capsule), nullptr);
    EXPECT_EQ(match->theDisPropMapIndicator.get(), record);  // the second drawing reuses it
    EXPECT_EQ(district->ccvLast_DisPropMapIndicatorId, before + 1);
    const std::string name =
        "pnlIndicator_MatchEnergy_" + std::to_string(match->ccvDisPropMatchEnergyId);
    EXPECT_EQ(s->ccvName, name);
    // Its label follows a language switch.
    auto label = [s] {
        return s->gameObject().findChild("pnlDesc/txtHeader")->getComponent<eng::Text>()->text;
    };
    EXPECT_EQ(label(), "Destroy and earn");
    const int lang = ih::AppCore::theUser->LangTypeId;
    ih::AppCore::theUser->LangTypeId = ih::LangType::TURKISH;
    ih::Mbv_Ui_LangText::RefreshAll(s->gameObject());
    EXPECT_EQ(label(), "\xC4\xB0mha et ve kazan");
    ih::AppCore::theUser->LangTypeId = lang;
    EXPECT_EQ(local(&s->gameObject()), glm::vec3(80, -20, 0));
    EXPECT_NEAR(s->gameObject().findChild("pnlInner")->transform().localEulerAngles().z, 45.0f,
                1e-3f);
    small->Destroy_Indicator_By_Name(name);
    small->Destroy_Indicator_By_Name("pnlIndicator_Nothing");
    EXPECT_TRUE(s->gameObject().isDestroying());
}

// The words of the big map's descriptions stay readable over whatever lies beneath their boxes,
// a white road at worst: a contrast of at least 4.5 to 1 (relative luminance, sRGB).
TEST(MiniMapLayoutTest, DescriptionWordsStandOutFromTheirBoxes) {
    using L = ih::MiniMapLayout;
    const auto luminance = [](const glm::vec4& c) {
        const auto lin = [](float v) {
            return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
        };
        return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
    };
    const struct {
        const char* box;
        glm::vec4 colBox;
    } boxes[] = {{"indicator", L::colIndDesc}, {"defended unit", L::colDefendDesc}};
    for (const auto& b : boxes) {
        const glm::vec4 shown = b.colBox * b.colBox.a + glm::vec4(1.0f) * (1.0f - b.colBox.a);
        const float text = luminance(L::colDescText), back = luminance(shown);
        EXPECT_GE((std::max(text, back) + 0.05f) / (std::min(text, back) + 0.05f), 4.5f) << b.box;
    }
}

TEST(MiniMapLayoutTest, RoadAndWallPicturesTakeTheirSizes) {
    using L = ih::MiniMapLayout;
    EXPECT_EQ(L::Get_RoadSize(ih::RoadType::ROAD_01, 11), glm::vec2(33.4f, 334.4f));
    EXPECT_EQ(L::Get_RoadSize(ih::RoadType::ROAD_01, 2), glm::vec2(30, 30));
    EXPECT_EQ(L::Get_RoadSize(ih::RoadType::ROAD_CROSSWALK_01, 1), glm::vec2(33.4f, 15.52f));
    const glm::vec2 wide = L::Get_WallSize(ih::WallType::WALL_01, 80, 1.2f);
    EXPECT_NEAR(wide.x, 490.0f, 1e-3f);
    EXPECT_NEAR(wide.y, 6.0f, 1e-3f);
    EXPECT_EQ(L::Get_WallSize(ih::WallType::WALL_01, 20, 1.0f), glm::vec2(100, 5));
    EXPECT_EQ(L::Get_WallSize(ih::WallType::WALL_CORNER_01, 5, 1.2f), glm::vec2(8, 8));
    EXPECT_EQ(L::Get_UnitIconSize(UnitKindDetail::CARSERVICE_01), 35.0f);
    EXPECT_EQ(L::Get_UnitIconSize(UnitKindDetail::DRONE_02), 25.0f);
}

}  // namespace
