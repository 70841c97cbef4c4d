#pragma once

namespace ih {

struct BhpFocus {
    bool isFocused = false;  // the player drives this vehicle
};

}  // namespace ih
