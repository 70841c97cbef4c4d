/*
 * Passes explosion and ammunition requests on to their services when these exist, and turns the
 * two minimap requests into area events.
 */
#include "game/world/WorldRequests.h"

#include "engine/scene/scene.h"
#include "game/core/AppCore.h"
#include "game/core/AreaEvents.h"
#include "game/units/MbvAmmo.h"
#include "game/units/PrsCore_Ammos.h"
#include "game/units/PrsCore_Explosion.h"

namespace ih {

void WorldRequests::GenExplosion(int prmEffectType, const glm::vec3& prmPos,
                                 const glm::quat& prmRot, const glm::vec3& prmScale,
                                 eng::GameObject* prmParent) {
    // With no explosion service the request is dropped silently.
    if (AppCore::thePC_Explosion)
        AppCore::thePC_Explosion->Gen_Explosion(prmEffectType, prmPos, prmRot, prmScale, prmParent);
}

void WorldRequests::DestroyAmmo(eng::GameObject* goAmmo) {
    if (!goAmmo) return;
    // Both must be present; an object without MbvAmmo, or any ammunition while the service is
    // absent, is destroyed directly through its scene instead.
    if (MbvAmmo* ammo = goAmmo->getComponent<MbvAmmo>(); ammo && AppCore::thePC_Ammos) {
        AppCore::thePC_Ammos->Destroy_Ammo(ammo);
        return;
    }
    goAmmo->scene().destroy(goAmmo);
}

void WorldRequests::MiniMaps_MergeWalls() {
    // No minimap is called directly; observers react through OnWallsBuilt.
    AreaEvents::Publish([](AreaObserver& o) { o.OnWallsBuilt(); });
}

void WorldRequests::MiniMaps_MergeRoads() {
    AreaEvents::Publish([](AreaObserver& o) { o.OnRoadsBuilt(); });
}

}  // namespace ih
