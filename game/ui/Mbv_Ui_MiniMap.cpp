/*
 * Draws a district as nested panels: a fixed back and frame, and between them one content group
 * whose layers hold the pictures. World positions become content positions through
 * getPos_By_Ratio, and getPos_By_Center tells where the group must stand to bring a content point
 * to the middle, so following the car and dragging both move just that group. InitComp has to run
 * first, since Add_Unit ignores units before it. Unit icons are kept in dictMiniMapItems under a
 * type and id key, and Refresh_MiniMap walks that list to move them or drop those whose unit is
 * gone. Changes mark the labels dirty, and lateUpdate arranges them once at the end of the frame.
 */
#include "game/ui/Mbv_Ui_MiniMap.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/euler.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_event_receiver.h"
#include "engine/ui/rect_transform.h"
#include "game/core/AppCore.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/core/User.h"
#include "game/districts/District.h"
#include "game/persistence/PrefItemInt.h"
#include "game/persistence/PrsCore_PlayerPrefs.h"
#include "game/rules/Lib_ImagePaths.h"
#include "game/rules/Lib_Tools.h"
#include "game/services/PrsCore_Analytic.h"
#include "game/ui/Mbv_Ui_MiniMapIndicator.h"
#include "game/ui/Mbv_Ui_MiniMapItem.h"
#include "game/ui/Mbv_Ui_ScreenDimmer.h"
#include "game/ui/MiniMapLayout.h"
#include "game/ui/MiniMaps.h"
#include "game/ui/PrsCore_Ui.h"
#include "game/units/MbvUnit.h"

