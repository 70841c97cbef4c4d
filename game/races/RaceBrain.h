#pragma once

namespace ih {

// A race's decision parameters (not read by any rule).
struct RaceBrain {
    int ccvSaveRatio = 60;
};

}  // namespace ih
