#pragma once
// The look of the two minimaps: the ratio of interface units to world units, the colours of
// every layer, the sizes of unit icons, road and wall pictures, and the places of the big map's
// buttons, labels and indicators. Positions and sizes in interface units.

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string_view>

namespace ih {

// A colour written as "#RRGGBB".
constexpr glm::vec4 MiniMapHex(std::string_view prmHex) {
    auto nib = [](char c) { return c >= 'a' ? c - 'a' + 10 : c >= 'A' ? c - 'A' + 10 : c - '0'; };
    auto byte = [&](size_t i) {
        return static_cast<float>(nib(prmHex[i]) * 16 + nib(prmHex[i + 1])) / 255.0f;
    };
    return {byte(1), byte(3), byte(5), 1.0f};
}

struct MiniMapLayout {
    static constexpr float ccvRatio = 4.0f;
    static constexpr int ccvMapSize = 100;

    // The layers inside the content group, bottom to top (later siblings draw over earlier ones).
    static const std::array<std::string_view, 8> arrLayers;

    static constexpr glm::vec4 colBack = MiniMapHex("#333b67");
    static constexpr glm::vec4 colContent{1.0f, 0.0f, 0.0f, 0.0f};
    static constexpr glm::vec4 colLayer{1.0f, 1.0f, 1.0f, 0.0f};
    static constexpr glm::vec4 colClear{0.0f, 0.0f, 0.0f, 0.0f};
    static constexpr glm::vec4 colWhite{1.0f, 1.0f, 1.0f, 1.0f};

    // The outside of the district: a red strip just inside each edge, dark grey beyond.
    static constexpr float ccvBorderPanel = 4000.0f;
    static constexpr float ccvBorderStrip = 2.0f;
    static constexpr glm::vec4 colBorderStrip = MiniMapHex("#B70000");
    static constexpr glm::vec4 colBorderFull = MiniMapHex("#3D3C3C");

    // Frame lines: the small map's four edges, the big map's four screen edges.
    static constexpr glm::vec4 colCorner = MiniMapHex("#0000ff");
    static constexpr float ccvCornerSmall = 4.0f;
    static constexpr float ccvCornerBig = 2.0f;

    // The big map's two buttons, top left.
    static constexpr glm::vec2 vecClosePos{20.0f, -70.0f}, vecCloseSize{50.0f, 50.0f};
    static constexpr glm::vec2 vecToggleDescPos{20.0f, -155.0f}, vecToggleDescSize{60.0f, 60.0f};

    // Labels of regions and portals, the range circles of mission lines and revive points.
    static constexpr glm::vec2 vecLabelSize{130.0f, 60.0f};
    static constexpr glm::vec2 vecAnchorSize{10.0f, 10.0f};
    static constexpr float ccvRegionFontSize = 18.0f;
    static constexpr glm::vec4 colRegion = MiniMapHex("#629DC5");
    static constexpr float ccvPortalFontSize = 14.0f;
    static constexpr float ccvPortalLabelZ = 10.0f;  // world units north of the portal
    static constexpr glm::vec4 colPortalActive = MiniMapHex("#FFC200");
    static constexpr glm::vec4 colPortalInactive = MiniMapHex("#797979");
    static constexpr glm::vec2 vecPortalImagePos{0.0f, -25.0f}, vecPortalImageSize{30.0f, 30.0f};
    static constexpr glm::vec4 colPortalImageInactive{1.0f, 1.0f, 1.0f, 0.5f};
    static constexpr glm::vec4 colRange{1.0f, 1.0f, 1.0f, 0.2f};

