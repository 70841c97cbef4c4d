#pragma once

namespace ih {

// Banking of a drone's body into its turns.
struct BhpSideaway {
    bool isSideaway = false;
    bool isTurnEnableBySideaway = false;
    float ccvSideawayAngle = 0.0f;  // current roll in degrees
    float ccvSideawayAngleMax = 20.0f;
    float ccvSideawayAngleMaxLimit = 20.0f;
    float ccvSideawayStep = 70.0f;  // degrees per second; 40 once the drone has flown straight
};

}  // namespace ih
