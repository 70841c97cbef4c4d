/*
 * Creates the road pieces of the current district and then asks the minimap to merge them. Each
 * piece is a root with position and heading, a goBody that carries height offset and stretch, and
 * a flat mesh below that. Gen_Road enters the finished piece in dictRoads under its id and returns
 * it.
 */
#include "game/world/PrsCore_Roads.h"

#include <string>

#include "engine/render/material.h"
#include "engine/scene/euler.h"
#include "game/districts/District.h"
#include "game/rules/Lib_MeshPaths.h"
#include "game/rules/Lib_Tools.h"
#include "game/world/MbvRoad.h"
#include "game/world/WorldMaterials.h"
#include "game/world/WorldRequests.h"
#include "game/world/WorldScene.h"
#include "game/world/WorldTemplates.h"

namespace ih {

void PrsCore_Roads::ResetComp(int prmSceneType) {
    (void)prmSceneType;
    ccvLast_RoadId = 0;
    dictRoads.clear();
    goRoads = WorldScene::NewObject("goRoads", WorldScene::GenoRealm());
    Gen_By_DisPropRoads();
    // The merge request comes after the generation so that the new roads already exist when it is
    // made.
    WorldRequests::MiniMaps_MergeRoads();
}

void PrsCore_Roads::Gen_By_DisPropRoads() {
    const District* d = WorldScene::CurrentDistrict();
    if (!d) return;
    for (const auto& r : d->lstDisPropRoads)
        if (r) Gen_Road(r->ccvRoadTypeId, r->vecPos, r->ccvRotY, r->ccvScaleValue, r->vecPad);
}

MbvRoad* PrsCore_Roads::Gen_Road(int prmRoadTypeId, const glm::vec3& prmPos, float prmRotY,
                                 float prmScaleValue, const glm::vec2& prmPad) {
    const int id = ++ccvLast_RoadId;
    eng::GameObject* go = WorldScene::NewObject(
        "goRoad_" + std::to_string(id), WorldScene::IsAreaScene() ? goRoads.get() : nullptr);
    auto* road = go->addComponent<MbvRoad>();
    road->InitComp(id, prmRoadTypeId, prmRotY, prmScaleValue, prmPad);

    eng::GameObject* body = WorldScene::NewObject("goBody", go);
    // The height offset sits on the body, so the root keeps the record's position unchanged.
    body->transform().setLocalPosition(glm::vec3(0.0f, Lib_Tools::ccvY_Road, 0.0f));
    road->goBody = body;

    eng::GameObject* poly = WorldTemplates::InstantiateTemplate(
        Lib_MeshPaths::Get_MeshPath_By_RoadType(prmRoadTypeId), glm::vec3(0.0f),
        eng::quatFromEuler(glm::vec3(-90.0f, 0.0f, 0.0f)), nullptr);
    if (poly) {
        poly->setParent(body, true);
        poly->transform().setLocalPosition(glm::vec3(0.0f));
        // The texture repeats once per length unit of the stretch.
        WorldMaterials::SetMaterial(poly, "", eng::shaders::kUnlit, glm::vec2(1.0f, prmScaleValue),
                                    "");
        WorldMaterials::SetRenderQueue(poly, Lib_Tools::ccvRQ_Road);
    }
    // This is null when no template was found; the road is still placed and registered.
    road->goPoly = poly;

    // The stretch is on the body's z, so the mesh's own turn of -90 about x needs no account here.
    // A value of 12 makes the piece 12 times as long, matching the 12 texture repeats set above.
    body->transform().setLocalScale(glm::vec3(1.0f, 1.0f, prmScaleValue));
    go->transform().setPosition(prmPos);
    WorldScene::SetWorldEuler(go, glm::vec3(0.0f, prmRotY, 0.0f));
    dictRoads[id] = road;
    return road;
}

}  // namespace ih
