#pragma once

#include <string>

namespace ih {

// One registered integer preference: its key, its default and the value the game works with.
struct PrefItemInt {
    std::string key;
    int defValue = 0;
    int curValue = 0;
};

}  // namespace ih
