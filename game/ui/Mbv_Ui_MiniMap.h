#pragma once
// A map of the current district seen from above: the small one always in the top right corner,
// the big one filling the screen when the player opens it. Both are this component, built by
// the interface root with their type and size. Each draws, bottom to top: roads and walls, the
// outside of the district, portal labels, region labels, mission line ranges, event indicators
// with their descriptions, and unit icons. Everything is laid once from the district's records
// and the services' objects; only unit icons move, once a game second, and the content group
// is shifted so that the player's vehicle lies in the middle. The big map can be dragged and
// can show or hide the mission descriptions.
//
// A world position (x, y, z) is drawn at (x × 4, z × 4) in the content group. The set-up and
// display are here; the static layers in Mbv_Ui_MiniMapLayers.cpp; indicators and mission
// lines in Mbv_Ui_MiniMapIndicators.cpp.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"
#include "engine/ui/pointer_events.h"
#include "game/rules/GameEnums.h"
#include "game/ui/MiniMapDrag.h"

namespace eng {
class Button;
class Graphic;
class Image;
class Text;
}  // namespace eng

namespace ih {

class MbvUnit;
class MbvRoad;
class MbvWall;
class Mbv_Ui_MiniMapItem;
class Mbv_Ui_MiniMapIndicator;
class Mbv_Ui_MiniMapPortalInfo;
class District;
struct DisPropMissionLine;
struct DisPropMapIndicator;
struct DisPropMatchEnergy;
struct DisPropPatrol;
struct DisPropPortal;
class Price;

class Mbv_Ui_MiniMap : public eng::Component {
  public:
    // A label left out for want of room, and the parts of it switched off.
    struct HiddenLabel {
        eng::Weak<eng::GameObject> goLabel;
        std::vector<eng::Weak<eng::Graphic>> lstGraphics;  // the parts switched off
    };
    // Where a label's layer put it; a placed label moves aside from there.
    struct LabelHome {
        eng::Weak<eng::GameObject> goLabel;
        glm::vec3 vecHome;  // where its layer put it
    };

    // ---- Set-up and display ----
    // Builds the map and lays borders, regions, mission lines and frame lines.
    void InitComp(int prmMiniMapType, float prmWidth, float prmHeight);
    // Hides the defend-unit lines whose unit is already gone (after every service's reset).
    void ConfigComp();
    // The big map's opening (also run when the map button closes it): the screen-edge lines,
    // the openings count and, for the first nine, the analytics event.
    void ShowComp();
    // The big map's close button (also Escape and the gamepad's B while it is open).
    void Click_Close();
    void Click_ToggleDesc();
    // The big map's zoom buttons: a step closer, a step further (at most to the whole district).
    void Click_ZoomIn();
    void Click_ZoomOut();
    // Zoom of the content (1: 4 interface units per world unit), kept between the view of the
    // whole district and the closest; the point in the middle stays there.
    void Set_Zoom(float prmZoom);
    float Get_FitZoom() const;
    // The big map while it is open: the mouse wheel and a two-finger pinch zoom.
    void update() override;
    // The labels placed again when something changed this frame.
    void lateUpdate() override;
    // Every label placed where it reads whole, apart from the others and the unit icons, inside
    // the map; a label with no such place is left out until there is one (after every refresh,
    // zoom and drag).
    void Arrange_Labels();
    void OnBeginDragDelegate(const eng::PointerEventData& data);
    void OnDragDelegate(const eng::PointerEventData& data);
    void OnEndDragDelegate(const eng::PointerEventData& data);
    // Once a game second and at the end of a drag: unit icons to their units, the player's in
    // the middle (on the big map only until the player drags it), patrol indicators with their
    // vehicles; icons of units that are gone dropped; the route and the labels.
    void Refresh_MiniMap();
    // The camera rig's icon position, every frame; kept, nothing is drawn for it.
    void Refresh_CameraIcon(const glm::vec3& prmPos) { vecCam = prmPos; }
    void Set_Center(const glm::vec3& prmPos) { vecCenter = prmPos; }
    void DestroyCurrentSceneObjects() {}

    // ---- Content ----
    void MergeRoads();
    void MergeWalls();
    void MergePortalInfos();
    void Set_PortalInfo(const DisPropPortal& prmPortal);
    void Add_Unit(MbvUnit* scrUnit);
    void Destroy_Unit(MbvUnit* scrUnit);
    // Draws the unit again (an energy building whose state changed takes its new picture).
    void Change_Unit(MbvUnit* scrUnit);
    void FocusToVehicle(eng::GameObject* goUnit);
    // None when the patrol has no vehicle.
    Mbv_Ui_MiniMapIndicator* Add_Indicator_Patrol(DisPropPatrol& prmDisPropPatrol);
    // None without the capsule building. A match without an indicator record gets one from the
    // district's counter the first time, and keeps it.
    Mbv_Ui_MiniMapIndicator* Add_Indicator_MathchEnergy(DisPropMatchEnergy& prmMathEnergy,
                                                        const MbvUnit* prmBuilding);
    void Destroy_Indicator_By_Name(const std::string& prmName);
    void HideMisisonLine(Mbv_Ui_MiniMapItem* scr_Ui_MiniMapItem);

    // ---- Conversions and lookups ----
    glm::vec3 getPos_By_Ratio(const glm::vec3& prmPos, bool isLog = false) const;
    glm::vec3 getPos_By_Center(const glm::vec3& prmPos, bool isLog = false) const;
    static std::string getMiniMapItemId(int prmMiniMapItemType, int prmId);
    Mbv_Ui_MiniMapItem* Get_MiniMapItem(int prmMiniMapItemType, int prmId);
    size_t Get_MiniMapItemCount();
    void Destroy_MiniMapItem(Mbv_Ui_MiniMapItem* scrItem);
    bool isBig() const { return ccvMiniMapType == MiniMapType::BIG; }

