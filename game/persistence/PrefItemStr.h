#pragma once

#include <string>

namespace ih {

// One registered text preference: its key, its default and the value the game works with.
struct PrefItemStr {
    std::string key;
    std::string defValue;
    std::string curValue;
};

}  // namespace ih
