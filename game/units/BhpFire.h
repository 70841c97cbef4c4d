#pragma once

namespace ih {

// Fire timing of one gun: the volley interval, the interval between the shots of a volley,
// the shots per volley and the gun's stagger delay. The firing itself uses the rest.
struct BhpFire {
    float ccvInt1_Def = 0.0f;
    float ccvInt1 = 0.0f;
    float ccvInt2 = 0.0f;
    float ccvDelay = 0.0f;
    int ccvFireCountTotal = 0;
    int ccvFireCount = 0;
};

}  // namespace ih
