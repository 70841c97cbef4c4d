#pragma once
// The layout of the area interface: the panels the root creates, in creation (and drawing)
// order, and the three always-visible buttons. Positions in reference units.

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string_view>

namespace ih {

struct UiScnAreaLayout {
    struct PanelRow {
        std::string_view ccvName;
        glm::vec2 vecPos;
        glm::vec2 vecSize;  // (-1, -1): the canvas's reference resolution
        glm::vec2 vecAnchor;
        glm::vec2 vecPivot;
        glm::vec4 colPanel;
        bool isShownAtStart;
    };
    struct ButtonRow {
        std::string_view ccvName;
        glm::vec2 vecPos;
        glm::vec2 vecSize;
        glm::vec2 vecAnchor;
        glm::vec2 vecPivot;
        glm::vec4 colButton;
        // Picture: a minimap button (isMiniMapPicture) or a background, by file name.
        bool isMiniMapPicture;
        std::string_view ccvPicture;
        // Label and icon (empty: none). A label code is a sentence code unless isFixedLabel.
        std::string_view ccvLabel;
        bool isFixedLabel;
        std::string_view ccvIconDir, ccvIconName;
    };

    static constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
    static constexpr glm::vec2 kTopRight{1.0f, 1.0f};
    static constexpr glm::vec2 kBottomLeft{0.0f, 0.0f};
    static constexpr glm::vec2 kBottomRight{1.0f, 0.0f};
    static constexpr glm::vec2 kCentre{0.5f, 0.5f};

    static const std::array<PanelRow, 21> arrPanels;
    static const std::array<ButtonRow, 3> arrButtons;

    static constexpr glm::vec4 colBackGroundDef{0.2f, 0.2f, 0.2f, 0.7f};
    // The labels and icons of the market and menu buttons.
    static constexpr glm::vec2 vecLabelPos{40.0f, 0.0f}, vecLabelSize{75.0f, 40.0f};
    static constexpr float ccvLabelFontSize = 18.0f;
    static constexpr glm::vec2 vecIconPos{5.0f, -7.0f}, vecIconSize{30.0f, 30.0f};
    // The unit info panels.
    static constexpr float ccvUnitInfoMyX = 5.0f, ccvUnitInfoEnemyX = 170.0f;
    static constexpr glm::vec2 vecUnitInfoSize{80.0f, 110.0f};
    static constexpr float ccvUnitInfoY = -5.0f;
    static constexpr glm::vec2 vecSparkleSize{80.0f, 30.0f};
    // The small minimap's size (the big one takes the reference resolution).
    static constexpr glm::vec2 vecMiniMapSmall{230.0f, 230.0f};
};

}  // namespace ih
