#pragma once

namespace ih {

// Turning state of a vehicle.
struct BhpTurn {
    bool canTurn = false;    // set when the vehicle starts (drones, tanks, cars)
    bool isTurning = false;  // the body turns this step
    float helmEmpty = 10.0f;
    float helmRatio = 0.0f;
    float helmSign = 0.0f;
    float ccvTurnSign = 0.0f;   // computer: -1 left, +1 right
    float ccvTurnRatio = 0.0f;  // computer: 0.2, 0.5, 0.8 or 1
    float accTurn = 1.0f;
    // Player: steering angle in degrees at full deflection; computer: degrees per second.
    float spdTurn = 120.0f;
};

}  // namespace ih