    // Registered items in registration order (key = item type + "_" + id).
    std::vector<std::pair<std::string, eng::Weak<Mbv_Ui_MiniMapItem>>> dictMiniMapItems;
    std::map<int, eng::Weak<Mbv_Ui_MiniMapPortalInfo>> dictMiniMapPortalInfos;
    eng::Weak<eng::GameObject> goBack;
    eng::Weak<eng::GameObject> genoAll;
    eng::Weak<eng::GameObject> genoBorders, genoRegions, genoPortals, genoMisionLines, genoDesc,
        genoEnvs, genoRoute, genoUnits;
    eng::Weak<eng::GameObject> goCorners;
    // The small map's frame lines, or the big map's screen-edge lines.
    eng::Weak<eng::GameObject> goCorner_West, goCorner_North, goCorner_East, goCorner_South;
    eng::Weak<eng::Button> btnClose, btnToggleDesc, btnZoomIn, btnZoomOut;
    eng::Weak<Mbv_Ui_MiniMapItem> my_Ui_MiniMapItem;
    int ccvMiniMapType = MiniMapType::NONE;
    float ccvWidth = 0.0f;
    float ccvHeight = 0.0f;
    float ccvRatio = 4.0f;
    glm::vec3 vecOffset{0.0f};
    glm::vec3 vecCenter{0.0f};
    glm::vec3 vecCam{0.0f};
    int ccvMapSize = 100;
    bool isInited = false;
    MiniMapDrag mmDrag;
    float ccvZoom = 1.0f;
    // The view keeps the player's car in the middle (the big map: until it is dragged).
    bool isFollowingPlayer = true;
    float ccvPinchStart = 0.0f, ccvPinchZoom = 1.0f;
    // Labels to place again at the end of the frame.
    bool isLabelsDirty = true;

    std::vector<HiddenLabel> lstHiddenLabels;
    std::vector<LabelHome> lstLabelHomes;

  private:
    District* CurrentDistrict() const;
    // The map's size on the canvas.
    glm::vec2 ViewSize() const;
    // The content point (4 units a world unit) under the map's middle, and moving it there.
    glm::vec2 Get_ContentMid() const;
    void Set_ContentMid(const glm::vec2& prmMid);
    void ApplyCounterScale();
    void SetLabelShown(eng::GameObject& prmLabel, bool prmIsShown);
    void FitDescBox(eng::GameObject& prmBox, const eng::Text& prmHeader);
    // The dotted line from the car to the nearest commander (big map).
    void Refresh_Route();
    void Gen_ZoomButton(const std::string& prmName, const glm::vec2& prmPos,
                        const std::string& prmLabel, eng::Weak<eng::Button>& prmField,
                        void (Mbv_Ui_MiniMap::*prmClick)());
    // The red diamond under a commander's icon.
    void Add_GoalMark(Mbv_Ui_MiniMapItem& prmItem, float prmIconSize);
    // A panel that catches no pointer (the big map itself takes the drags), anchored and
    // pivoted at one point of its parent (the middle unless told).
    static eng::GameObject* NewPanel(eng::GameObject* goParent, const std::string& prmName,
                                     const glm::vec2& prmPos, const glm::vec2& prmSize,
                                     const glm::vec4& prmColor,
                                     const glm::vec2& prmAnchor = glm::vec2(0.5f));
    eng::GameObject* NewLayer(eng::GameObject* goParent, const std::string& prmName,
                              const glm::vec4& prmColor);
    // A picture in a layer at a world position, catching no pointer.
    eng::Image* NewPicture(eng::GameObject* goLayer, const std::string& prmName,
                           const glm::vec3& prmWorldPos, const glm::vec2& prmSize,
                           const glm::vec4& prmColor, const std::string& prmPath);
    // Frame lines.
    void MergeCorners();
    void MergeBorders();
    void MergeRegions();
    void MergeMissionLines();
    void MergeRevivePoints();
    void Add_Road(MbvRoad* scrRoad);
    void Add_Wall(MbvWall* scrWall);
    void Add_PortalInfo(const std::shared_ptr<DisPropPortal>& prmPortal);
    void Add_MissionLine(const std::shared_ptr<DisPropMissionLine>& prmML);
    void Check_All_MissionLines();
    Mbv_Ui_MiniMapIndicator* Add_Indicator(const std::string& prmNameCode, const glm::vec3& prmPos,
                                           float prmRotInd, float prmLineWidth,
                                           const glm::vec2& prmPosDesc,
                                           const glm::vec2& prmSizeDesc,
                                           const DisPropMapIndicator* prmDisPropMapIndicator,
                                           const Price& prmPrice, const std::string& prmLabel,
                                           const std::string& prmLabelCode = {});
    void Refresh_MiniMapItem(Mbv_Ui_MiniMapItem& scrItem, MbvUnit& scrUnit);
    void Register(const std::string& prmKey, Mbv_Ui_MiniMapItem* scrItem);
    void Unregister(const std::string& prmKey);
    // The content group's position, kept inside the district while dragging.
    glm::vec3 ClampToDistrict(const glm::vec3& prmContentPos) const;
    // The canvas's screen pixels per interface unit.
    float CanvasScale() const;
    void SetCornersActive(bool prmIsActive);
    // The big map covers the whole canvas, however wide the screen is next to the reference
    // resolution (a phone's 20:9 screen leaves bands beside 1280 x 720).
    void FitToCanvas();
};

}  // namespace ih
