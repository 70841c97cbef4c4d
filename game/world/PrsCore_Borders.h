#pragma once
// The district's edges: a thin red outline on the ground along the border rectangle and four
// invisible walls that close it.

#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"
#include "game/core/ServiceBase.h"

namespace eng {
class LineRenderer;
}  // namespace eng

namespace ih {

class PrsCore_Borders : public ServiceBase {
  public:
    PrsCore_Borders() : ServiceBase("PrsCore_Borders") {}

    void InitComp() override {}
    void ResetComp(int prmSceneType) override;

    void AddlineRenderer_To_Borders();
    void AddBorders_By_District();
    // prmNameCode names the side for the reader; the wall does not carry it.
    eng::GameObject* AddBorder(const char* prmNameCode, float prmPosX, float prmPosZ, float prmRotY,
                               float prmBorderWidth);

    eng::Weak<eng::GameObject> goBorders;
    eng::Weak<eng::LineRenderer> lrBorders;
    float ccvCubeWidth = 0.02f;
    float ccvCubeHeight = 15.0f;
};

}  // namespace ih
