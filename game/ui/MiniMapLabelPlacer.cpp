/*
 * Tests a label's candidate rectangles against the view, the icons and the labels accepted so far.
 * An accepted rectangle joins lstPlaced and blocks later calls, so the result depends on the order
 * of the Place calls.
 */
#include "game/ui/MiniMapLabelPlacer.h"

namespace ih {

bool MiniMapRect::Overlaps(const MiniMapRect& prmOther) const {
    // Strict comparisons: rectangles that only share an edge do not overlap, such as 0 to 10
    // beside 10 to 20.
    return min.x < prmOther.max.x && prmOther.min.x < max.x && min.y < prmOther.max.y &&
           prmOther.min.y < max.y;
}

bool MiniMapRect::Inside(const MiniMapRect& prmOuter) const {
    return min.x >= prmOuter.min.x && min.y >= prmOuter.min.y && max.x <= prmOuter.max.x &&
           max.y <= prmOuter.max.y;
}

int MiniMapLabelPlacer::Place(const std::vector<MiniMapRect>& prmCandidates) {
    for (size_t i = 0; i < prmCandidates.size(); ++i) {
        const MiniMapRect& r = prmCandidates[i];
        if (!r.Inside(theView)) continue;
        bool isFree = true;
        for (const MiniMapRect& icon : lstIcons) isFree = isFree && !r.Overlaps(icon);
        for (const MiniMapRect& label : lstPlaced) isFree = isFree && !r.Overlaps(label);
        if (!isFree) continue;
        lstPlaced.push_back(r);
        return static_cast<int>(i);
    }
    return -1;
}

std::vector<glm::vec2> MiniMapLabelPlacer::Offsets(glm::vec2 prmSize, float prmGap) {
    // For a 130 by 60 label and a gap of 2 the steps are 132 and 62.
    const float dx = prmSize.x + prmGap, dy = prmSize.y + prmGap;
    return {{0, 0},    {0, dy},    {0, -dy},    {dx, 0},      {-dx, 0},    {dx, dy},    {-dx, dy},
            {dx, -dy}, {-dx, -dy}, {0, 2 * dy}, {0, -2 * dy}, {2 * dx, 0}, {-2 * dx, 0}};
}

}  // namespace ih
