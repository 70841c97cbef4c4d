#pragma once
// The portal list encoding: per portal, in the district's list order, the id, the model, the
// position written "(x, y, z)", the angle, and the deployed and active flags ("1" or "0"),
// joined by "_" and followed by "#". Position and angle are written to 0 decimals.

#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/persistence/PortalRecord.h"

namespace ih {

class PrefCodec_Portals {
  public:
    static std::string Encode(const std::vector<PortalRecord>& prmRecords);
    // Records with fewer than six fields are skipped; so are records whose id, model, a position
    // component or the angle is not a number (with a warning line). A position with fewer than
    // three components reads as the zero position. A flag reads as set only when it is 1; a
    // flag that is not a number reads as not set, with a warning line.
    static std::vector<PortalRecord> Decode(std::string_view prmPref);

    static std::string FormatPosition(const glm::vec3& prmPos);
    // "(x, y, z)": parentheses removed, split on ","; fewer than three parts give the zero
    // position; nothing when one of the first three parts is not a whole number.
    static std::optional<glm::vec3> ParsePosition(std::string_view prmText);
};

}  // namespace ih
