#pragma once
// One map: identity, border rectangle, starting values and its content lists. Every list keeps
// insertion order. The world builders read the border rectangle and the content lists below;
// the rest of the record arrives with the districts subsystem.

#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

#include "game/districts/DisPropBillBoard.h"
#include "game/districts/DisPropEnv.h"
#include "game/districts/DisPropGround.h"
#include "game/districts/DisPropRoad.h"
#include "game/districts/DisPropRoadLight.h"
#include "game/districts/DisPropRoadSign.h"
#include "game/districts/DisPropWall.h"

namespace ih {

class District {
  public:
    int ccvDistrictId = 0;
    std::string ccvDistrictName;
    glm::vec2 vecBorderA{-50.0f, -50.0f};  // smallest x, smallest z
    glm::vec2 vecBorderB{50.0f, 50.0f};    // largest x, largest z
    std::vector<std::shared_ptr<DisPropGround>> lstDisPropGrounds;
    std::vector<std::shared_ptr<DisPropWall>> lstDisPropWalls;
    std::vector<std::shared_ptr<DisPropRoad>> lstDisPropRoads;
    std::vector<std::shared_ptr<DisPropRoadSign>> lstDisPropRoadSigns;
    std::vector<std::shared_ptr<DisPropBillBoard>> lstDisPropBillBoards;
    std::vector<std::shared_ptr<DisPropRoadLight>> lstDisPropRoadLights;
    std::vector<std::shared_ptr<DisPropEnv>> lstDisPropEnvs;

    // The first tile listed for the sector, or none.
    const DisPropGround* GetDisPropGround(int prmSectorX, int prmSectorZ) const {
        for (const auto& g : lstDisPropGrounds)
            if (g->ccvSectorX == prmSectorX && g->ccvSectorZ == prmSectorZ) return g.get();
        return nullptr;
    }
};

}  // namespace ih
