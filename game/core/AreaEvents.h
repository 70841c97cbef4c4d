#pragma once
// What happened in the area, as the simulation states it: units, races, events, missions, the
// economy and the area lifecycle publish here, and whatever shows it (the area interface)
// subscribes. A publisher never knows who listens; a listener never changes the simulation
// while it is told. Observers join when they are made and leave when they are destroyed; they
// are told in the order they joined.

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

namespace eng {
class GameObject;
}

namespace ih {

class Price;
struct HealthSparkle;
class MbvUnit;
class MbvVehicle;
class MbvAmmo;
class MbvGun;
class MbvBuilding;
class MatchEnergy;
struct DisPropPortal;
struct DisPropMissionLine;
struct DisPropPatrol;

// One hit of a projectile (or an area blast) on a unit, after its health changed.
struct UnitHit {
    MbvUnit* scrUnit = nullptr;        // the unit hit
    MbvVehicle* scrShooter = nullptr;  // the vehicle that fired, while it is still there
    const MbvAmmo* scrAmmo = nullptr;  // the projectile, when there is one
    int ccvDamage = 0;                 // health taken (0 when the unit cannot be damaged)
    glm::vec3 vecPos{0.0f};            // where it struck
    bool isByPlayer = false;           // the shooter is the player's vehicle
    bool isOnPlayer = false;           // the unit hit is the player's vehicle
    bool isDestroyed = false;          // the hit destroyed it
};

class AreaObserver {
  public:
    AreaObserver();
    AreaObserver(const AreaObserver&) = delete;
    AreaObserver& operator=(const AreaObserver&) = delete;
    virtual ~AreaObserver();

    // ---- The area lifecycle ----
    // The area scene starts: before the world is built and the services reset (whatever shows
    // the area builds itself now, so that it sees every unit added).
    virtual void OnAreaStarting() {}
    // Every service is reset for the area: the player's amounts, the maps and the goal card are
    // due.
    virtual void OnAreaStarted() {}
    // The maps' turn in the per-second dispatch (after the ground, before the ammunition).
    virtual void OnMapsSecond() {}
    // The scene's second prmSecond was dispatched at prmFps frames a second (the diagnostics).
    virtual void OnSceneSecond(int64_t /*prmSecond*/, int /*prmFps*/) {}
    // The fight's result (FightResult), due two game seconds after it was decided.
    virtual void OnFightResultDue(int /*prmFightResult*/) {}

    // ---- Units ----
    // A unit joined the registry.
    virtual void OnUnitAdded(MbvUnit&) {}
    // A unit's look on the maps changed (a building's state).
    virtual void OnUnitChanged(MbvUnit&) {}
    // A hit landed (UnitHit says where, how much and whether it destroyed the unit).
    virtual void OnUnitHit(const UnitHit&) {}
    // A unit other than the player's vehicle is destroyed; it leaves the registry right after.
    virtual void OnUnitDestroyed(MbvUnit&) {}
    // A computer gun fired one shot of a volley.
    virtual void OnVolleyShot(MbvGun&) {}
    // A vehicle's drive values (strLog_Rpm, strLog_Break, strLog_Torque) were renewed.
    virtual void OnDriveLogged(MbvVehicle&) {}

    // ---- World ----
    virtual void OnWallsBuilt() {}
    virtual void OnRoadsBuilt() {}

    // ---- Portals ----
    // Every deployed portal of the district stands.
    virtual void OnPortalsBuilt() {}
    // The player came near a portal and it lit up.
    virtual void OnPortalActivated(DisPropPortal&) {}
    // The player's vehicle drove into a portal: the choice of destinations is due.
    virtual void OnPortalEntered(DisPropPortal&) {}

    // ---- Energy capsule matches ----
    // A capsule is ready to be raised (prmCapsule may be none).
    virtual void OnMatchReady(MatchEnergy&, MbvBuilding* /*prmCapsule*/) {}
    // A match was won and its capsule buried again.
    virtual void OnMatchEnded(MatchEnergy&) {}
    // The player waits near the first sign of a ready capsule.
    virtual void OnMatchOffered(MatchEnergy&) {}
    // A check of every match found none to offer.
    virtual void OnNoMatchOffered() {}

    // ---- Missions and patrols ----
    // A mission line's text on the maps changed (strMiniMapInfo; empty: none shown).
    virtual void OnMissionInfoChanged(DisPropMissionLine&) {}
    // A mission line that is not continuous leaves the maps.
    virtual void OnMissionLineHidden(DisPropMissionLine&) {}
    // A patrol's vehicle set out, or was destroyed.
    virtual void OnPatrolStarted(DisPropPatrol&) {}
    virtual void OnPatrolDestroyed(DisPropPatrol&) {}

    // ---- The player's record ----
    // The player took that vehicle (goUnit), or has none any more.
    virtual void OnPlayerFocused(eng::GameObject& /*goUnit*/) {}
    virtual void OnPlayerFreed() {}
    // The player's vehicle changed its health or its maximum (a repair, a revive, a gift).
    virtual void OnPlayerVehicleChanged(MbvVehicle&) {}
    // The current area amounts of the player's race (prmRaceId) changed by prmEarned: the
    // price panel shows them and the earned amounts float there.
    virtual void OnPlayerPriceEarned(int /*prmRaceId*/, const Price& /*prmEarned*/) {}
    // A health (or maximum-health) gain floats on the player's own card.
    virtual void OnPlayerHealthSparkle(const HealthSparkle&) {}
    // The count of ammunition slot prmSlot (1 to 5) changed; prmAdded is what a gift or a
    // purchase added (0 for any other change).
    virtual void OnPlayerAmmoChanged(int /*prmSlot*/, int /*prmAdded*/) {}
};

class AreaEvents {
  public:
    AreaEvents() = delete;

    // Tells every observer, in the order they joined; fn(AreaObserver&) names the call.
    template <class Fn>
    static void Publish(Fn&& fn) {
        ++ccvDepth;
        // Observers that join while this runs are told from the next event on.
        const size_t n = lstObservers.size();
        for (size_t i = 0; i < n; ++i)
            if (AreaObserver* o = lstObservers[i]) fn(*o);
        if (--ccvDepth == 0) Compact();
    }
    static size_t Count();

  private:
    friend class AreaObserver;
    static void Join(AreaObserver* prmObserver);
    static void Leave(AreaObserver* prmObserver);
    static void Compact();

    static std::vector<AreaObserver*> lstObservers;
    static int ccvDepth;
};

}  // namespace ih
