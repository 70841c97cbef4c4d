/*
 * Builds the area interface from the tables in UiScnAreaLayout and then serves as the entry point
 * through which buttons, keys and area code reach the panels. InitComp makes the canvas first,
 * then a panel for each row with its component, then the buttons and the unit info panels. The
 * components are kept as weak references, so the later calls look one up, do nothing if it is
 * gone, and otherwise pass the request on. ccvRefRes, taken from the canvas, sizes the panels that
 * fill the screen, so it has to be set before they are made.
 */
#include "game/ui/MbvUi_ScnArea.h"

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/pointer_event_receiver.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/AppCore.h"
#include "game/core/MbvCore_ScnArea.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/core/User.h"
#include "game/districts/District.h"
#include "game/races/PrsCore_Races.h"
#include "game/rules/GameEnums.h"
#include "game/ui/MbvAimGuide.h"
#include "game/ui/Mbv_Ui_DialogFit.h"
#include "game/ui/Mbv_Ui_DistrictInfo.h"
#include "game/ui/Mbv_Ui_FightResult.h"
#include "game/ui/Mbv_Ui_GoalCard.h"
#include "game/ui/Mbv_Ui_GoalInfo.h"
#include "game/ui/Mbv_Ui_Helm.h"
#include "game/ui/Mbv_Ui_LangText.h"
#include "game/ui/Mbv_Ui_LogMenu.h"
#include "game/ui/Mbv_Ui_Log_MyCar.h"
#include "game/ui/Mbv_Ui_Log_Vehicle.h"
#include "game/ui/Mbv_Ui_Market.h"
#include "game/ui/Mbv_Ui_MatchNotifier.h"
#include "game/ui/Mbv_Ui_MatchStarter.h"
#include "game/ui/Mbv_Ui_MenuMain.h"
#include "game/ui/Mbv_Ui_MenuNavigator.h"
#include "game/ui/Mbv_Ui_MiniMap.h"
#include "game/ui/Mbv_Ui_PhoneLayout.h"
#include "game/ui/Mbv_Ui_PlayerConsole.h"
#include "game/ui/Mbv_Ui_PlayerFire.h"
#include "game/ui/Mbv_Ui_PlayerPrice.h"
#include "game/ui/Mbv_Ui_Portal.h"
#include "game/ui/Mbv_Ui_QualityInfo.h"
#include "game/ui/Mbv_Ui_SceneInfo.h"
#include "game/ui/Mbv_Ui_Settings.h"
#include "game/ui/Mbv_Ui_SparkleEarnValue.h"
#include "game/ui/Mbv_Ui_TestAds.h"
#include "game/ui/Mbv_Ui_UnitInfo.h"
#include "game/ui/PrsCore_Ui.h"
#include "game/ui/UiAreaEvents.h"
#include "game/ui/UiLookups.h"
#include "game/ui/UiScnAreaLayout.h"
#include "game/units/MbvVehicle.h"

