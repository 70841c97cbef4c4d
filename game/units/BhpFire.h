#pragma once
// Fire timing of one gun. A computer gun fires volleys: ccvInt1 between the starts of two
// volleys, then the start delay ccvDelay (staggered between the guns of one turret), then
// ccvFireCountTotal shots ccvInt2 apart. A player's gun fires on command, at most once every
// ccvInt1 (0.3 s).

namespace ih {

struct BhpFire {
    bool isFireDown = true;  // a fire request is pending (player) or always on (computer)
    // The player holds the fire control down: a press renewed for the next physics step only,
    // so a hold fires at the interval and leaves nothing pending once let go.
    bool isFireHeld = false;
    bool isDelay = false;   // a volley is waiting out its start delay
    bool isFiring = false;  // a volley is firing
    float ccvInt1 = 0.0f;   // seconds between volleys (player: between shots)
    float dtInt1 = 0.0f;    // time since the last volley or shot
    float ccvInt1_Def = 0.0f;
    float ccvInt2 = 0.2f;  // seconds between the shots of a volley
    float dtInt2 = 0.0f;
    float dtDelay = 0.0f;
    float ccvDelay = 0.0f;
    int ccvFireCountTotal = 3;
    int ccvFireCountCur = 0;

    // The next fire check finds the interval already elapsed.
    void ResetFire() { dtInt1 = ccvInt1; }
};

}  // namespace ih
