/*
 * Searches for a free spot around a wished position by sweeping a box down a column at one offset
 * after another. Get_EmptyPos moves the generator to the wished position, so that the probe and
 * the markers, its children, turn local offsets into world positions; Is_Empty_Pos judges each
 * offset, and the cbPoint marker keeps the one found. The offset and turn being tried live in the
 * members vecPos and vecRot, which a new search starts over.
 */
#include "game/core/MbvObjectGenerator.h"

#include <cstdio>
#include <memory>
#include <string>

#include "engine/physics/physics_world.h"
#include "engine/platform/random.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/core/AppCore.h"
#include "game/rules/Lib_Texture.h"

namespace ih {

namespace {

std::string fixed(float v, int decimals) {
    if (v == 0.0f) v = 0.0f;  // no "-0.0"
    // The largest float has 39 digits before the point: with a sign, the point, two decimals and
    // the terminator that is 44 bytes.
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(v));
    return buf;
}

std::string fixed(const glm::vec3& v, int decimals) {
    // Appended piece by piece: GCC 12 warns falsely about "literal" + std::string&&.
    std::string s = "(";
    s += fixed(v.x, decimals);
    s += ", ";
    s += fixed(v.y, decimals);
    s += ", ";
    s += fixed(v.z, decimals);
    s += ")";
    return s;
}

constexpr float kUnitHalfExtent = 1.5f;
constexpr float kUnitMaxDistance = 3.0f;
constexpr int kTriesPerRing = 5;
constexpr int kTestTries = 1000;
constexpr int kFadeTextureSize = 30;
constexpr glm::vec4 kHalfExtentColor{0.0f, 1.0f, 0.0f, 0.3f};
constexpr glm::vec4 kMaxDistanceColor{0.0f, 0.0f, 1.0f, 0.3f};

}  // namespace

eng::GameObject* MbvObjectGenerator::makeCube(const char* name, eng::GameObject* parent) {
    // A unit cube without a collider, so that the sweeps never meet the markers themselves.
    eng::GameObject* cube = gameObject().scene().createObject(name, parent);
    cube->addComponent<eng::MeshRenderer>(eng::Mesh::cube(),
                                          std::make_shared<eng::Material>("Default-Material"));
    // Hidden markers still do their work: the search reads its result from cbPoint's transform.
    cube->setActive(isShowPointers);
    return cube;
}

void MbvObjectGenerator::InitComp() {
    // The probe stands for the whole set, so later searches reuse the same objects.
    if (goPointer) return;
    eng::GameObject* self = &gameObject();
    goPointer = self->scene().createObject("goPointer", self);
    cbPointer = makeCube("cbPointer", goPointer.get());
    cbPoint = makeCube("cbPoint", self);
    cbPaint_HalfExtent = makeCube("cbPaint_HalfExtent", self);
    cbPaint_MaxDistance = makeCube("cbPaint_MaxDistance", self);
    // The probe box translucent green, the swept column translucent blue.
    if (Lib_Texture* textures = AppCore::theLib_Texture) {
        textures->Set_Texture_Fade_Cube(cbPaint_HalfExtent.get(), kFadeTextureSize,
                                        kFadeTextureSize, kHalfExtentColor);
        textures->Set_Texture_Fade_Cube(cbPaint_MaxDistance.get(), kFadeTextureSize,
                                        kFadeTextureSize, kMaxDistanceColor);
    }
}

bool MbvObjectGenerator::Is_Empty_Pos(const glm::vec3& prmPos, float prmHalfExtent,
                                      float prmMaxDistance) {
    const glm::quat rot = goPointer ? goPointer->transform().rotation() : transform().rotation();
    const bool hit =
        eng::physics().boxCast(prmPos, glm::vec3(prmHalfExtent), rot, glm::vec3(0, -1, 0),
                               prmMaxDistance + 2.0f * ccvPadY, rycHit);
    if (!hit) return true;
    // A hit on something without a game object counts as occupied, like a hit on an object not
    // tagged Ground.
    return rycHit.gameObject && rycHit.gameObject->compareTag("Ground");
}

