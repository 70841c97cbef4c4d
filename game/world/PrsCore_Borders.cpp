/*
 * Marks the edge of the current district and closes it off. ResetComp makes the goBorders object,
 * then hangs a line along the border rectangle and four thin, tall cubes on it. Both steps read
 * the same two opposite corners, vecBorderA and vecBorderB, whose y component is the world's z.
 */
#include "game/world/PrsCore_Borders.h"

#include <cmath>
#include <vector>

#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "game/districts/District.h"
#include "game/rules/Lib_Tools.h"
#include "game/world/WorldLinesAndTexts.h"
#include "game/world/WorldMaterials.h"
#include "game/world/WorldScene.h"

namespace ih {

void PrsCore_Borders::ResetComp(int prmSceneType) {
    (void)prmSceneType;  // built for every scene type
    // Both calls below attach their work to goBorders, so it is made first.
    goBorders = WorldScene::NewObject("goBorders", WorldScene::GenoRealm());
    AddlineRenderer_To_Borders();
    AddBorders_By_District();
}

void PrsCore_Borders::AddlineRenderer_To_Borders() {
    const District* d = WorldScene::CurrentDistrict();
    if (!d || !goBorders) return;
    const glm::vec2 a = d->vecBorderA;
    const glm::vec2 b = d->vecBorderB;
    const float y = Lib_Tools::ccvY_BorderLine;
    // Five points for four corners: the last repeats the first so that the outline closes.
    const std::vector<glm::vec3> pos{
        {a.x, y, a.y}, {a.x, y, b.y}, {b.x, y, b.y}, {b.x, y, a.y}, {a.x, y, a.y}};
    const glm::vec4 red(1.0f, 0.0f, 0.0f, 0.4f);
    // ccvCubeWidth is also the thickness of the walls, so changing it alters line and walls alike.
    lrBorders = WorldLinesAndTexts::AddLine(goBorders.get(), pos, ccvCubeWidth, red, red,
                                            eng::shaders::kSprite);
}

void PrsCore_Borders::AddBorders_By_District() {
    const District* d = WorldScene::CurrentDistrict();
    if (!d) return;
    const glm::vec2 a = d->vecBorderA;
    const glm::vec2 b = d->vecBorderB;
    // The absolute value keeps the lengths positive whichever corner has the larger coordinates.
    const float depth = std::fabs(a.y - b.y);
    const float width = std::fabs(a.x - b.x);
    // The side walls stand at the rectangle's middle in z (z 0 for the game's districts, which
    // are all symmetric about it), so that they close any rectangle.
    const float midZ = (a.y + b.y) / 2.0f;
    // With corners (-50, -40) and (50, 40), West stands at x -50, z 0 with length 80, and North at
    // x 0, z 40 with length 100. A wall's length lies on its local z axis, hence the turn of 90
    // degrees for North and South.
    AddBorder("West", a.x, midZ, 0.0f, depth);
    AddBorder("East", b.x, midZ, 0.0f, depth);
    AddBorder("North", (a.x + b.x) / 2.0f, b.y, 90.0f, width);
    AddBorder("South", (a.x + b.x) / 2.0f, a.y, 90.0f, width);
}

eng::GameObject* PrsCore_Borders::AddBorder(const char* prmNameCode, float prmPosX, float prmPosZ,
                                            float prmRotY, float prmBorderWidth) {
    (void)prmNameCode;
    eng::GameObject* go = WorldMaterials::MakeCube(goBorders.get());
    WorldMaterials::RemoveRenderer(go);
    // Raised by half its height, the 15 unit wall reaches from y 0 to y 15.
    go->transform().setPosition(glm::vec3(prmPosX, ccvCubeHeight / 2.0f, prmPosZ));
    WorldScene::SetWorldEuler(go, glm::vec3(0.0f, prmRotY, 0.0f));
    go->transform().setLocalScale(glm::vec3(ccvCubeWidth, ccvCubeHeight, prmBorderWidth));
    return go;
}

}  // namespace ih