namespace ih {

using M = MiniMapLayout;

namespace {
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
// The big map's openings reported to analytics.
constexpr int kReportedOpenings = 9;

bool isGone(const MbvUnit* u) {
    // A unit already being destroyed counts as gone although a pointer to it still resolves.
    return !u || u->gameObject().isDestroying();
}
}  // namespace

// ---- Set-up ----

District* Mbv_Ui_MiniMap::CurrentDistrict() const {
    // Null without the area service as well as without a district, so callers test the result.
    return AppCore::thePC_ScnArea ? AppCore::thePC_ScnArea->theDistrict.get() : nullptr;
}

eng::GameObject* Mbv_Ui_MiniMap::NewPanel(eng::GameObject* goParent, const std::string& prmName,
                                          const glm::vec2& prmPos, const glm::vec2& prmSize,
                                          const glm::vec4& prmColor, const glm::vec2& prmAnchor) {
    eng::GameObject* go = AppCore::thePC_Ui->Gen_Panel(goParent, prmName, prmPos, prmSize, prmColor,
                                                       prmAnchor, prmAnchor, prmAnchor);
    go->getComponent<eng::Image>()->raycastTarget = false;
    return go;
}

eng::GameObject* Mbv_Ui_MiniMap::NewLayer(eng::GameObject* goParent, const std::string& prmName,
                                          const glm::vec4& prmColor) {
    // Layers are squares of the same size centred in their parent, so one content position means
    // the same spot in each of them. ccvMapSize must be set before the first layer is made.
    return NewPanel(goParent, prmName, {0, 0}, glm::vec2(static_cast<float>(ccvMapSize)), prmColor);
}

eng::Image* Mbv_Ui_MiniMap::NewPicture(eng::GameObject* goLayer, const std::string& prmName,
                                       const glm::vec3& prmWorldPos, const glm::vec2& prmSize,
                                       const glm::vec4& prmColor, const std::string& prmPath) {
    const glm::vec3 p = getPos_By_Ratio(prmWorldPos);
    eng::Image* img = AppCore::thePC_Ui->Gen_Image(goLayer, prmName, {p.x, p.y}, prmSize, prmColor,
                                                   kCentre, kCentre, kCentre, prmPath);
    img->raycastTarget = false;
    return img;
}

void Mbv_Ui_MiniMap::InitComp(int prmMiniMapType, float prmWidth, float prmHeight) {
    // The fields come first: NewLayer reads ccvMapSize, and the pictures are placed with ccvRatio.
    ccvMiniMapType = prmMiniMapType;
    ccvWidth = prmWidth;
    ccvHeight = prmHeight;
    ccvRatio = M::ccvRatio;
    ccvMapSize = M::ccvMapSize;

    PrsCore_Ui* ui = AppCore::thePC_Ui;
    goBack = NewPanel(&gameObject(), "goBack", {0, 0}, {prmWidth, prmHeight}, M::colBack);
    eng::GameObject* all = NewLayer(&gameObject(), "genoAll", M::colContent);
    genoAll = all;
    // These pointers stand in the same order as the names in M::arrLayers: the i-th name goes into
    // the i-th field. Changing one order without the other would put content into the wrong layer,
    // and a name more than the eight fields would run past this array.
    eng::Weak<eng::GameObject>* layers[] = {&genoEnvs,    &genoBorders,     &genoPortals,
                                            &genoRegions, &genoMisionLines, &genoDesc,
                                            &genoRoute,   &genoUnits};
    for (size_t i = 0; i < M::arrLayers.size(); ++i)
        *layers[i] = NewLayer(all, std::string(M::arrLayers[i]), M::colLayer);
    // Hung on the map itself and not on genoAll, so the frame stands still while the content
    // moves.
    goCorners = NewLayer(&gameObject(), "goCorners", M::colContent);

    if (isBig()) {
        // The listeners hold a weak reference and do nothing once the map is gone.
        eng::Weak<Mbv_Ui_MiniMap> self(this);
        eng::Button* close =
            ui->Gen_Button(&gameObject(), "btnClose", M::vecClosePos, M::vecCloseSize, M::colWhite,
                           kTopLeft, kTopLeft, kTopLeft,
                           Lib_ImagePaths::Get_ImagePath_By_Bicon("Close", "white", "close", "01"));
        close->addListener([self] {
            if (self) self->Click_Close();
        });
        btnClose = close;
        eng::Button* toggle =
            ui->Gen_Button(&gameObject(), "btnToggleDesc", M::vecToggleDescPos,
                           M::vecToggleDescSize, M::colWhite, kTopLeft, kTopLeft, kTopLeft,
                           Lib_ImagePaths::Get_ImagePath_By_Bicon("Info", "white", "info", "01"));
        toggle->addListener([self] {
            if (self) self->Click_ToggleDesc();
        });
        btnToggleDesc = toggle;
        Gen_ZoomButton("btnZoomIn", M::vecZoomInPos, "+", btnZoomIn, &Mbv_Ui_MiniMap::Click_ZoomIn);
        Gen_ZoomButton("btnZoomOut", M::vecZoomOutPos, "-", btnZoomOut,
                       &Mbv_Ui_MiniMap::Click_ZoomOut);
        // A receiver already on the object is reused, and the three drag handlers are added to it.
        eng::PointerEventReceiver* rx = gameObject().getComponent<eng::PointerEventReceiver>();
        if (!rx) rx = gameObject().addComponent<eng::PointerEventReceiver>();
        rx->add(eng::PointerEventKind::BeginDrag, [self](const eng::PointerEventData& d) {
            if (self) self->OnBeginDragDelegate(d);
        });
        rx->add(eng::PointerEventKind::Drag, [self](const eng::PointerEventData& d) {
            if (self) self->OnDragDelegate(d);
        });
        rx->add(eng::PointerEventKind::EndDrag, [self](const eng::PointerEventData& d) {
            if (self) self->OnEndDragDelegate(d);
        });
    } else {
        // getPos_By_Center subtracts this, which shifts the small map's content by half the map's
        // size: at 200 by 160 the offset is (100, 80). The big map keeps a zero offset.
        vecOffset = glm::vec3(prmWidth / 2.0f, prmHeight / 2.0f, 0.0f);
    }

    // Opens the gate for Add_Unit, which returns at once while this is false.
    isInited = true;
    // The static parts go into the layers made above. Roads, walls and portal labels are not laid
    // here; they have their own Merge methods.
    MergeBorders();
    MergeRegions();
    MergeMissionLines();
    MergeCorners();
    // The big map shows the revive points; the small one only to the developer.
    if (isBig() || AppCore::isDeveloperMode) MergeRevivePoints();
}

void Mbv_Ui_MiniMap::ConfigComp() {
    Check_All_MissionLines();
}

// ---- Display ----

void Mbv_Ui_MiniMap::SetCornersActive(bool prmIsActive) {
    // Lines switched on also become the last siblings, so they are drawn over panels added since.
    // Lines that were not built are passed over.
    for (eng::Weak<eng::GameObject>* w :
         {&goCorner_West, &goCorner_North, &goCorner_East, &goCorner_South}) {
        eng::GameObject* go = w->get();
        if (!go) continue;
        go->setActive(prmIsActive);
        if (prmIsActive) go->setAsLastSibling();
    }
}

void Mbv_Ui_MiniMap::FitToCanvas() {
    const eng::Canvas* canvas = eng::Canvas::of(gameObject());
    const eng::RectTransform* area =
        canvas ? eng::RectTransform::of(canvas->gameObject()) : nullptr;
    // Without a canvas, or while it has no size yet, the map keeps the size it has.
    if (!area || area->size().x <= 0.0f || area->size().y <= 0.0f) return;
    // The larger value is taken on each axis, so the map does not shrink below its set-up size:
    // 1280 x 720 on a canvas of 1600 x 700 gives 1600 x 720.
    const glm::vec2 size = glm::max(area->size(), glm::vec2(ccvWidth, ccvHeight));
    // The back is a separate panel with its own size, so it has to be resized along with the map.
    for (eng::GameObject* go : {&gameObject(), goBack.get()})
        if (eng::RectTransform* rt = go ? eng::RectTransform::of(*go) : nullptr)
            if (rt->sizeDelta() != size) rt->setSizeDelta(size);
}

void Mbv_Ui_MiniMap::ShowComp() {
    // The map button also calls this when it closes the map: the edge lines follow the map.
    SetCornersActive(gameObject().activeSelf());
    if (isBig() && gameObject().activeSelf()) {
        // The size is fitted before the zoom and the refresh, so that they work with the size the
        // map opens at.
        FitToCanvas();
        // Each opening starts on the car at the usual scale.
        isFollowingPlayer = true;
        mmDrag.isDraging = false;
        Set_Zoom(1.0f);
        Refresh_MiniMap();
    }
    PrefItemInt* count =
        AppCore::thePC_PlayerPrefs
            ? AppCore::thePC_PlayerPrefs->Get_PreItemInt(PlayerPrefKey::STATVCntOpenMiniMap)
            : nullptr;
    // Without stored preferences there is neither a count nor an event.
    if (!count) return;
    count->curValue += 1;
    // The count is raised before this test: going from 8 to 9 still sends the event, going from 9
    // to 10 does not.
    if (count->curValue <= kReportedOpenings && AppCore::thePC_Analytic) {
        const District* d = CurrentDistrict();
        AppCore::thePC_Analytic->SendEvent(
            "MiniMapOpened", {{"DistrictId", std::to_string(d ? d->ccvDistrictId : 0)}});
    }
}

void Mbv_Ui_MiniMap::Click_Close() {
    eng::GameObject& go = gameObject();
    // This flips the state, so on a closed map it opens it. The small map is then set to the
    // opposite of the new state.
    go.setActive(!go.activeSelf());
    go.setAsLastSibling();
    const bool isBigShown = go.activeSelf();
    if (Mbv_Ui_MiniMap* small = MiniMaps::Small()) small->gameObject().setActive(!isBigShown);
    // The edge lines go off whichever way the map was flipped; ShowComp switches them on again.
    if (isBig()) SetCornersActive(false);
    // A drag cut short here must not stay marked as running, because that would keep the view from
    // following the car.
    mmDrag.isDraging = false;
}

void Mbv_Ui_MiniMap::Click_ToggleDesc() {
    // Each layer is flipped from its own state, on both maps, so the two maps stay in step as long
    // as nothing else switches one of these layers.
    auto toggle = [](Mbv_Ui_MiniMap* map) {
        if (!map) return;
        for (eng::GameObject* go : {map->genoDesc.get(), map->genoMisionLines.get()})
            if (go) go->setActive(!go->activeSelf());
    };
    Mbv_Ui_MiniMap* big = MiniMaps::Big();
    Mbv_Ui_MiniMap* small = MiniMaps::Small();
    if (!big && !small) big = this;  // a map outside the area interface
    toggle(big);
    toggle(small);
}

// ---- Dragging ----

float Mbv_Ui_MiniMap::CanvasScale() const {
    return Mbv_Ui_ScreenDimmer::ScreenScale(gameObject());
}

glm::vec3 Mbv_Ui_MiniMap::ClampToDistrict(const glm::vec3& prmContentPos) const {
    const District* d = CurrentDistrict();
    if (!d) return prmContentPos;
    // The point of the content under the map's middle stays inside the district.
    const glm::vec3 a = getPos_By_Ratio({d->vecBorderA.x, 0.0f, d->vecBorderA.y});
    const glm::vec3 b = getPos_By_Ratio({d->vecBorderB.x, 0.0f, d->vecBorderB.y});
    // The reverse of getPos_By_Center: at zoom 2 with no offset, a group at (-80, 40) has the
    // content point (40, -20) under the map's middle.
    glm::vec3 mid = (-prmContentPos - vecOffset) / ccvZoom;
    // Zoomed out, a district narrower than the view stands in the middle of it; elsewhere the
    // point under the map's middle stays inside the district.
    const glm::vec2 halfView = ViewSize() / (2.0f * ccvZoom);
    for (int axis = 0; axis < 2; ++axis) {
        // The two border corners may come in either order, and std::clamp needs the lower bound
        // first.
        const float lo = std::min(a[axis], b[axis]), hi = std::max(a[axis], b[axis]);
        // A view 1280 wide at zoom 0.5 shows 2560 content units, so a district 2000 wide is
        // centred on that axis, while one 3000 wide is clamped. From zoom 1 upwards the point is
        // clamped whatever the width.
        if (ccvZoom < 1.0f && hi - lo <= 2.0f * halfView[axis])
            mid[axis] = (lo + hi) / 2.0f;
        else
            mid[axis] = std::clamp(mid[axis], lo, hi);
    }
    return getPos_By_Center(mid);
}

void Mbv_Ui_MiniMap::OnBeginDragDelegate(const eng::PointerEventData& data) {
    eng::GameObject* all = genoAll.get();
    // With two fingers down no drag begins; that gesture belongs to the pinch zoom.
    if (!all || eng::input().touchCount() >= 2) return;
    mmDrag.isDraging = true;
    // The view stays where the player takes it until the map is opened again.
    isFollowingPlayer = false;
    // From where the finger went down: the map does not lag behind by the drag threshold.
    mmDrag.startMouseX = data.pressPosition.x;
    mmDrag.startMouseY = data.pressPosition.y;
    // The group's position at the start, from which OnDragDelegate works out every later position.
    mmDrag.vecPosVis = all->transform().localPosition();
}

void Mbv_Ui_MiniMap::OnDragDelegate(const eng::PointerEventData& data) {
    eng::GameObject* all = genoAll.get();
    // Moves are ignored when the drag was not accepted at its start or was ended by closing the
    // map.
    if (!all || !mmDrag.isDraging) return;
    // Pointer pixels in interface units, so that the map follows the finger at any screen size.
    const float scale = std::max(CanvasScale(), 1e-6f);
    // At 1.5 pixels per interface unit, a finger that moved 30 pixels moves the map by 20 units.
    const glm::vec3 moved((data.position.x - mmDrag.startMouseX) / scale,
                          (data.position.y - mmDrag.startMouseY) / scale, 0.0f);
    // The whole way since the press is added to the start position, so rounding does not build up.
    // After pulling past the border, the map stays put until the finger has come back as far.
    glm::vec3 p = ClampToDistrict(mmDrag.vecPosVis + moved);
    p.z = 0.0f;
    eng::RectTransform::of(*all)->setLocalPosition(p);
}

void Mbv_Ui_MiniMap::OnEndDragDelegate(const eng::PointerEventData& data) {
    (void)data;
    mmDrag.isDraging = false;
    // Which labels fit inside the map depends on where the content stands, so they are placed anew
    // after the move.
    Arrange_Labels();
}

// ---- Refresh ----

void Mbv_Ui_MiniMap::Refresh_MiniMap() {
    // The index advances just when an entry stays: after a removal the next entry has moved into
    // the same place.
    for (size_t i = 0; i < dictMiniMapItems.size();) {
        Mbv_Ui_MiniMapItem* item = dictMiniMapItems[i].second.get();
        if (!item) {
            dictMiniMapItems.erase(dictMiniMapItems.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (item->ccvMiniMapItemType != MiniMapItemType::UNIT) {
            ++i;
            continue;
        }
        MbvUnit* unit = item->scrUnit.get();
        if (isGone(unit)) {
            // This also takes the entry out of the list, through Unregister, so the index must not
            // advance. It works from the id kept in the item, as the unit may no longer exist.
            Destroy_MiniMapItem(item);
            continue;
        }
        Refresh_MiniMapItem(*item, *unit);
        ++i;
    }
    if (isBig()) Refresh_Route();
    // Only marked here, so several changes in one frame cost a single arrangement.
    isLabelsDirty = true;
}

void Mbv_Ui_MiniMap::lateUpdate() {
    // After everything this frame added, moved or wrote.
    if (isLabelsDirty) Arrange_Labels();
}

void Mbv_Ui_MiniMap::Refresh_MiniMapItem(Mbv_Ui_MiniMapItem& scrItem, MbvUnit& scrUnit) {
    eng::GameObject& icon = scrItem.gameObject();
    const glm::vec3 p = getPos_By_Ratio(scrUnit.transform().position());
    eng::RectTransform::of(icon)->setLocalPosition(p);
    if (scrUnit.ccvUnitKind != UnitKind::PORTAL) {
        // The heading changes sign on the map: a GetRotY of 90 gives a z rotation of -90. Portals
        // are not turned.
        scrItem.vecRot.z = -scrUnit.GetRotY();
        icon.transform().setLocalRotation(eng::quatFromEuler(scrItem.vecRot));
    }
    // Cancels the icon's turn so that the mark keeps its diamond shape: with the icon at -90 the
    // mark gets 135, and the two add up to 45.
    if (eng::GameObject* mark = scrItem.goGoalMark.get())
        mark->transform().setLocalRotation(eng::quatFromEuler({0, 0, 45.0f - scrItem.vecRot.z}));
    const User* user = AppCore::theUser;
    // The content follows the unit whose id matches the user's; a UnitId of 0 matches none. Below
    // zoom 1 the position is also clamped, so a district smaller than the view stays centred,
    // while from zoom 1 upwards the car is in the middle even at the border.
    if (isFollowingPlayer && !mmDrag.isDraging && user && user->UnitId != 0 &&
        scrUnit.ccvUnitId == user->UnitId)
        if (eng::GameObject* all = genoAll.get())
            eng::RectTransform::of(*all)->setLocalPosition(
                ccvZoom < 1.0f ? ClampToDistrict(getPos_By_Center(p)) : getPos_By_Center(p));
    // The patrol's indicator for this map size goes where the unit is. If several units share a
    // patrol, the one refreshed last decides the place.
    if (scrUnit.ccvPatrolId > 0)
        if (District* d = CurrentDistrict())
            for (const auto& patrol : d->lstDisPropPatrols) {
                if (!patrol || patrol->ccvPartolId != scrUnit.ccvPatrolId) continue;
                Mbv_Ui_MiniMapIndicator* ind = isBig()
                                                   ? patrol->scr_Ui_MiniMapIndicator_Big.get()
                                                   : patrol->scr_Ui_MiniMapIndicator_Small.get();
                if (ind) eng::RectTransform::of(ind->gameObject())->setLocalPosition(p);
                break;
            }
}

// ---- Units ----

void Mbv_Ui_MiniMap::Add_Unit(MbvUnit* scrUnit) {
    if (!scrUnit || !isInited || scrUnit->ccvUnitKind == UnitKind::PORTAL) return;
    std::string picture = Lib_ImagePaths::Get_ImagePath_By_MiniMap_Item(
        scrUnit->ccvUnitKindDetailId, scrUnit->ccvRaceId, scrUnit->getMiniMapPostFixText());
    // Without a picture for this kind of unit, the default one of its race is used.
    if (picture.empty())
        picture = Lib_ImagePaths::Get_ImagePath_By_MiniMap_Detault(scrUnit->ccvRaceId);
    const float size = M::Get_UnitIconSize(scrUnit->ccvUnitKindDetailId);

    // A unit that already has an icon is left as it is, so a changed picture needs Destroy_Unit
    // first, as Change_Unit does.
    if (Get_MiniMapItem(MiniMapItemType::UNIT, scrUnit->ccvUnitId)) return;
    eng::GameObject* layer = genoUnits.get();
    if (!layer) return;
    eng::Image* img =
        NewPicture(layer, "imgUnit_" + std::to_string(scrUnit->ccvUnitId),
                   scrUnit->transform().position(), {size, size}, M::colWhite, picture);
    auto* item = img->gameObject().addComponent<Mbv_Ui_MiniMapItem>();
    item->InitComp(MiniMapItemType::UNIT, scrUnit, nullptr, nullptr, nullptr);
    if (scrUnit->ccvUnitKind != UnitKind::PORTAL) {
        item->vecRot.z = -scrUnit->GetRotY();
        img->gameObject().transform().setLocalRotation(eng::quatFromEuler(item->vecRot));
    }
    // Marks the units that count for finishing the game and are not of the player's own race.
    if (scrUnit->isCountedForFinishGame && !Lib_Tools::is_Race_My(scrUnit->ccvRaceId))
        Add_GoalMark(*item, size);
    // Offsets the content's zoom so the icon keeps its size on screen: at zoom 2 it is scaled by
    // 0.5.
    img->gameObject().transform().setLocalScale({1.0f / ccvZoom, 1.0f / ccvZoom, 1.0f});
    isLabelsDirty = true;
    Register(getMiniMapItemId(MiniMapItemType::UNIT, scrUnit->ccvUnitId), item);
}

void Mbv_Ui_MiniMap::Destroy_Unit(MbvUnit* scrUnit) {
    if (!scrUnit) return;
    if (Mbv_Ui_MiniMapItem* item = Get_MiniMapItem(MiniMapItemType::UNIT, scrUnit->ccvUnitId))
        gameObject().scene().destroy(&item->gameObject());
    // Done even when the icon was already gone, so no dead entry is left. Freeing the key at once
    // is also what lets Change_Unit add the same unit straight afterwards.
    Unregister(getMiniMapItemId(MiniMapItemType::UNIT, scrUnit->ccvUnitId));
    isLabelsDirty = true;
}

void Mbv_Ui_MiniMap::Change_Unit(MbvUnit* scrUnit) {
    // The order matters: Add_Unit would return early while the old entry is still registered.
    Destroy_Unit(scrUnit);
    Add_Unit(scrUnit);
}

void Mbv_Ui_MiniMap::FocusToVehicle(eng::GameObject* goUnit) {
    const MbvUnit* unit = goUnit ? goUnit->getComponent<MbvUnit>() : nullptr;
    if (!unit) return;
    // Null when the unit has no icon yet, so the unit has to be added first. Centring does not
    // depend on this field; it goes by the user's UnitId.
    my_Ui_MiniMapItem = Get_MiniMapItem(MiniMapItemType::UNIT, unit->ccvUnitId);
}

void Mbv_Ui_MiniMap::Destroy_MiniMapItem(Mbv_Ui_MiniMapItem* scrItem) {
    if (!scrItem) return;
    // The key is built from the item's fields, so it is taken before the item is destroyed.
    const std::string key = getMiniMapItemId(scrItem->ccvMiniMapItemType, scrItem->ccvUnitId);
    gameObject().scene().destroy(&scrItem->gameObject());
    Unregister(key);
}

// ---- Registry and conversions ----

void Mbv_Ui_MiniMap::Register(const std::string& prmKey, Mbv_Ui_MiniMapItem* scrItem) {
    // Duplicates are not checked here: lookup and removal take the first entry with the key, so
    // callers must test for one beforehand.
    dictMiniMapItems.emplace_back(prmKey, scrItem);
}

void Mbv_Ui_MiniMap::Unregister(const std::string& prmKey) {
    auto it = std::find_if(dictMiniMapItems.begin(), dictMiniMapItems.end(),
                           [&](const auto& e) { return e.first == prmKey; });
    if (it != dictMiniMapItems.end()) dictMiniMapItems.erase(it);
}

Mbv_Ui_MiniMapItem* Mbv_Ui_MiniMap::Get_MiniMapItem(int prmMiniMapItemType, int prmId) {
    const std::string key = getMiniMapItemId(prmMiniMapItemType, prmId);
    // An entry whose item has been destroyed gives null, the same as no entry at all.
    for (const auto& [k, item] : dictMiniMapItems)
        if (k == key) return item.get();
    return nullptr;
}

size_t Mbv_Ui_MiniMap::Get_MiniMapItemCount() {
    // Entries whose item is gone are counted too, until Refresh_MiniMap drops them.
    return dictMiniMapItems.size();
}

std::string Mbv_Ui_MiniMap::getMiniMapItemId(int prmMiniMapItemType, int prmId) {
    // The type keeps equal ids of different kinds apart, and the separator keeps type 1 with id 12
    // ("1_12") apart from type 11 with id 2 ("11_2").
    return std::to_string(prmMiniMapItemType) + "_" + std::to_string(prmId);
}

glm::vec3 Mbv_Ui_MiniMap::getPos_By_Ratio(const glm::vec3& prmPos, bool isLog) const {
    (void)isLog;
    // The height is dropped and the world's z becomes the map's y: at a ratio of 4, (10, 3, -5)
    // becomes (40, -20, 0).
    return {prmPos.x * ccvRatio, prmPos.z * ccvRatio, 0.0f};
}

glm::vec3 Mbv_Ui_MiniMap::getPos_By_Center(const glm::vec3& prmPos, bool isLog) const {
    (void)isLog;
    // The group moves opposite to the point, by its distance at the current zoom: at zoom 2 with
    // no offset, the point (40, -20) needs the group at (-80, 40). ClampToDistrict undoes this
    // formula, so the two must change together.
    return {-prmPos.x * ccvZoom - vecOffset.x, -prmPos.y * ccvZoom - vecOffset.y, 0.0f};
}

}  // namespace ih