ResultObjectGenerator MbvObjectGenerator::Get_EmptyPos(bool prmIsLog, const glm::vec3& prmPos,
                                                       float prmHalfExtent, float prmMaxDistance,
                                                       int prmMaxTry) {
    const float h = prmHalfExtent, d = prmMaxDistance;
    AppCore::cLog(prmIsLog, "---- ---- ---- ----");
    AppCore::cLog(prmIsLog, "Get_EmptyPos START prmPos: " + fixed(prmPos, 1) + " prmHalfExtent: " +
                                fixed(h, 1) + " prmMaxDistance: " + fixed(d, 1));
    ResultObjectGenerator result;
    isEmptyFounded = false;
    InitComp();
    // Objects placed since the last physics step count too. Only those are brought in, so
    // that placing the units of a long saved list one by one stays linear in their number.
    eng::physics().syncAdded();

    eng::Transform& gen = transform();
    gen.setPosition(prmPos);
    // Lifts the box so that its underside starts just above the column. With h 1.5, d 3 and pad
    // 0.01 the centre is at 4.51 and the underside at 3.01; the sweep of 3.02 ends 0.01 below the
    // wished height.
    vecPos = glm::vec3(0.0f, h + d + ccvPadY, 0.0f);
    vecRot = glm::vec3(0.0f);
    cbPaint_HalfExtent->transform().setLocalScale(glm::vec3(2.0f * h));
    cbPaint_MaxDistance->transform().setLocalScale(glm::vec3(2.0f * h, d, 2.0f * h));

    for (int i = 0; i < prmMaxTry; ++i) {
        goPointer->transform().setLocalPosition(vecPos);
        cbPaint_HalfExtent->transform().setLocalPosition(vecPos);
        // The centre of the swept column: 4.51 - 1.5 - 1.5 = 1.51 for a unit, so the cube of
        // height 3 spans 0.01 to 3.01.
        cbPaint_MaxDistance->transform().setLocalPosition(vecPos -
                                                          glm::vec3(0.0f, h + d / 2.0f, 0.0f));
        // Turning the generator carries the probe around it. The turns add up: at 100 degrees the
        // five tries of a ring stand at 100, 200, 300, 40 and 140 from where it began.
        if (vecRot.y != 0.0f) gen.rotate(glm::vec3(0.0f, vecRot.y, 0.0f), eng::Space::Self);
        if (Is_Empty_Pos(goPointer->transform().position(), h, d)) {
            // Height 0 drops the probe's lift: the result lies at the wished height, not where the
            // sweep met the ground.
            cbPoint->transform().setLocalPosition(glm::vec3(vecPos.x, 0.0f, vecPos.z));
            isEmptyFounded = true;
            break;
        }
        // Try 0 is the centre, so the step out comes after tries 0, 5, 10 and so on: tries 1 to 5
        // are at distance 1, tries 6 to 10 at distance 2.
        if (i % kTriesPerRing == 0) {
            vecPos.x += 1.0f;
            vecRot.y = static_cast<float>(eng::random().range(1, 360));
        }
    }
    result.isFounded = isEmptyFounded;
    // Meaningful only with isFounded set: a search that runs out of tries does not move cbPoint to
    // a new offset.
    result.vecPos = cbPoint->transform().position();
    return result;
}

ResultObjectGenerator MbvObjectGenerator::Get_EmptyPos_ForUnit(bool prmIsLog, int prmUnitKindDetail,
                                                               int prmUnitKind,
                                                               const glm::vec3& prmPos,
                                                               int prmMaxTry) {
    (void)prmUnitKind;
    AppCore::cLog(prmIsLog, "=============== ============== ========================");
    AppCore::cLog(prmIsLog, "Get_EmptyPos_ForUnit START prmUnitKindDetail: " +
                                std::to_string(prmUnitKindDetail) + " prmPos: " + fixed(prmPos, 1));
    AppCore::cLog(prmIsLog, "Get_EmptyPos_ForUnit v1 colMain.size: " +
                                fixed(glm::vec3(2.0f * kUnitHalfExtent), 2));
    return Get_EmptyPos(prmIsLog, prmPos, kUnitHalfExtent, kUnitMaxDistance, prmMaxTry);
}

// With 1000 tries a crowded place is searched out to distance 200, at up to one box sweep per try
// in a single frame.
void MbvObjectGenerator::update() {
    if (!isTestEnable) return;
    Get_EmptyPos(false, transform().position(), ccvTest_HalfExtent, ccvTest_MaxDistance,
                 kTestTries);
}

}  // namespace ih