    // Mission descriptions and indicators.
    static constexpr float ccvDescFontSize = 13.0f;
    static constexpr glm::vec4 colDescText{0.5f, 0.8f, 1.0f, 1.0f};
    static constexpr glm::vec2 vecDefendDescSize{145.0f, 60.0f};
    static constexpr glm::vec2 vecDefendHeaderSize{135.0f, 60.0f};
    static constexpr float ccvDefendDescZ = 20.0f;  // world units north of the line
    static constexpr glm::vec4 colDefendDesc = MiniMapHex("#031BCF");
    static constexpr glm::vec2 vecHeaderPos{0.0f, -5.0f};
    static constexpr glm::vec2 vecIndicatorSize{20.0f, 20.0f};
    static constexpr glm::vec2 vecIndArcSize{45.0f, 45.0f};
    static constexpr glm::vec4 colIndArc{1.0f, 1.0f, 1.0f, 0.5f};
    static constexpr float ccvIndLineHeight = 3.0f;
    static constexpr glm::vec4 colIndLine{0.0f, 0.8f, 1.0f, 0.5f};
    // The box of an indicator's words: deep enough, and covering enough, that the light blue
    // words stay readable over range circles, roads and walls beneath it.
    static constexpr glm::vec4 colIndDesc{0.0f, 0.25f, 0.4f, 0.9f};
    static constexpr glm::vec2 vecIndPriceSize{100.0f, 30.0f};
    static constexpr float ccvIndPriceScale = 0.7f;
    // Defaults of an indicator without a record of its own.
    static constexpr float ccvDefPosXArc = 7.0f, ccvDefPosXLine = 27.0f;
    static constexpr glm::vec2 vecDefPosPrice{-60.0f, -25.0f};
    static constexpr float ccvEventRotInd = 45.0f, ccvEventLineWidth = 20.0f;
    static constexpr glm::vec2 vecEventPosDesc{80.0f, 60.0f}, vecEventSizeDesc{135.0f, 60.0f};
    static constexpr float ccvHiveRotInd = 70.0f, ccvHiveLineWidth = 20.0f;
    static constexpr glm::vec2 vecHivePosDesc{25.0f, 75.0f}, vecHiveSizeDesc{135.0f, 60.0f};

    // A mission line item's info text (the countdown of a paused line).
    static constexpr glm::vec2 vecInfoSize{130.0f, 60.0f};

    // Labels read whole: a text claims its words and this much around them, keeps this far
    // inside the map's edge, and a label moved aside stands this far from its own place.
    static constexpr float ccvLabelPad = 4.0f;
    static constexpr float ccvLabelEdge = 2.0f;
    static constexpr float ccvLabelGap = 2.0f;

    // The big map's zoom: a step of the buttons or of one wheel notch, the closest view, and
    // the share of the screen the whole district takes when zoomed out to fit.
    static constexpr float ccvZoomStep = 1.6f;
    static constexpr float ccvMaxZoom = 2.0f;
    static constexpr float ccvFitMargin = 0.92f;
    static constexpr glm::vec2 vecZoomInPos{20.0f, -240.0f}, vecZoomOutPos{20.0f, -310.0f};
    static constexpr glm::vec2 vecZoomSize{60.0f, 60.0f};
    static constexpr float ccvZoomFontSize = 40.0f;
    static constexpr glm::vec4 colZoomButton{0.1f, 0.15f, 0.3f, 0.85f};

    // The enemy commanders (the units that decide the fight): a red diamond under their icon,
    // and on the big map a dotted route from the car to the nearest.
    static constexpr glm::vec4 colGoal = MiniMapHex("#FF3B2F");
    static constexpr float ccvGoalMarkScale = 1.6f;  // of the icon's size
    static constexpr float ccvGoalMarkRim = 3.0f;
    static constexpr int ccvRouteDots = 24;
    static constexpr glm::vec2 vecRouteDot{5.0f, 5.0f};

    // Revive points on the big map: a green ring in their range circle.
    static constexpr glm::vec4 colRevivePoint{0.25f, 0.9f, 0.4f, 1.0f};
    static constexpr glm::vec2 vecRevivePointIcon{18.0f, 18.0f};

    // Colours of road and wall pictures.
    static constexpr glm::vec4 colRoad{1.0f, 1.0f, 1.0f, 0.4f};

    // The square icon size of a unit model (its row of the unit model table).
    static float Get_UnitIconSize(int prmUnitKindDetail);

    struct RoadRow {
        int ccvRoadTypeId;
        int ccvScale;  // the road's scale truncated to an integer
        glm::vec2 vecSize;
    };
    static const std::array<RoadRow, 8> arrRoads;
    static constexpr glm::vec2 vecRoadDefault{30.0f, 30.0f};
    static glm::vec2 Get_RoadSize(int prmRoadTypeId, int prmScale);
    // A straight wall of width w and scale s: s x 25 x (w div 5) long, s x 5 thick, the widest
    // (80) 10 longer; any other wall a small square.
    static glm::vec2 Get_WallSize(int prmWallTypeId, int prmWidth, float prmScale);
};

}  // namespace ih