namespace ih {

using L = UiScnAreaLayout;

MbvUi_ScnArea::MbvUi_ScnArea() : theAreaEvents(std::make_unique<UiAreaEvents>(*this)) {}

// Defined here because the header only forward-declares UiAreaEvents, and unique_ptr needs the
// complete type to delete it.
MbvUi_ScnArea::~MbvUi_ScnArea() = default;

// Safe to run on a scene that already has the canvas or the background: what exists is kept with
// its own settings, and only what is lacking gets made.
void MbvUi_ScnArea::EnsureCanvas() {
    eng::Canvas* canvas = gameObject().getComponent<eng::Canvas>();
    if (!canvas) {
        canvas = gameObject().addComponent<eng::Canvas>();
        canvas->referenceResolution = {1280.0f, 720.0f};
        canvas->matchWidthOrHeight = 1.0f;  // keep the height: the panels stack vertically
    }
    // Read back from the canvas in both cases, so a scene canvas with another resolution replaces
    // the 1280 by 720 default.
    ccvRefRes = canvas->referenceResolution;
    if (eng::GameObject* bg = gameObject().findChild("pnlBackGroundDef")) {
        pnlBackGroundDef = bg;
    } else {
        // Anchors from (0, 0) to (1, 1) with zero size stretch the panel over its whole parent. It
        // starts inactive until ShowBackGroundDef.
        eng::GameObject* go =
            AppCore::thePC_Ui->Gen_Panel(&gameObject(), "pnlBackGroundDef", {0, 0}, {0, 0},
                                         glm::vec4(0.0f), {0, 0}, {1, 1}, L::kCentre);
        go->setActive(false);
        pnlBackGroundDef = go;
    }
}

void MbvUi_ScnArea::InitComp() {
    PrsCore_Ui* ui = AppCore::thePC_Ui;
    EnsureCanvas();
    // Coloured here rather than when it is made, so a background found in the scene gets the same
    // colour as a new one.
    if (eng::GameObject* bg = pnlBackGroundDef.get())
        if (auto* img = bg->getComponent<eng::Image>()) img->color = L::colBackGroundDef;

    for (const L::PanelRow& row : L::arrPanels) {
        // A negative width in the table means the whole canvas: with a 1280 by 720 reference such
        // a row becomes a panel of 1280 by 720.
        const glm::vec2 size = row.vecSize.x < 0.0f ? ccvRefRes : row.vecSize;
        const std::string name(row.ccvName);
        eng::GameObject* go = ui->Gen_Panel(&gameObject(), name, row.vecPos, size, row.colPanel,
                                            row.vecAnchor, row.vecAnchor, row.vecPivot);
        dictPanels[name] = go;
        AttachPanel(name, go);
        // The row has the last word on visibility: a setActive(false) inside AttachPanel holds
        // only up to this call.
        go->setActive(row.isShownAtStart);
    }
    // Runs after the panel loop, so the buttons are later children of the canvas than the panels
    // created there.
    Gen_Buttons();
    gameObject().addComponent<Mbv_Ui_PhoneLayout>();
    scr_Ui_MenuNavigator = gameObject().addComponent<Mbv_Ui_MenuNavigator>();
    scr_Ui_UnitInfo_My = Add_UnitInfo(&gameObject(), "pnlUnitInfo_My", L::ccvUnitInfoMyX);
    scr_Ui_UnitInfo_Enemy =
        Add_UnitInfo(&gameObject(), "scr_Ui_UnitInfo_Enemy", L::ccvUnitInfoEnemyX);
    // The aim guide is drawn in the world, beside the canvas.
    gameObject().scene().createObject("goAimGuide")->addComponent<MbvAimGuide>();
    // Comes last, so the panels and their components exist even when the interface is left out.
    // The aim guide was created without a parent, so hiding this root does not hide it.
    if (!IsUiVisible()) gameObject().setActive(false);
}

// Picks the component by the panel's name, which must match the name in the layout table exactly.
// A name without a branch here leaves a plain panel that Get_Panel can still find.
void MbvUi_ScnArea::AttachPanel(const std::string& prmName, eng::GameObject* go) {
    // The field is set before InitComp runs, so the component can already be reached through this
    // root while it initialises. Branches that need arguments or another order spell out their
    // steps themselves.
    auto attach = [](auto& prmField, auto* prmComp) {
        prmField = prmComp;
        prmComp->InitComp();
    };
    if (prmName == "pnlMenuMain") {
        attach(scr_Ui_MenuMain, go->addComponent<Mbv_Ui_MenuMain>());
        // The menu and the settings set this flag; the other dialogs below add the same component
        // and leave it at its default.
        go->addComponent<Mbv_Ui_DialogFit>()->isPhoneOnly = true;
    } else if (prmName == "pnlQualityLevel") {
        attach(scr_Ui_QualityInfo, go->addComponent<Mbv_Ui_QualityInfo>());
    } else if (prmName == "pnlLogMenu") {
        attach(scr_Ui_LogMenu, go->addComponent<Mbv_Ui_LogMenu>());
    } else if (prmName == "pnSceneInfo") {
        attach(scr_Ui_SceneInfo, go->addComponent<Mbv_Ui_SceneInfo>());
    } else if (prmName == "pnlLog_MyCar") {
        attach(scr_Ui_Log_MyCar, go->addComponent<Mbv_Ui_Log_MyCar>());
    } else if (prmName == "pnlLog_Vehicle") {
        attach(scr_Ui_Log_Vehicle, go->addComponent<Mbv_Ui_Log_Vehicle>());
    } else if (prmName == "pnlTestAds") {
        attach(scr_Ui_TestAds, go->addComponent<Mbv_Ui_TestAds>());
    } else if (prmName == "pnlSettings") {
        attach(scr_Ui_Settings, go->addComponent<Mbv_Ui_Settings>());
        go->addComponent<Mbv_Ui_DialogFit>()->isPhoneOnly = true;
    } else if (prmName == "pnlMiniMap_Small") {
        auto* map = go->addComponent<Mbv_Ui_MiniMap>();
        go->addComponent<eng::Mask>();
        scr_Ui_MiniMap_Small = map;
        // The small map has a fixed size from the layout, while the big one below is given the
        // full reference size of the canvas.
        map->InitComp(MiniMapType::SMALL, L::vecMiniMapSmall.x, L::vecMiniMapSmall.y);
    } else if (prmName == "pnlMiniMap_Big") {
        go->addComponent<eng::PointerEventReceiver>();
        auto* map = go->addComponent<Mbv_Ui_MiniMap>();
        go->addComponent<eng::Mask>();
        scr_Ui_MiniMap_Big = map;
        // This puts it last only among the children that exist now. Panels created later in the
        // loop follow it, which is why Click_MiniMap raises it again.
        go->setAsLastSibling();
        go->setActive(false);
        map->InitComp(MiniMapType::BIG, ccvRefRes.x, ccvRefRes.y);
    } else if (prmName == "pnlPlayerPrice") {
        scr_Ui_PlayerPrice = go->addComponent<Mbv_Ui_PlayerPrice>();
        scr_Ui_PlayerPrice->InitComp();
    } else if (prmName == "pnlPlayerConsole") {
        scr_Ui_PlayerConsole = go->addComponent<Mbv_Ui_PlayerConsole>();
        scr_Ui_PlayerConsole->InitComp();
    } else if (prmName == "pnlMarket") {
        scr_Ui_Market = go->addComponent<Mbv_Ui_Market>();
        scr_Ui_Market->InitComp();
        go->addComponent<Mbv_Ui_DialogFit>();
    } else if (prmName == "pnlMatchStarter") {
        auto* starter = go->addComponent<Mbv_Ui_MatchStarter>();
        starter->InitComp();
        scr_Ui_MatchStarter = starter;
        go->addComponent<Mbv_Ui_DialogFit>();
    } else if (prmName == "pnlMatchNotifier") {
        auto* notifier = go->addComponent<Mbv_Ui_MatchNotifier>();
        notifier->InitComp();
        scr_Ui_MatchNotifier = notifier;
    } else if (prmName == "pnlPortal") {
        auto* portal = go->addComponent<Mbv_Ui_Portal>();
        portal->InitComp();
        scr_Ui_Portal = portal;
        go->addComponent<Mbv_Ui_DialogFit>();
    } else if (prmName == "pnlFightResult") {
        go->setActive(false);  // hidden before it is built
        scr_Ui_FightResult = go->addComponent<Mbv_Ui_FightResult>();
        scr_Ui_FightResult->InitComp();
        go->addComponent<Mbv_Ui_DialogFit>();
    } else if (prmName == "pnlGoalInfo") {
        // The panel's picture takes no pointer hits, so a touch on it can reach what lies
        // underneath.
        go->getComponent<eng::Image>()->raycastTarget = false;
        attach(scr_Ui_GoalInfo, go->addComponent<Mbv_Ui_GoalInfo>());
    } else if (prmName == "pnlGoalCard") {
        // Stretched over the whole canvas, whatever the screen's shape.
        eng::RectTransform::of(*go)->setAnchorMax({1, 1});
        attach(scr_Ui_GoalCard, go->addComponent<Mbv_Ui_GoalCard>());
    } else if (prmName == "pnlDistrictInfo") {
        scr_Ui_DistrictInfo = go->addComponent<Mbv_Ui_DistrictInfo>();
        scr_Ui_DistrictInfo->InitComp();
    } else if (prmName == "pnlHelm") {
        go->addComponent<eng::PointerEventReceiver>();
        auto* helm = go->addComponent<Mbv_Ui_Helm>();
        helm->InitComp();
        scr_Ui_Helm = helm;
    }
}

// Makes one button per layout row. The flag isMiniMapPicture chooses which lookup turns the row's
// picture name into the final one.
void MbvUi_ScnArea::Gen_Buttons() {
    PrsCore_Ui* ui = AppCore::thePC_Ui;
    for (const L::ButtonRow& row : L::arrButtons) {
        const std::string picture = row.isMiniMapPicture
                                        ? UiLookups::MiniMap_Buttons(row.ccvPicture)
                                        : UiLookups::Back(row.ccvPicture);
        eng::Button* btn =
            ui->Gen_Button(&gameObject(), std::string(row.ccvName), row.vecPos, row.vecSize,
                           row.colButton, row.vecAnchor, row.vecAnchor, row.vecPivot, picture);
        // A row without a label gets neither text nor icon, just the button's own picture.
        if (!row.ccvLabel.empty()) {
            // A fixed label is shown literally; otherwise the label is a key, and the sentence
            // found for it is shown.
            const std::string label =
                row.isFixedLabel ? std::string(row.ccvLabel) : UiLookups::Sentence(row.ccvLabel);
            eng::Text* txt = ui->Gen_Text(&btn->gameObject(), "txtLabel", L::vecLabelPos,
                                          L::vecLabelSize, glm::vec4(0, 0, 0, 1), L::kTopLeft,
                                          L::kTopLeft, L::kTopLeft, ui->fntTahomaBold,
                                          L::ccvLabelFontSize, eng::TextAlign::MiddleLeft, label);
            // Binding the key lets RefreshLanguage look the sentence up again; a fixed label is
            // not bound and so stays as it is.
            if (!row.isFixedLabel) Mbv_Ui_LangText::Bind(txt, std::string(row.ccvLabel));
            ui->Gen_Image(&btn->gameObject(), "imgIcon", L::vecIconPos, L::vecIconSize,
                          glm::vec4(1.0f), L::kTopLeft, L::kTopLeft, L::kTopLeft,
                          UiLookups::Bicon(row.ccvIconDir, "black", row.ccvIconName, "01"));
        }
        // The listeners capture a weak reference instead of this, so a click that arrives after
        // the root is gone does nothing.
        eng::Weak<MbvUi_ScnArea> self(this);
        if (row.ccvName == "btnMiniMap") {
            btnMiniMap = btn;
            btn->addListener([self] {
                if (self) self->Click_MiniMap();
            });
        } else if (row.ccvName == "btnMarket") {
            btnMarket = btn;
            btn->addListener([self] {
                if (self) self->Click_Market();
            });
        } else {
            // Every row with a name other than the two above ends up here and opens the menu, so a
            // new button in the table needs its own branch before this one.
            btnMenuMain = btn;
            btn->addListener([self] {
                if (self) self->Click_MenuMain();
            });
        }
    }
}

bool MbvUi_ScnArea::IsUiVisible() const {
    // The district's test values may leave the interface out; without a district it is shown.
    const PrsCore_ScnArea* area = AppCore::thePC_ScnArea;
    return !area || !area->theDistrict || area->theDistrict->tbvVal.ccvIsUiVisible;
}

// Gives nullptr for an unknown name and also for a panel that has since been destroyed, as the map
// holds weak references.
eng::GameObject* MbvUi_ScnArea::Get_Panel(const std::string& prmName) const {
    auto it = dictPanels.find(prmName);
    return it == dictPanels.end() ? nullptr : it->second.get();
}

// Moves the background over all its siblings, so a dialog that should show above it has to be
// raised after this call.
void MbvUi_ScnArea::ShowBackGroundDef() {
    if (eng::GameObject* bg = pnlBackGroundDef.get()) {
        bg->setActive(true);
        bg->setAsLastSibling();
    }
}

void MbvUi_ScnArea::HideBackGroundDef() {
    if (eng::GameObject* bg = pnlBackGroundDef.get()) bg->setActive(false);
}

void MbvUi_ScnArea::Click_MiniMap() {
    eng::GameObject* big = Get_Panel("pnlMiniMap_Big");
    if (!big) return;
    // Toggles: an open map closes and a closed one opens.
    big->setActive(!big->activeSelf());
    big->setAsLastSibling();
    if (Mbv_Ui_MiniMap* map = scr_Ui_MiniMap_Big.get()) map->ShowComp();
}

// The return value tells the caller whether the key press was used up. The camera rig relies on it
// to keep the controller's B from firing until it is released.
bool MbvUi_ScnArea::Close_MiniMap_Big() {
    Mbv_Ui_MiniMap* map = scr_Ui_MiniMap_Big.get();
    if (!map || !map->gameObject().activeSelf()) return false;
    map->Click_Close();
    return true;
}

void MbvUi_ScnArea::ConfigMiniMaps() {
    if (Mbv_Ui_MiniMap* map = scr_Ui_MiniMap_Small.get()) map->ConfigComp();
    if (Mbv_Ui_MiniMap* map = scr_Ui_MiniMap_Big.get()) map->ConfigComp();
}

// The card itself decides whether this is the first opening, so calling this does not by itself
// make it appear.
void MbvUi_ScnArea::ShowGoalCard() {
    if (Mbv_Ui_GoalCard* card = scr_Ui_GoalCard.get()) card->ShowComp_IfFirstOpen();
}

void MbvUi_ScnArea::Refresh_MiniMaps() {
    if (Mbv_Ui_MiniMap* map = scr_Ui_MiniMap_Small.get()) map->Refresh_MiniMap();
    if (Mbv_Ui_MiniMap* map = scr_Ui_MiniMap_Big.get()) map->Refresh_MiniMap();
}

// Only opens the market, unlike the menu button, which toggles.
void MbvUi_ScnArea::Click_Market() {
    if (Mbv_Ui_Market* market = scr_Ui_Market.get()) market->ShowComp();
}

// The camera rig asks this each frame and handles no fire keys while it is true. A missing market
// counts as closed.
bool MbvUi_ScnArea::isMarketShown() const {
    const Mbv_Ui_Market* market = scr_Ui_Market.get();
    return market && market->isShown();
}

// Does nothing unless both the panel and the race service exist. The race is looked up by its id
// on each call, so no race is remembered here.
void MbvUi_ScnArea::RefreshPlayerPrice(int prmRaceId) {
    Mbv_Ui_PlayerPrice* panel = scr_Ui_PlayerPrice.get();
    if (!panel || !AppCore::thePC_Races) return;
    panel->Refresf_Race_Values(AppCore::thePC_Races->get_Race_By_RaceId(prmRaceId));
}

void MbvUi_ScnArea::Click_MenuMain() {
    Mbv_Ui_MenuMain* menu = scr_Ui_MenuMain.get();
    if (!menu) return;
    // Goes by the menu's own state rather than a flag kept here, so the toggle stays right when
    // the menu was closed in another way.
    if (menu->IsShown())
        menu->HideComp();
    else
        menu->ShowComp();
}

void MbvUi_ScnArea::RefreshLanguage() {
    Mbv_Ui_LangText::RefreshAll(gameObject());
}

// Unlike the table's panels, this one is not entered in dictPanels, so Get_Panel does not find it;
// the caller has to keep the returned pointer, as InitComp does for its two.
Mbv_Ui_UnitInfo* MbvUi_ScnArea::Add_UnitInfo(eng::GameObject* goParent, const std::string& prmName,
                                             float prmPosX) {
    eng::GameObject* go = AppCore::thePC_Ui->Gen_Panel(
        goParent, prmName, {prmPosX, L::ccvUnitInfoY}, L::vecUnitInfoSize, glm::vec4(0.0f),
        L::kTopLeft, L::kTopLeft, L::kTopLeft);
    auto* info = go->addComponent<Mbv_Ui_UnitInfo>();
    info->InitComp(L::vecUnitInfoSize.x, L::vecUnitInfoSize.y);
    return info;
}

// Makes a new label on each call, centred in the parent and then moved to prmPos, which is
// relative to that parent. Position and scale are set before InitComp receives the target and the
// speed. No field of this class keeps the label, so the caller gets the sole pointer handed out
// here.
Mbv_Ui_SparkleEarnValue* MbvUi_ScnArea::Add_SparkleEarnValue(
    eng::GameObject* goParent, float prmScale, int prmSparkleEarnValueType, int prmDetailType,
    int prmValue, glm::vec2 prmPos, float prmTargetX, float prmTargetY, float prmSpdMove) {
    eng::GameObject* go =
        AppCore::thePC_Ui->Gen_Panel(goParent, "pnlSparkleEarnValue", {0, 0}, L::vecSparkleSize,
                                     glm::vec4(0.0f), L::kCentre, L::kCentre, L::kCentre);
    eng::RectTransform::of(*go)->setLocalPosition({prmPos, 0.0f});
    go->transform().setLocalScale(glm::vec3(prmScale));
    auto* sparkle = go->addComponent<Mbv_Ui_SparkleEarnValue>();
    sparkle->InitComp(prmSparkleEarnValueType, prmDetailType, prmValue, prmTargetX, prmTargetY,
                      prmSpdMove);
    return sparkle;
}

// Goes from the number to the console's button and then through the button's own click handler, so
// a key follows the same path as a click. A missing console or an unknown button is ignored.
void MbvUi_ScnArea::FireAmmo_PlayerFire(int prmFireIndex) {
    Mbv_Ui_PlayerConsole* console = scr_Ui_PlayerConsole.get();
    if (Mbv_Ui_PlayerFire* fire = console ? console->Get_PlayerFire(prmFireIndex) : nullptr)
        fire->Click_Comp();
}

// Reached each frame while a key stays down after its press, so it calls HoldAmmo instead of
// repeating the click.
void MbvUi_ScnArea::HoldAmmo_PlayerFire(int prmFireIndex) {
    Mbv_Ui_PlayerConsole* console = scr_Ui_PlayerConsole.get();
    if (Mbv_Ui_PlayerFire* fire = console ? console->Get_PlayerFire(prmFireIndex) : nullptr)
        fire->HoldAmmo();
}

}  // namespace ih
