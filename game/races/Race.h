#pragma once
// One race (faction) of the fight: its amounts, the running totals of its live units, the
// count of units that decide the fight, and the area set-up that creates its units fresh from
// the district or from the save.

#include <cstdint>
#include <glm/vec4.hpp>
#include <map>
#include <memory>

#include "game/races/CommandVehicle.h"
#include "game/races/CrePoint.h"
#include "game/races/RaceBrain.h"
#include "game/races/Regiment.h"
#include "game/rules/Price.h"

namespace ih {

class District;
class DisPropRace;
struct DisPropUnit;

class Race {
  public:
    explicit Race(int prmRaceId);

    // The area set-up: the creation point, then (only in the area scene) the units from the
    // save or fresh from the district, the mission lines' first status, and for the player's
    // race without a vehicle the free camera.
    void ResetComp(const glm::vec3& prmPosDefault);
    void ResetComp_For_PlayerPrefs();
    // The player's car of the district's record, focused (strength as a fresh start gives it).
    void GenPlayerVehicle(const std::shared_ptr<District>& prmDistrict, const DisPropUnit& rec);
    // The same for the first player record of the race's content (a save that lost the car).
    void GenPlayerVehicle_Fresh(const std::shared_ptr<District>& prmDistrict,
                                DisPropRace& prmDisPropRace);
    void ResetComp_For_DisPropRace(const std::shared_ptr<District>& prmDistrict,
                                   DisPropRace& prmDisPropRace);
    void Check_DisPropMissionLines(DisPropRace& prmDisPropRace);
    // The colour of that code; (0, 0, 0, 0) for a code without one.
    glm::vec4 GetColor(int prmColorRaceCode) const;

    int RaceId = 0;
    int AlliedId = 0;
    int64_t tmcHarvest = 0;
    int64_t tmcDecide = 0;
    Price theSouProBase_Lobby, theSouPro_Lobby, theSouCur_Lobby;
    Price theSouProBase_Area;
    // Fresh from a district these are the district record's own amounts (shared), so that a
    // purchase shows in the record too; from the save they are the race's own.
    std::shared_ptr<Price> theSouPro_Area = std::make_shared<Price>();
    std::shared_ptr<Price> theSouCur_Area = std::make_shared<Price>();
    int ccvTotStrAtt = 0;
    int ccvTotStrDef = 0;
    int ccvVehicleCount = 0;
    int ccvCenterCount = 0;
    int ccvCountableCount = 0;
    CommandVehicle theCommandVehicle;
    RaceBrain theRaceBrain;
    std::map<int, std::shared_ptr<Regiment>> dictRegiments;
    std::shared_ptr<Regiment> theRegiment_Default;
    std::shared_ptr<CrePoint> theCrePoint_Default;
    int ccvXMulp = -1;
    int ccvXDefPoint = 150;
    int ccvDefCreRot = 270;
    int ccvLastId_Regiment = 0;
    int ccvLastId_MissionLine = 0;
    bool ccvIsFocusedToVehicle = false;
    std::map<int, glm::vec4> dictColors;

  private:
    void FillColors();
    bool isPlayerRace() const;
};

}  // namespace ih
