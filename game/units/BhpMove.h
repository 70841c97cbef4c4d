#pragma once

#include <string>

namespace ih {

// Driving state of a vehicle: the player's throttle and brakes, the computer's speed ramp.
struct BhpMove {
    bool canMove = false;   // set when the vehicle starts (drones, tanks, cars)
    bool isMoving = false;  // computer driving wants to move this step
    bool isBreak = false;   // player driving: brakes applied
    float helmEmpty = 0.0f;
    float helmRatio = 0.0f;
    float helmSign = 0.0f;
    std::string stRotation = "forward";
    float ccvMoveRatioHor = 0.0f;  // computer ramp, 0 at rest, about 1 at full speed
    float accMove = 1.0f;          // ramp rate per second
    float spdMove = 0.0f;          // player: motor torque at full throttle; computer: speed factor
    float maxMove = 100.0f;        // player: wheel speed limit in revolutions per minute
    // Computer driving: +1 ahead; -1 backing away from a target it has come too near to. Kept
    // while the ramp runs down, so that a vehicle that stops backing does not lurch forward.
    float ccvMoveSign = 1.0f;
};

}  // namespace ih
