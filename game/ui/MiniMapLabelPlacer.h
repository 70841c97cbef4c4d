#pragma once
// Where the labels of a minimap go so that every one shown reads whole: each label, in the
// order given (the most important first), takes the first of its candidate places that lies
// wholly inside the view and touches neither a unit icon nor a label placed before it; a label
// with no such place is not shown. Rectangles in the map's own units, y up.

#include <glm/vec2.hpp>
#include <vector>

namespace ih {

struct MiniMapRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    bool Overlaps(const MiniMapRect& prmOther) const;
    bool Inside(const MiniMapRect& prmOuter) const;
    MiniMapRect Moved(glm::vec2 prmBy) const { return {min + prmBy, max + prmBy}; }
};

class MiniMapLabelPlacer {
  public:
    MiniMapLabelPlacer(const MiniMapRect& prmView, std::vector<MiniMapRect> prmIcons)
        : theView(prmView), lstIcons(std::move(prmIcons)) {}

    // The index of the first free place among prmCandidates (the label's rectangle at each of
    // its places), which it then holds; -1 when none is free.
    int Place(const std::vector<MiniMapRect>& prmCandidates);

    // The label's own place, then the eight around it a gap apart (above, below, right, left,
    // then the corners), then a step further above, below, right and left.
    static std::vector<glm::vec2> Offsets(glm::vec2 prmSize, float prmGap);

  private:
    MiniMapRect theView;
    std::vector<MiniMapRect> lstIcons;
    std::vector<MiniMapRect> lstPlaced;
};

}  // namespace ih
